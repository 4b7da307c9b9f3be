/*
 * Lists the photo folder, suggests photos for a player and gives photo names to a club's players
 * in a loaded side. The listing lives in the one PhotoState that Photos returns, and
 * PhotoFolderListing refills it when the folder differs or PhotoListLoaded is off. The picture
 * cleaning works on the same state and switches that flag off after deleting photos. The two
 * naming functions share ForEachClubPlayer, which decides whose records change.
 */
#include "teams/league_tools/photos/player_photos.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"

namespace zephra::teams {

namespace fs = std::filesystem;

namespace {

// A side outside 1 to kSideCount changes nothing, and neither does asking for kNoTeam, so slots
// without a player can't be taken for a club.
template <class Change>
void ForEachClubPlayer(int side, int team, Change change) {
  if (side < 1 || side > store::kSideCount) return;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (p.Team == team && team != store::kNoTeam) change(p);
  }
}

}  // namespace

PhotoState& Photos() {
  static PhotoState state;
  return state;
}

PhotoListing ListPhotoFolder(const fs::path& folder) {
  PhotoListing listing;
  listing.Folder = folder;
  std::error_code error;
  // A folder that can't be opened gives an empty listing, and an error on the way ends it with the
  // files found so far.
  for (fs::directory_iterator it(folder, error), end; !error && it != end && listing.Names.size() < kMostPhotos;
       it.increment(error)) {
    // A separate error code, so one unreadable entry is passed over without ending the loop.
    std::error_code kind;
    if (!it->is_regular_file(kind)) continue;
    listing.Names.push_back(it->path().filename().string());
    // Pushed together with the name, so Names and Sizes share their indexes. A failed size query
    // gives the largest possible value, which the cleaning never takes for a short file.
    listing.Sizes.push_back(it->file_size(kind));
  }
  return listing;
}

// The reference points into the shared state, so a later call for another folder changes what the
// caller sees.
const PhotoListing& PhotoFolderListing(const fs::path& folder) {
  PhotoState& photos = Photos();
  if (!photos.PhotoListLoaded || photos.Listing.Folder != folder) {
    photos.Listing = ListPhotoFolder(folder);
    photos.PhotoListLoaded = true;
  }
  return photos.Listing;
}

// With 9 photos the borders are 2997 and 5994: photos 1 and 2 go to column 1, 3 to 5 to column 2,
// and 6 to 9 to column 3.
int PhotoColumn(std::size_t i, std::size_t count) {
  // i / count against 0.333 and 0.666, in whole numbers so no rounding moves a border.
  if (i * 1000 <= count * 333) return 1;
  return i * 1000 <= count * 666 ? 2 : 3;
}

std::vector<int> ClubPhotoPlayers(int side, int team) {
  std::vector<int> slots;
  if (side < 1 || side > store::kSideCount) return slots;
  const auto lastName = [side](int slot) { return store::Sides().SidePlayers(side, slot).LastName.Raw(); };
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    const store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    if (p.Team == team && (p.DisplayWithBatters == 1 || p.DisplayWithPitchers == 1)) slots.push_back(slot);
  }
  // Not a stable sort: players of one last name end in the swaps' order.
  for (std::size_t i = 0; i < slots.size(); ++i) {
    for (std::size_t j = i + 1; j < slots.size(); ++j) {
      // Smith in slot 1, Smith in slot 2 and Jones in slot 3 end as 3, 2, 1: the first swap
      // carries slot 1 behind slot 2.
      if (lastName(slots[i]) > lastName(slots[j])) std::swap(slots[i], slots[j]);
    }
  }
  return slots;
}

std::vector<std::string> SuggestedPhotos(const std::vector<std::string>& names, std::string_view first,
                                         std::string_view last) {
  const std::string lastName = platform::UpperCase(platform::Trimmed(last));
  const std::string firstName = platform::UpperCase(platform::Trimmed(first));
  std::vector<std::string> both;
  std::vector<std::string> lastOnly;
  for (const std::string& name : names) {
    const std::string upper = platform::UpperCase(name);
    // A blank last name is found in every file name, so then no photo is left out.
    if (upper.find(lastName) == std::string::npos) continue;
    (upper.find(firstName) != std::string::npos ? both : lastOnly).push_back(name);
  }
  both.insert(both.end(), lastOnly.begin(), lastOnly.end());
  return both;
}

void AssignPhotoToClub(int side, int team, std::string_view photo) {
  ForEachClubPlayer(side, team, [photo](store::PlayerRecord& p) { p.PhotoFile = photo; });
}

void DefaultClubPhotoNames(int side, int team, const PhotoNameFormat& format, std::string_view customSuffix) {
  ForEachClubPlayer(side, team, [&format, customSuffix](store::PlayerRecord& p) {
    // The team is passed empty, so TeamPrefix has no effect here.
    p.PhotoFile = PhotoFileName(p.FirstName.Str(), p.LastName.Str(), std::to_string(p.Season), "", format, customSuffix);
  });
}

std::string PhotoFormatExample(const PhotoNameFormat& format, std::string_view customSuffix) {
  PhotoNameFormat example = format;
  example.TeamPrefix = false;
  return PhotoFileName("John", "Smith", "1957", "", example, customSuffix);
}

}  // namespace zephra::teams
