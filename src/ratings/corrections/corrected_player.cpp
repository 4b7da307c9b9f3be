/*
 * Gathers the player at the shared cursors, his extended record, the club being loaded and his
 * side's team into one object for the corrections. Either team is null when its number is out of
 * range.
 */
#include "ratings/corrections/corrected_player.h"

#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "store/state/state.h"

namespace zephra::ratings {

namespace {

const store::TeamRecord* TeamOfSide(int side) {
  if (side < 1 || side > store::kSideCount) return nullptr;
  const int team = store::Sides().SideTeam[side];
  return team >= 1 && team <= store::kMaxTeamNumber ? &store::Teams(team) : nullptr;
}

}  // namespace

store::TeamRecord* ClubBeingLoaded() {
  const int team = store::Cursor().CurrentTeam;
  return team >= 1 && team <= store::kMaxTeamNumber ? &store::Teams(team) : nullptr;
}

CorrectedPlayer AtCursors() {
  const store::Cursors& at = store::Cursor();
  // Built directly as the return value, since CorrectedPlayer cannot be copied. It refers to the
  // loaded records themselves, so writes through it change them.
  return {store::Sides().SidePlayers(at.CurrentSide, at.PlayerSlot),
          store::Sides().SidePlayers2(at.CurrentSide, at.PlayerSlot), ClubBeingLoaded(),
          TeamOfSide(at.CurrentSide)};
}

}  // namespace zephra::ratings
