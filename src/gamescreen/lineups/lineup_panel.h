#pragma once

#include "gamescreen/lineups/lineup_panel_state.h"

namespace zephra::gamescreen {

// A footer of side `side` clicked: its panel lists `list` and is redrawn.
void LineupFooterClicked(int side, LineupList list);

}  // namespace zephra::gamescreen
