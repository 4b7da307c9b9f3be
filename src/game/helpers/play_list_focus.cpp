/*
 * Passes the focus request to the current game view unless the computer manages both sides.
 */
#include "game/helpers/play_list_focus.h"

#include "game/game_view.h"
#include "game/state.h"

namespace zephra::game {

void FocusPlayList() {
  const GameState& g = Game();
  if (g.SideManagerType[1] == ManagerType::Computer && g.SideManagerType[2] == ManagerType::Computer) return;
  CurrentGameView().FocusPlayList();
}

}  // namespace zephra::game
