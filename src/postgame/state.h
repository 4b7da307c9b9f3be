#pragma once

#include "postgame/box_file/box_score_state.h"
#include "postgame/game_summary.h"

namespace zephra::postgame {

BoxScoreState& Box();
GameSummary& Summary();

// Puts the area's state back to its state at start-up.
void ResetPostgameState();

}  // namespace zephra::postgame
