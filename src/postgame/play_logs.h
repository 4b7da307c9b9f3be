#pragma once

namespace zephra::postgame {

// Rewrites the report file with the game's at-bat log and completes the
// notes of where each pitcher left the game.
void WriteAtBatLog();

}  // namespace zephra::postgame
