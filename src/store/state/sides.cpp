/*
 * Tells a side's current players from left-over records, checking the table bounds before any
 * lookup.
 */
#include "store/state/sides.h"

namespace zephra::store {

bool IsTeamPlayer(int side, int slot) {
  if (!PerSlot<PlayerRecord>::Contains(side, slot)) return false;
  const LoadedSides& sides = Sides();
  const std::int32_t team = sides.SideTeam[side];
  return team > 0 && sides.SidePlayers(side, slot).Team == team;
}

}  // namespace zephra::store
