#pragma once

namespace zephra::engine {

// The box score's list keeps the game's first ten hit batsmen:
// "Batter(ABC) by Pitcher(XYZ)".
void NoteHitBatsman(int battingSide, int batter, int fieldingSide, int pitcher);

}  // namespace zephra::engine
