#pragma once

#include <string>

#include "game/parts/outcome_state.h"

// One plate appearance of a batter against a pitcher as the outcome model
// sees it, and the cells that show it.
namespace zephra::reports {

// The model's chances per 1000 plate appearances of the batter at
// (`batterSide`, `batterSlot`) against the pitcher at (`pitcherSide`,
// `pitcherSlot`). Outside a game side 4's team is the home team. The game,
// its cursors and its chances are as they were afterwards; nothing is drawn.
game::ChanceTable MeasureMatchup(bool inGame, int batterSide, int batterSlot, int pitcherSide, int pitcherSlot);

// The six rate cells of display type 0 ("##0.0" percents of plate
// appearances) or the four of type 1 (average, on-base, slugging and OPS,
// "#.000" and a blank), written into `cells` from its first entry.
void MatchupRateCells(const game::ChanceTable& chances, int displayType, std::string* cells);

}  // namespace zephra::reports
