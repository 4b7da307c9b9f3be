/*
 * Holds back the manager window on an internet client while a loaded game waits to start and a
 * batting-order spot is still 0.
 */
#include "teams/manager_settings/manager_window_gate.h"

#include "game/state.h"

namespace zephra::teams {

bool ManagerWindowAllowed(int side) {
  const game::GameState& g = game::Game();
  if (!g.IsInternetClient || !g.GameInProgress || g.GameUnderWay) return true;
  if (side < 1 || side > 2) return true;
  for (int spot = 1; spot <= 10; ++spot) {
    if (g.Counts.BattingOrder(side, spot) == 0) return false;
  }
  return true;
}

}  // namespace zephra::teams
