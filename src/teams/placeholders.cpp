#include "teams/league_services.h"
#include "teams/roster/roster_panels.h"

namespace zephra::teams {

bool PhotoWindowVisible() { return false; }  // whether the photo window is shown
bool DraftWindowVisible() { return false; }  // whether the draft window is shown
bool LeagueResetToolsVisible() { return false; }  // whether the league reset tools are shown
std::string RosterStatusText() { return ""; }  // the roster grid's status marks
void FillRosterViewHeadings(int, std::vector<std::string>&, std::vector<int>&) {}  // the views' headings
void FillRosterViewRow(int, std::vector<std::string>&) {}  // the batting, pitching, bio and notes views' cells
void DisplayUsageColumns(int, std::vector<std::string>&) {}  // the usage views' cells
void DisplayTeam() {}  // the team header
void DisplayGames() {}  // the team's played games
void DisplayTeamTab() {}  // the team tab's grids
void DisplayTeamHistory() {}  // the team history

}  // namespace zephra::teams
