#include "teams/league_services.h"

namespace zephra::teams {

bool PhotoWindowVisible() { return false; }  // whether the photo window is shown
bool DraftWindowVisible() { return false; }  // whether the draft window is shown
bool RosterWindowVisible() { return false; }  // whether the roster screen is shown
bool LeagueResetToolsVisible() { return false; }  // whether the league reset tools are shown
bool RosterComputerLineupActive() { return false; }  // set while the roster screen builds a lineup

}  // namespace zephra::teams
