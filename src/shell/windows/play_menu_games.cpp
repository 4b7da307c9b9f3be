#include "gamescreen/windows/openers.h"
#include "platform/dialogs.h"
#include "shell/windows/play_menu.h"

namespace zephra::shell {

void ExhibitionGameClick() { gamescreen::OpenBbGameTeams2009(); }
void ExhibitionButtonClick() { gamescreen::OpenBbGameTeams2009(); }
void LeagueGameClick() { gamescreen::OpenBbGameTeams2009(); }
void ResumeGameClick() { platform::TellNotBuilt("BBRESUMEGAME"); }  // the resume list

}  // namespace zephra::shell
