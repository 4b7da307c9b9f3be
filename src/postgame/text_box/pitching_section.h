#pragma once

#include <string>

#include "postgame/text_box/text_box_context.h"
#include "store/basics/line_writer.h"

namespace zephra::postgame::text_box {

// The column heads of the pitching lines the preferences ask for.
std::string PitchingHeader(const BoxOptions& options);

// Each side's pitchers in the order they entered, with their decisions once
// the game is over, and the side's totals; then one empty line. On the
// internet client the decisions of the side played here are added to the
// pitchers' records, once per game.
void WritePitchingSection(store::LineWriter& page, const BoxOptions& options, int winningSide);

}  // namespace zephra::postgame::text_box
