#include <array>

#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/league_services.h"

namespace zephra::teams {

// A spot two players claim counts once; spots above 10 come only from the
// rows below the tenth of the saved-lineup view and count nowhere.
void CountSavedLineupSlots() {
  store::Cursors& cursor = store::Cursor();
  if (cursor.CurrentSide > 2 || cursor.CurrentSide < 1) cursor.CurrentSide = 1;
  const int side = cursor.CurrentSide;
  store::LoadedSides& sides = store::Sides();
  std::array<std::array<bool, 11>, 11> counted{};
  for (int n = 1; n <= 10; ++n) sides.SavedLineupFill(n, side) = 0;
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    if (!store::IsTeamPlayer(side, slot)) continue;
    const store::PlayerRecord& p = sides.SidePlayers(side, slot);
    for (int n = 1; n <= 10; ++n) {
      const int spot = p.SavedLineupSpot[n];
      if (spot < 1 || spot > 10 || counted[n][spot]) continue;
      counted[n][spot] = true;
      ++sides.SavedLineupFill(n, side);
    }
  }
}

}  // namespace zephra::teams
