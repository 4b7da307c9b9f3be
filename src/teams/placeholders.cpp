#include "teams/league_services.h"
#include "teams/roster/roster_panels.h"

namespace zephra::teams {

bool PhotoWindowVisible() { return false; }  // whether the photo window is shown
bool DraftWindowVisible() { return false; }  // whether the draft window is shown
bool LeagueResetToolsVisible() { return false; }  // whether the league reset tools are shown
bool RosterComputerLineupActive() { return false; }  // set while the roster screen builds a lineup
std::string RosterStatusText() { return ""; }  // the roster grid's status marks
void FillRosterViewHeadings(int, std::vector<std::string>&, std::vector<int>&) {}  // the views' headings
void FillRosterViewRow(int, std::vector<std::string>&) {}  // the batting, pitching, bio and notes views' cells
void DisplayUsageColumns(int, std::vector<std::string>&) {}  // the usage views' cells

}  // namespace zephra::teams
