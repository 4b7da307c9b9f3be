#pragma once

#include "postgame/text_box/text_box_context.h"
#include "postgame/text_box/text_page.h"

namespace zephra::postgame::text_box {

// The header line (date, playoff game, innings, "R  H  E") and one line per
// side, visitors first. Returns the side ahead on runs, the visitors when
// the runs are level.
int WriteLineScore(TextPage& page);

// The rain-delay note and the called-game line, each after an empty line.
void WriteRainNotes(TextPage& page);

// The last line: park, double-header game, time stamp, game time, weather,
// wind and day or night.
void WriteClosingLine(TextPage& page, const BoxOptions& options);

}  // namespace zephra::postgame::text_box
