#pragma once

#include <string>
#include <vector>

#include "postgame/text_box/text_box_context.h"
#include "store/basics/line_writer.h"

namespace zephra::postgame::text_box {

// The column heads of the batting lines the preferences ask for.
std::string BattingHeader(const BoxOptions& options);

// A side's batting lines in batting-order position, substitutes after the
// player they followed, and its totals line last. A game left-on-base count
// out of range is set to 0 in the player's record on the way.
std::vector<std::string> SideBattingLines(int side, const BoxOptions& options);

// Both sides' lines side by side under their cities and headers, after an
// empty line.
void WriteBattingBlock(store::LineWriter& page, const std::string& header, const std::vector<std::string>& visitors,
                       const std::vector<std::string>& home);

}  // namespace zephra::postgame::text_box
