#pragma once

#include "game/parts/lines/play_cues.h"

namespace zephra::game {

// Who each play line sends out of the game, by line number: 1..9 the
// fielder at that position, 100 the batter, 0 nobody. One play can eject
// several players, each on his own line. Emptied with the lines' sounds
// before each result is written.
struct PlayLineMarks {
  PerPlayLine<int> PlayEjectionMark{};
};

PlayLineMarks& LineMarks();

// Marks `line` as the ejection of `mark`; a line outside the play is ignored.
void SetEjectionMark(int line, int mark);

}  // namespace zephra::game
