/*
 * Looks up what to call a side of the current game: side number to team number, then to the team's
 * stored city or nickname. A side or team number out of range ends in an empty name instead of a
 * table access.
 */
#include "narration/side_names.h"

#include "game/parts/fixed_line.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "store/state/sides.h"

namespace zephra::narration {

namespace {

constexpr int kHome = 2;

// The 0 for a side other than 1 or 2 fails KnownTeam, which is what keeps the lookups below in
// range.
int TeamOf(int side) { return side == 1 || side == 2 ? store::Sides().SideTeam[side] : 0; }
bool KnownTeam(int team) { return team >= 1 && team <= store::kMaxTeamNumber; }

}  // namespace

std::string_view SideCity(int side) {
  const int team = TeamOf(side);
  return KnownTeam(team) ? game::TrimmedText(store::Teams(team).City.Raw()) : std::string_view();
}

std::string_view SideNickname(int side) {
  const int team = TeamOf(side);
  const std::string_view nickname =
      KnownTeam(team) ? game::TrimmedText(store::Teams(team).Nickname.Raw()) : std::string_view();
  return nickname.empty() ? SideCity(side) : nickname;
}

std::string_view SideAlternateNickname(int side) {
  const int team = TeamOf(side);
  return KnownTeam(team) ? game::TrimmedText(store::TeamLineups(team).AlternateNickname.Raw()) : std::string_view();
}

std::string_view AnnouncedHomeName() {
  return store::RandomInt(3) == 1 ? SideNickname(kHome) : SideCity(kHome);
}

std::string_view MaybeAlternateHomeName(std::string_view name, int n) {
  // Drawn before the alternate name is looked at, so the random sequence advances equally for
  // teams with and without one.
  const bool alternate = store::RandomInt(n) == 1;
  const std::string_view other = SideAlternateNickname(kHome);
  return alternate && !other.empty() ? other : name;
}

}  // namespace zephra::narration
