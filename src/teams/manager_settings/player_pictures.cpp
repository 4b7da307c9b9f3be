/*
 * Chooses the picture for a player from his photo file or, failing that, from his throwing hand
 * and main position. Both picture functions go through PhotoFile, which checks the name before
 * touching the disk, and differ in how they treat a very small file and in the position they
 * report.
 */
#include "teams/manager_settings/player_pictures.h"

#include <cctype>
#include <optional>
#include <string>

#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/folders_state.h"
#include "store/setup/picture_names.h"
#include "store/state/sides.h"

namespace zephra::teams {

namespace {

// Compares the last four characters in capitals, so "a.jpeg" passes through "JPEG" without its
// dot.
bool PhotoEnding(std::string_view name) {
  if (name.size() < 4) return false;
  std::string last(name.substr(name.size() - 4));
  // The cast to unsigned char is required: toupper is undefined for negative values other than
  // EOF.
  for (char& c : last) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return last == ".BMP" || last == ".GIF" || last == ".JPG" || last == "JPEG";
}

// The photo's path and length; nothing when the name is not a plain
// picture name with a photo ending, or no such file exists.
std::optional<std::pair<std::filesystem::path, std::uint64_t>> PhotoFile(const store::PlayerRecord& player) {
  const std::string name = player.PhotoFile.Str();
  // A name from data is a name inside the photo folder, never a path.
  if (!store::IsPictureName(name) || !PhotoEnding(name)) return std::nullopt;
  const std::filesystem::path path = store::ResolveFileName(store::Folders().PhotoFolder, name);
  const std::optional<std::uint64_t> size = store::Files().FileSize(path);
  if (!size) return std::nullopt;
  return std::make_pair(path, *size);
}

bool ThrowsLeft(const store::PlayerRecord& player) { return player.Throws.Str() == "L"; }

bool IsSlot(int slot) { return slot >= 1 && slot <= store::kRosterSlots; }

}  // namespace

// Only a strictly higher count replaces the best, so 40 games at both 3 and 5 give 3, and a
// position without games is never chosen.
int MainPosition(const store::PlayerRecord& player) {
  int best = 0;
  int mostGames = 0;
  for (int position = 1; position <= 9; ++position) {
    const int games = player.Fielding(position, 1).G;
    if (games > mostGames) {
      mostGames = games;
      best = position;
    }
  }
  return best;
}

PlayerPicture DepthChartPicture(int side, int slot) {
  if (!IsSlot(slot)) return {};
  const store::PlayerRecord& player = store::Sides().SidePlayers(side, slot);
  const auto photo = PhotoFile(player);
  // By file length: 51 bytes or more shows the photo, exactly 50 shows nothing, and 49 or fewer
  // falls through to the drawn picture.
  if (photo && photo->second > 50) return {PlayerPicture::Kind::Photo, photo->first};
  if (photo && photo->second == 50) return {};
  return {PlayerPicture::Kind::Generic, {}, MainPosition(player), ThrowsLeft(player)};
}

PlayerPicture RotationPicture(int side, int slot) {
  if (!IsSlot(slot)) return {};
  const store::PlayerRecord& player = store::Sides().SidePlayers(side, slot);
  const auto photo = PhotoFile(player);
  if (photo && photo->second > 50) return {PlayerPicture::Kind::Photo, photo->first};
  // Position 0 selects the outfielder; a 50-byte photo also ends here, unlike in the depth chart.
  return {PlayerPicture::Kind::Generic, {}, 0, ThrowsLeft(player)};
}

}  // namespace zephra::teams
