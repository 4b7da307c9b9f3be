#pragma once

#include "postgame/box_file/box_score_state.h"

namespace zephra::postgame {

// Puts the game state the box records hold back into the game: notes,
// weather, date, line score, scoresheet, lineup entries and the pitch log.
// A value outside its range leaves the game's value as it was.
void RestoreGameFromHolders(BoxScoreState& box);

}  // namespace zephra::postgame
