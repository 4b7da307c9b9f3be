#include "gamescreen/team_sounds.h"

namespace zephra::gamescreen {

void InitTeamSounds() {}  // the default names of the built-in sound table

}  // namespace zephra::gamescreen
