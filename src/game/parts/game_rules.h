#pragma once

#include "game/parts/fixed_line.h"
#include "game/parts/game_counts.h"

namespace zephra::game {

// The rules of the game in progress, fixed when it starts: its start time,
// each side's designated hitter, the allowances of mound trips and replay
// challenges, and the innings of a scheduled game.
struct GameRules {
  int GameStartTime = 0;  // hours x 100 + minutes
  int GameClock = 0;       // the league ticker's clock of this game
  int TickerRunsTotal = 0;  // both sides' runs at the last snapshot decision
  PerSide<bool> SideUsesDH{};  // the side plays with a designated hitter
  PerSide<int> MoundTripsLeft{};
  int MoundTripCount = 0;  // trips to the pitcher now on the mound
  PerSide<int> ChallengesLeft{};
  // The innings of a scheduled game are fixed at its first step; a game
  // without a schedule entry follows the innings rule at every step.
  bool InningsFixed = false;
  bool DoubleHeaderFlag = false;
  // The first six letters of the name of the park whose short left-field
  // wall keeps runners from tagging up on a catch in left; empty, none.
  FixedLine<6> ShortLeftWallParkKey;
};

}  // namespace zephra::game
