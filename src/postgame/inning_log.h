#pragma once

namespace zephra::postgame {

// Rewrites the report file with the game's inning-by-inning log and recap.
void WriteInningLog();

}  // namespace zephra::postgame
