#pragma once

namespace zephra::postgame {

// Completes the notes of where each pitcher left the game and drops a
// side's empty last scoresheet column, as the at-bat log shows them; no file
// is written.
void PrepareAtBatLog();

// Rewrites the report file with the game's at-bat log, prepared as above.
void WriteAtBatLog();

}  // namespace zephra::postgame
