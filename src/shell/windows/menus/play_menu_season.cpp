/*
 * Brackets each modal season window with a preparing and an ending step.
 */
#include "season/windows/openers.h"
#include "shell/button_bar_ops.h"
#include "shell/play_menu/play_menu_ops.h"
#include "shell/windows/menus/play_menu.h"

namespace zephra::shell {

void ScheduledGameClick() {
  // Any other result skips both the window and EndScheduledGames.
  if (PrepareScheduledPlay(false) != ScheduledPlay::Open) return;
  season::OpenBBAUTOPLAY();
  EndScheduledGames();
}

void PlayoffGameClick() {
  BeginPlayoffGame();
  season::OpenBBPLAYOFFS();
  EndPlayoffGame();
}

}  // namespace zephra::shell
