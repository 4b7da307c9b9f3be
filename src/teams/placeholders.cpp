#include "teams/league_services.h"

namespace zephra::teams {

bool PhotoWindowVisible() { return false; }  // whether the photo window is shown

}  // namespace zephra::teams
