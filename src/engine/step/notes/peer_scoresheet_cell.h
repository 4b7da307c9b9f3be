#pragma once

#include <string_view>

namespace zephra::engine {

// The remote side of an internet game writes the cell the host's game
// update carries into its own scoresheet. The column, side and batter come
// from the peer: a cell outside the sheet is dropped (false).
bool WritePeerScoresheetCell(int column, int side, int batter, std::string_view text);

}  // namespace zephra::engine
