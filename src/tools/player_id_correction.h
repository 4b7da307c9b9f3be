#pragma once

namespace zephra::tools {

// Stores the ids requested in `NewPlayerIds` in the side's player records and
// writes them, then rewrites the team's player ids in the league's box scores.
void CorrectPlayerIdInBoxFiles();

}  // namespace zephra::tools
