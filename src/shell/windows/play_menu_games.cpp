/*
 * Sends three game-start clicks to one teams window and runs the resume click in a fixed order.
 */
#include "gamescreen/windows/openers.h"
#include "shell/resume_from_menu.h"
#include "shell/windows/play_menu.h"

namespace zephra::shell {

void ExhibitionGameClick() { gamescreen::OpenBbGameTeams2009(); }
void ExhibitionButtonClick() { gamescreen::OpenBbGameTeams2009(); }
void LeagueGameClick() { gamescreen::OpenBbGameTeams2009(); }

void ResumeGameClick() {
  PrepareResume();
  gamescreen::OpenBBRESUMEGAME();
  // Asked only after the resume window's opener returns; on false no game is shown.
  if (ResumePickedGame()) gamescreen::ShowResumedGame();
}

}  // namespace zephra::shell
