#include "gamescreen/game_sounds.h"
#include "gamescreen/preference_windows.h"

namespace zephra::gamescreen {

void SetPlayerPhotoFolder() {}  // the photo folder of the league's season
void ApplyTeamFont() {}  // the team's font on its labels

}  // namespace zephra::gamescreen
