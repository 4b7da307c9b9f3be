#include "teams/league_services.h"

namespace zephra::teams {

bool PhotoWindowVisible() { return false; }  // whether the photo window is shown
bool DraftWindowVisible() { return false; }  // whether the draft window is shown
bool LeagueResetToolsVisible() { return false; }  // whether the league reset tools are shown

}  // namespace zephra::teams
