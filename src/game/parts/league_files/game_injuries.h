#pragma once

#include "game/parts/fixed_line.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// A line of the league's injury history: 75 columns and the length.
using InjuryHistoryLine = FixedLine<100>;
// History lines wait here until the game is posted; a full buffer is
// written out at once.
inline constexpr int kPendingHistoryCapacity = 24;

// The injury being recorded and the history lines of the game not yet
// written to the league's file.
struct GameInjuries {
  // The length of the injury in days, 0 for one that ends with the game.
  int InjuryDays = 0;
  int PendingHistoryCount = 0;
  store::Array1<InjuryHistoryLine, 1, kPendingHistoryCapacity> PendingHistory{};
};

}  // namespace zephra::game
