#pragma once

#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::store {

// Whether the slot of the side `CurrentSide` holds a player of the team
// being loaded (`CurrentTeam`).
inline bool IsCurrentTeamPlayer(int slot) {
  const Cursors& c = Cursor();
  return c.CurrentTeam > 0 && Sides().SidePlayers(c.CurrentSide, slot).Team == c.CurrentTeam;
}

}  // namespace zephra::store
