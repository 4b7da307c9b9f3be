#pragma once

#include "store/records/players/stat_lines.h"

namespace zephra::postgame {

// A player's lines of the game just played (stat set 3, both hands added),
// as the single-game lists read them.
struct SingleGameLines {
  store::BattingStatLine Batting;
  store::BattingExtraLine Extra;
  store::PitchingStatLine Pitching;
  store::BattingStatLine Against;
  int Errors = 0;   // over positions 1..9
  int Pitches = 0;  // thrown in the game
  bool Starter = false;  // the side's first pitcher
  int PlateAppearances() const;
};

SingleGameLines SingleGameLinesOf(int side, int slot);

// Single-game categories: 1..14 batting, 20..28 pitching; 26 and 27 (fewest
// hits and earned runs in a long start) give his hits and earned runs, 28
// the starter's pitcher game score (0 for anybody else).
inline constexpr int kLastBattingGameCategory = 14;
inline constexpr int kFirstPitchingGameCategory = 20;
inline constexpr int kLastPitchingGameCategory = 28;
int SingleGameValue(const SingleGameLines& g, int category);

}  // namespace zephra::postgame
