#pragma once

#include "postgame/text_box/text_box_context.h"
#include "store/basics/line_writer.h"

namespace zephra::postgame::text_box {

// The header line (date, playoff game, innings, "R  H  E") and one line per
// side, visitors first. Returns the side ahead on runs, the visitors when
// the runs are level.
int WriteLineScore(store::LineWriter& page);

// The rain-delay note and the called-game line, each after an empty line.
void WriteRainNotes(store::LineWriter& page);

// The last line: park, double-header game, time stamp, game time, weather,
// wind and day or night.
void WriteClosingLine(store::LineWriter& page, const BoxOptions& options);

}  // namespace zephra::postgame::text_box
