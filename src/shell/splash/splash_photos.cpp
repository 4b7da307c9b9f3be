/*
 * Picks random players' photos for the splash slots and offers each to the caller's show function.
 * FillSplashSlots draws player numbers until a record passes SplashPhotoQualifies, then settles
 * that slot, filled or not. It remembers the players shown so that repeats are redrawn up to a
 * limit. HideSlotsAfterGaps is a separate step on the returned flags, which the caller has to run
 * itself.
 */
#include "shell/splash/splash_photos.h"

#include <algorithm>
#include <cctype>
#include <vector>

#include "store/basics/display_random.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"

namespace zephra::shell {

namespace {

constexpr int kFewestPlayers = 100;
constexpr int kMostPlayers = 19999;
constexpr int kCountedDraws = 500;
constexpr int kRepeatDraws = 1000;
constexpr std::uint64_t kSmallestPicture = 100;

std::string Upper(std::string text) {
  // The cast to unsigned char is needed because toupper is undefined for negative values, which
  // accented letters can have where char is signed.
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

bool PictureName(const std::string& upper) {
  return EndsWith(upper, ".JPG") || EndsWith(upper, ".BMP") || EndsWith(upper, ".GIF") ||
         EndsWith(upper, ".WMF") || EndsWith(upper, ".JPEG");
}

std::uint64_t PictureSize(const std::filesystem::path& folder, const std::string& name) {
  // A file whose size cannot be read counts as 0 and so fails the minimum size.
  return store::Files().FileSize(store::ResolveFileName(folder, name)).value_or(0);
}

}  // namespace

bool SplashPhotoQualifies(const std::string& name, int team, const std::filesystem::path& photoFolder) {
  // The length test also protects front() from an empty name. "A.JPG" has 5 characters and is
  // refused, "AB.JPG" passes.
  if (name.size() < 6 || name.front() == ' ') return false;
  const std::string upper = Upper(name);
  const char first = upper.front();
  if (!((first >= 'A' && first <= 'Z') || (first >= '1' && first <= '9'))) return false;
  if (!PictureName(upper) || !store::IsPlainFileName(name)) return false;
  if (name.find('\\') != std::string::npos || name.find("..") != std::string::npos) return false;
  if (!store::IsTeamNumber(team) && team != 99) return false;
  return store::Files().FileSize(store::ResolveFileName(photoFolder, name)).has_value();
}

std::array<bool, kSplashSlots> FillSplashSlots(const std::function<bool(const SplashPhoto&)>& show) {
  std::array<bool, kSplashSlots> shown{};
  const std::filesystem::path folder = store::Folders().LeagueFolder;
  const std::filesystem::path photos = store::Folders().PhotoFolder;
  const store::RecordFile players(store::ResolveFileName(folder, store::kPlayerFile), store::kPlayerRecordLength);
  int count = players.CountRecordsRounded();
  if (count < kFewestPlayers) return shown;
  count = std::min(count, kMostPlayers);
  // Indexed by player number, so one extra element makes room for number count itself.
  std::vector<bool> onSplash(static_cast<std::size_t>(count) + 1, false);
  for (int slot = 0; slot < kSplashSlots; ++slot) {
    int attempts = 0;
    int uncounted = 0;
    while (attempts < kCountedDraws) {
      ++attempts;
      const int p = store::DisplayRandomInt(count);
      // A player already shown is drawn again without counting the draw.
      if (attempts + uncounted < kRepeatDraws && onSplash[static_cast<std::size_t>(p)]) {
        --attempts;
        ++uncounted;
        continue;
      }
      const store::PlayerRecord record = players.Read<store::PlayerRecord>(p);
      const std::string name = record.PhotoFile.Str();
      if (!SplashPhotoQualifies(name, record.Team, photos)) continue;
      if (PictureSize(photos, name) > kSmallestPicture) {
        const SplashPhoto photo{slot, store::ResolveFileName(photos, name),
                                " " + record.FirstName.Str() + " " + record.LastName.Str() + " "};
        if (show(photo)) {
          shown[static_cast<std::size_t>(slot)] = true;
          onSplash[static_cast<std::size_t>(p)] = true;
        }
      }
      // The first qualifying name ends the search: if its file is too small or show refuses it,
      // the slot stays empty.
      break;
    }
  }
  return shown;
}

void HideSlotsAfterGaps(std::array<bool, kSplashSlots>& shown) {
  // Going right to left, each slot sees its neighbour before that one is changed: filled, empty,
  // filled, filled becomes filled, empty, empty, filled.
  for (int i = kSplashSlots - 1; i >= 1; --i) {
    if (!shown[static_cast<std::size_t>(i - 1)]) shown[static_cast<std::size_t>(i)] = false;
  }
}

}  // namespace zephra::shell
