#pragma once

#include "postgame/logs/report_text.h"

namespace zephra::postgame {

// The prose recap of the loaded box score: the innings that mattered, the
// hitters who stood out, and the winning, saving and losing pitchers.
// Wording varies by `RandomInt` draws; the facts never do.
void WriteGameRecap(ReportText& out);

}  // namespace zephra::postgame
