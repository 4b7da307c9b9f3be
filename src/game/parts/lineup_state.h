#pragma once

#include "game/parts/fixed_line.h"
#include "game/parts/game_counts.h"
#include "store/state/sides.h"

namespace zephra::game {

// The lineup rules of the game being set up or played, and the marks each
// side's lineup carries through it.
struct LineupState {
  bool UseDHThisGame = false;  // the designated-hitter rule is in force
  // The batting spot the side's pitcher bats in: 1..9, 10 while a designated
  // hitter bats for him (the pitcher is then kept in spot 10), 0 not set.
  PerSide<int> DesignatedHitterSpot{};
  // The spot whose position becomes 10 when the pitcher is left in to hit; 10 none.
  PerSide<int> PitcherDHSpot{};
  PerSide<int> LineupSpotCount{};
  // The batting spot of a hurt batter or runner, for his pinch runner; 0 none.
  int PinchRunnerSpot = 0;  // 9, or 10 when a designated hitter bats
  PerSide<bool> LineupReady{};     // the side's lineup is set for the game
  // How many players have held each batting spot in this game.
  PerSideSpot<int> SpotPlayerCount{};
  // The box score's position code of each player: "SS", "PH", "PR-DH", "C-1B".
  store::PerSlot<FixedLine<6>> SubstituteCodes{};
};

}  // namespace zephra::game
