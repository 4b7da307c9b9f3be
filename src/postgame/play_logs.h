#pragma once

#include <string>

namespace zephra::postgame {

// Completes the notes of where each pitcher left the game and drops a
// side's empty last scoresheet column, as the at-bat log shows them; no file
// is written.
void PrepareAtBatLog();

// Rewrites the report file with the game's at-bat log, prepared as above.
void WriteAtBatLog();

// The at-bat log's text, lines ended by CR LF, as WriteAtBatLog writes it.
std::string AtBatLogText();

}  // namespace zephra::postgame
