/*
 * Prepares the game state for each kind of game before its modal window opens, since the window's
 * opener takes no arguments.
 */
#include "gamescreen/windows/game_setup/openers.h"
#include "shell/play_menu/game_menu_steps.h"
#include "shell/play_menu/resume_from_menu.h"
#include "shell/windows/menus/play_menu.h"

namespace zephra::shell {

void ExhibitionGameClick() {
  PrepareExhibition(false);
  gamescreen::OpenBbGameTeams2009();
}

void ExhibitionButtonClick() {
  PrepareExhibition(true);
  gamescreen::OpenBbGameTeams2009();
}

void LeagueGameClick() {
  PrepareLeagueGame();
  gamescreen::OpenBbGameTeams2009();
}

void ResumeGameClick() {
  PrepareResume();
  gamescreen::OpenBBRESUMEGAME();
  // Must follow the modal list, when the pick is made; false shows no game.
  if (ResumePickedGame()) gamescreen::ShowResumedGame();
}

}  // namespace zephra::shell
