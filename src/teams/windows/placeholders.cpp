#include "game/state.h"
#include "manager/lineups/starting_lineups.h"
#include "store/cursors.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {

// Each side still without a lineup gets the computer's, and the game is
// under way.
void ShowBBROSTER() {
  game::GameState& g = game::Game();
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  for (int s = 1; s <= 2; ++s) {
    if (g.Counts.Fielders(s, 1) != 0) continue;
    cursor.CurrentSide = s;
    manager::SetStartingLineup();
  }
  cursor.CurrentSide = side;
  g.GameUnderWay = true;
}

}  // namespace zephra::teams
