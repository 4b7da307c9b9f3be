#include "game/state.h"
#include "manager/lineups/starting_lineups.h"
#include "store/cursors.h"
#include "teams/roster/roster_session.h"

namespace zephra::teams {

// Until the lineups are checked on leaving: each side still without a
// lineup gets the computer's, and the game goes on.
bool LeaveRosterForGame() {
  game::GameState& g = game::Game();
  store::Cursors& cursor = store::Cursor();
  const store::Cursors saved = cursor;
  for (int s = 1; s <= 2; ++s) {
    if (g.Counts.Fielders(s, 1) != 0) continue;
    cursor.CurrentSide = s;
    manager::SetStartingLineup();
  }
  cursor = saved;
  g.GameUnderWay = true;
  return true;
}

}  // namespace zephra::teams
