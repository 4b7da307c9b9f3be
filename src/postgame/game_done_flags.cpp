/*
 * Answers from the shared box state and changes nothing.
 */
#include "postgame/game_done_flags.h"

#include "postgame/state.h"

namespace zephra::postgame {

bool BoxScoreShowing() { return Box().GameDoneViewFlag; }

}  // namespace zephra::postgame
