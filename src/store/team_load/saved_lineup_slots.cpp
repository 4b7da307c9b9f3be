#include "store/team_load/saved_lineup_slots.h"

#include <array>

#include "store/state/cursors.h"
#include "store/state/sides.h"

namespace zephra::store {

// A spot two players claim counts once; spots above 10 come only from the
// rows below the tenth of the saved-lineup view and count nowhere.
void CountSavedLineupSlots() {
  Cursors& cursor = Cursor();
  if (cursor.CurrentSide > 2 || cursor.CurrentSide < 1) cursor.CurrentSide = 1;
  const int side = cursor.CurrentSide;
  LoadedSides& sides = Sides();
  std::array<std::array<bool, 11>, 11> counted{};
  for (int n = 1; n <= 10; ++n) sides.SavedLineupFill(n, side) = 0;
  for (int slot = 1; slot <= kRosterSlots; ++slot) {
    if (!IsTeamPlayer(side, slot)) continue;
    const PlayerRecord& p = sides.SidePlayers(side, slot);
    for (int n = 1; n <= 10; ++n) {
      const int spot = p.SavedLineupSpot[n];
      if (spot < 1 || spot > 10 || counted[n][spot]) continue;
      counted[n][spot] = true;
      ++sides.SavedLineupFill(n, side);
    }
  }
}

}  // namespace zephra::store
