#include "season/autoplay_flags.h"

#include "season/state.h"

namespace zephra::season {

bool AutoPlayActive() { return Season().Run.AutoPlayActive; }
int GameOfDayScratch() { return Season().Run.CurrentGameOfDay; }

}  // namespace zephra::season
