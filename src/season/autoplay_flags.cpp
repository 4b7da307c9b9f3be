/*
 * Gives callers read access to two run-state values; nothing here changes them.
 */
#include "season/autoplay_flags.h"

#include "season/autoplay_state.h"
#include "season/state.h"

namespace zephra::season {

bool AutoPlayActive() { return RunState().AutoPlayActive; }
int GameOfDayScratch() { return RunState().CurrentGameOfDay; }

}  // namespace zephra::season
