/*
 * Walks slots 1 to kRosterSlots and counts the side's team players whose UsedInGame entry is still
 * 0.
 */
#include "store/team_load/upkeep/side_fielding.h"

#include "store/state/sides.h"

namespace zephra::store {

bool EnoughPlayers(int side) {
  int players = 0;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    if (IsTeamPlayer(side, slot) && Sides().UsedInGame(side, slot) == 0) ++players;
  }
  return players >= 10;
}

}  // namespace zephra::store
