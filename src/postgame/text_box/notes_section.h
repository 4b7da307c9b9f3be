#pragma once

#include "postgame/text_box/text_box_context.h"
#include "store/basics/line_writer.h"

namespace zephra::postgame::text_box {

// An empty line, the game notes in their fixed order ("  E-", " 2B-", ...
// "GWRBI-") and the closing notes.
void WriteNotesSection(store::LineWriter& page, const BoxOptions& options);

}  // namespace zephra::postgame::text_box
