#pragma once

#include "postgame/text_box/text_box_context.h"
#include "postgame/text_box/text_page.h"

namespace zephra::postgame::text_box {

// An empty line, the game notes in their fixed order ("  E-", " 2B-", ...
// "GWRBI-") and the closing notes.
void WriteNotesSection(TextPage& page, const BoxOptions& options);

}  // namespace zephra::postgame::text_box
