/*
 * Copies photo names between two league folders by matching players' names. The source file is
 * first gathered into a map from name key to photo, then each target player is looked up in it.
 * Changed records are collected and written together at the end. A missing source file leaves the
 * map empty, so nothing matches and the answer is 0.
 */
#include "teams/league_tools/photos/photo_import.h"

#include <cctype>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/records/record_file.h"

namespace zephra::teams {

namespace {

struct Namesakes {
  int Count = 0;
  std::string Photo;  // the raw 30 characters of the last one
};

// The raw fields keep their padding, so the border between last and first name stays put: LEE with
// ANN can't give the same key as LEEA with NN.
std::string Key(const store::PlayerRecord& p) {
  std::string key(p.LastName.Raw());
  key += p.FirstName.Raw();
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

// Every record of the file, read in one pass.
std::vector<store::PlayerRecord> ReadAll(const store::RecordFile& file) {
  std::vector<store::PlayerRecord> records;
  file.ReadAll(file.CountRecordsRounded(), records);
  return records;
}

}  // namespace

int ImportPhotoAssignments(const std::filesystem::path& sourceFolder, const std::filesystem::path& targetFolder) {
  const store::RecordFile source(sourceFolder / store::kPlayerFile, store::kPlayerRecordLength);
  std::unordered_map<std::string, Namesakes> photos;
  if (source.Exists()) {
    for (const store::PlayerRecord& p : ReadAll(source)) {
      Namesakes& namesakes = photos[Key(p)];
      ++namesakes.Count;
      // Each namesake overwrites the one before, so the last in file order wins while Count keeps
      // them all.
      namesakes.Photo.assign(p.PhotoFile.Raw());
    }
  }
  store::RecordFile target(targetFolder / store::kPlayerFile, store::kPlayerRecordLength);
  if (!target.Exists()) return 0;
  std::vector<store::PlayerRecord> players = ReadAll(target);
  std::vector<std::pair<long, const store::PlayerRecord*>> changed;
  int assigned = 0;
  for (std::size_t j = 0; j < players.size(); ++j) {
    const auto found = photos.find(Key(players[j]));
    if (found == photos.end()) continue;
    // Counted before the comparison below, so a player who already has the photo name still adds
    // to the answer.
    assigned += found->second.Count;
    if (players[j].PhotoFile.Raw() == found->second.Photo) continue;
    players[j].PhotoFile.Set(found->second.Photo);
    // Record numbers start at 1, the vector at 0. The pointers stay valid because players doesn't
    // grow after it is read.
    changed.emplace_back(static_cast<long>(j + 1), &players[j]);
  }
  if (!changed.empty()) target.WriteEach(changed);
  return assigned;
}

}  // namespace zephra::teams
