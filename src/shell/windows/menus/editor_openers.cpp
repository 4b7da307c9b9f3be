#include "shell/windows/menus/menu_openers.h"
#include "teams/windows/photos/photo_tools_windows.h"
#include "teams/windows/team_info/team_info_window.h"

namespace zephra::shell {

// "Team Information" and the board's "Modify Teams": every team of the league.
void OpenBBMODIFYTEAMINFO() { teams::OpenTeamInformation(teams::TeamInfoMode::League); }
void OpenBBNicknameEdit() { teams::OpenBBNicknameEdit(); }
void OpenBBCleanPhotos() { teams::OpenBBCleanPhotos(); }

}  // namespace zephra::shell
