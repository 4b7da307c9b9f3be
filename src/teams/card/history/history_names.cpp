/*
 * Finds the record numbers of a player in the encyclopedia's season file through an in-memory map
 * from name key to records. The first lookup reads the whole file in blocks, and later ones use
 * the map until the file path or the encyclopedia's cache generation differs, or the index is
 * dropped. The lookup, the record count and the drop all work on one shared index.
 */
#include "teams/card/history/history_names.h"

#include <algorithm>
#include <unordered_map>

#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::teams {

namespace {

constexpr std::size_t kNameLength = 15;
constexpr std::size_t kFirstNameOffset = 15;  // the last name comes first in the record
constexpr long kRecordsPerRead = 1024;

struct NameIndex {
  bool Loaded = false;  // `HistoryNameCacheLoaded`
  int Generation = 0;   // of the encyclopedia's caches it was built in
  std::filesystem::path File;
  int Count = 0;  // `HistoryRecordCount`
  std::unordered_map<std::string, std::vector<int>> Records;
};

NameIndex& Index() {
  static NameIndex index;
  return index;
}

// Marks the index as loaded even when the file is missing, so later lookups find an empty index
// instead of trying again each time.
void Build(NameIndex& index, const std::filesystem::path& path) {
  index.Records.clear();
  index.File = path;
  index.Loaded = true;
  index.Generation = store::EncyclopediaCacheGeneration();
  const store::RecordFile file(path, store::kPlayerRecordLength);
  index.Count = file.Exists() ? file.CountRecordsRounded() : 0;
  const std::size_t length = store::kPlayerRecordLength;
  for (long first = 1; first <= index.Count; first += kRecordsPerRead) {
    // The last block holds what is left: 2500 records are read as 1024, 1024 and 452.
    const long count = std::min<long>(kRecordsPerRead, index.Count - first + 1);
    const std::vector<std::uint8_t> bytes = file.ReadBytes(first, static_cast<std::size_t>(count) * length);
    const char* base = reinterpret_cast<const char*>(bytes.data());
    for (long i = 0; i < count; ++i) {
      const char* record = base + static_cast<std::size_t>(i) * length;
      const std::string key = HistoryNameKey(std::string_view(record + kFirstNameOffset, kNameLength),
                                             std::string_view(record, kNameLength));
      // Blocks and records are visited in ascending order, which keeps each list in file order;
      // players who share a name share a list.
      index.Records[key].push_back(static_cast<int>(first + i));
    }
  }
}

}  // namespace

std::filesystem::path EncyclopediaSeasonFile() {
  const std::optional<store::EncyclopediaPaths> files = store::CurrentEncyclopediaFiles();
  return files ? files->Players : std::filesystem::path();
}

std::string HistoryNameKey(std::string_view firstName15, std::string_view lastName15) {
  std::string key;
  key.reserve(2 * kNameLength);
  for (const std::string_view part : {firstName15, lastName15}) {
    std::string field(part.substr(0, kNameLength));
    // Padding to the full field keeps the two names apart: "AL" + "LEN" and "ALL" + "EN" would
    // otherwise give the same key.
    field.resize(kNameLength, ' ');
    for (char& c : field) {
      // Only the letters a to z are changed; other bytes, such as accented letters, stay as they
      // are and must match exactly.
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    }
    key += field;
  }
  return key;
}

// The returned reference belongs to the index, so it is good only until the next rebuild or
// ForgetHistoryNameCache. Copy the list to keep it longer.
const std::vector<int>& HistoryRecordsNamed(const std::filesystem::path& file, const std::string& key) {
  static const std::vector<int> kNone;
  NameIndex& index = Index();
  if (!index.Loaded || index.File != file || index.Generation != store::EncyclopediaCacheGeneration()) {
    Build(index, file);
  }
  const auto found = index.Records.find(key);
  return found == index.Records.end() ? kNone : found->second;
}

// Doesn't build the index: the count is 0 until a lookup has done so, and again after the index is
// dropped.
int HistoryRecordCount() { return Index().Count; }

void ForgetHistoryNameCache() {
  NameIndex& index = Index();
  index.Loaded = false;
  index.Records.clear();
  index.Count = 0;
}

}  // namespace zephra::teams
