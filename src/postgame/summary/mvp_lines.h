#pragma once

#include "store/records/indexed_array.h"
#include "store/records/players/stat_lines.h"

namespace zephra::postgame {

// The counters of one player's game the player of the game is scored on:
// batting of both hands added, against him as pitcher, and fielding.
struct MvpLines {
  store::BattingStatLine Batting;
  store::BattingExtraLine Extra;
  store::BattingStatLine Against;
  store::PitchingStatLine Pitching;
  store::Array1<store::FieldingStatLine, 1, 9> Fielding;
};

// The game set of the player, or in a playoff game his playoff lines less
// those at game start.
MvpLines GameLinesForMvp(int side, int slot);

}  // namespace zephra::postgame
