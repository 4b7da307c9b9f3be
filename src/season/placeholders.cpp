#include "season/autoplay_flags.h"

namespace zephra::season {

bool AutoPlayActive() { return false; }  // set while the scheduled-games screen plays games
int GameOfDayScratch() { return 1; }     // the game of the day the autoplay screen last started

}  // namespace zephra::season
