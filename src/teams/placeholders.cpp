#include "teams/league_services.h"
#include "teams/roster/roster_panels.h"

namespace zephra::teams {

bool PhotoWindowVisible() { return false; }  // whether the photo window is shown
bool DraftWindowVisible() { return false; }  // whether the draft window is shown
bool LeagueResetToolsVisible() { return false; }  // whether the league reset tools are shown
void DisplayTeam() {}  // the team header
void DisplayGames() {}  // the team's played games
void DisplayTeamTab() {}  // the team tab's grids
void DisplayTeamHistory() {}  // the team history

}  // namespace zephra::teams
