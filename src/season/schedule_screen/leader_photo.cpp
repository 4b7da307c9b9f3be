/*
 * Finds the player behind the first rank of a leader list and prepares his label, tooltip and
 * photo. The leader table gives only a name, so FindLeaderPhoto searches the league's players for
 * it and then checks the photo's name and file. Each later failure keeps what is already filled
 * in, so a player without a usable photo still has his label and throwing or batting hand.
 */
#include "season/schedule_screen/leader_photo.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/text_helpers.h"
#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/picture_names.h"

namespace zephra::season {

namespace {

constexpr int kBattingAverageCategory = 0;
constexpr int kEraCategory = 8;
constexpr std::size_t kMinPhotoName = 6;
constexpr std::uintmax_t kMinPhotoBytes = 50;

std::string Upper(std::string_view text) {
  std::string upper(text);
  std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
  return upper;
}

using platform::Trimmed;

// A matching name is not enough: the player must also have outs pitched or at-bats, whichever
// suits the kind of list.
bool PlayedInReplay(const store::PlayerRecord& p, LeaderPhotoKind kind) {
  if (kind == LeaderPhotoKind::Pitcher) return p.Pitching[2].Outs > 0;
  return p.Batting(2, 1).AB + p.Batting(2, 2).AB > 0;
}

}  // namespace

bool UsableLeaderPhotoName(std::string_view stored) {
  // Tested before trimming, which would remove the blank that rejects the name.
  if (!stored.empty() && stored.front() == ' ') return false;
  const std::string name(Trimmed(stored));
  if (name.size() < kMinPhotoName || !store::IsPictureName(name)) return false;
  const std::string upper = Upper(name);
  // The minimum length above guarantees the four characters cut off here.
  const std::string_view ending = std::string_view(upper).substr(upper.size() - 4);
  if (ending != ".JPG" && ending != ".BMP" && ending != ".GIF" && ending != ".WMF" && ending != "JPEG") return false;
  // "Name_.jpg" or "Name_.jpeg": a placeholder photo, not the player's.
  const auto dot = name.rfind('.');
  const std::size_t extension = name.size() - dot - 1;
  return !(dot > 0 && name[dot - 1] == '_' && (extension == 3 || extension == 4));
}

LeaderPhoto FindLeaderPhoto(const store::LeadersRecord& leaders, LeaderPhotoKind kind, bool ticker,
                            const std::filesystem::path& photoFolder) {
  LeaderPhoto photo;
  if (ticker) return photo;
  photo.Shown = true;
  const int category = kind == LeaderPhotoKind::Pitcher ? kEraCategory : kBattingAverageCategory;
  const std::string leader = leaders.Names[store::LeaderTableEntry(1, category)].Str();
  store::LeaguePlayerTables& players = store::PlayerTables();
  const int count = std::min(players.LeaguePlayerCount, static_cast<int>(players.Players.size()));
  for (int n = 1; n <= count; ++n) {
    const store::PlayerRecord& p = players.LeaguePlayers(n);
    // An empty leader name matches nobody, so the result stays Shown but not Found. Of several
    // players with the same name, the lowest number that passes is taken.
    if (leader.empty() || p.FirstName.Str() + " " + p.LastName.Str() != leader || !PlayedInReplay(p, kind)) continue;
    photo.Found = true;
    const char hand = (kind == LeaderPhotoKind::Pitcher ? p.Throws : p.Bats).bytes[0];
    // Any letter other than 'R' counts as not right-handed.
    photo.RightHanded = hand == 'R';
    photo.Label = p.LastName.Str() + "\n";
    // Without a valid team the label ends at its line break and Team stays 0.
    if (store::IsTeamNumber(p.Team)) {
      photo.Team = p.Team;
      photo.Label += store::Teams(p.Team).City.Str();
    }
    photo.Tooltip = "  " + p.FirstName.Str() + " " + p.LastName.Str() + "  ";
    const std::string name = p.PhotoFile.Str();
    if (p.PhotoFile.bytes[0] == ' ' || !UsableLeaderPhotoName(name)) return photo;
    const std::filesystem::path file = store::ResolveFileName(photoFolder, name);
    std::error_code error;
    // The size is meaningful only when no error is set, so the error is tested first below.
    const std::uintmax_t size = std::filesystem::file_size(file, error);
    // A ".WMF" photo is not drawn; the generic picture stays.
    if (!error && size > kMinPhotoBytes && !Upper(file.extension().string()).ends_with("WMF")) photo.Photo = file;
    return photo;
  }
  return photo;
}

}  // namespace zephra::season
