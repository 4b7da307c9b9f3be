#include "teams/league_services.h"

namespace zephra::teams {

void CountSavedLineupSlots() {}  // counts the filled places of each saved lineup
bool PhotoWindowVisible() { return false; }  // whether the photo window is shown
bool DraftWindowVisible() { return false; }  // whether the draft window is shown
bool RosterWindowVisible() { return false; }  // whether the roster screen is shown

}  // namespace zephra::teams
