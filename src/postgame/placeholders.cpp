#include "postgame/game_done_flags.h"

namespace zephra::postgame {

bool BoxScoreShowing() { return false; }  // set while the game-done window shows a box score

}  // namespace zephra::postgame
