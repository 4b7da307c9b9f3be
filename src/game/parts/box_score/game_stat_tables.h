#pragma once

#include <cstdint>

#include "game/parts/game_counts.h"
#include "store/records/indexed_array.h"
#include "store/state/sides.h"

namespace zephra::game {

// (side 1..2, roster slot 1..100).
template <class T>
using PerGameSlot = store::Array2<T, 1, 2, 1, store::kRosterSlots>;
// (line-score inning, side) -> one entry per roster slot.
using PerInningSlot = store::Array2<store::Array1<std::uint8_t, 1, store::kRosterSlots>, 1, kLineScoreInnings, 1, 2>;

// The players' counters of the game in progress that the box score prints;
// cleared at game start.
struct GameStatTables {
  PerInningSlot RunScoredInInning{};
  PerInningSlot RbiInInning{};
  PerGameSlot<int> GamePinchHitRbi{};
  PerGameSlot<int> GameRispRbi{};
  PerGameSlot<int> GameRispTwoOutRbi{};
  PerGameSlot<int> GameBasesLoadedRbi{};
  PerGameSlot<int> GameTwoOutRispRbi{};
  PerGameSlot<int> GamePinchHitAtBats{};
  PerGameSlot<int> GameTwoOutRispAtBats{};
  PerGameSlot<int> GameRispAtBats{};
  PerGameSlot<int> GameRispTwoOutAtBats{};
  PerGameSlot<int> GameBasesLoadedAtBats{};
  // Hits in the same situations (the two-out hits kept twice, as the
  // two-out split line and the scoring-position count each need one).
  PerGameSlot<int> GamePinchHits{};
  PerGameSlot<int> GameTwoOutRispHits{};
  PerGameSlot<int> GameRispHits{};
  PerGameSlot<int> GameRispTwoOutHits{};
  PerGameSlot<int> GameBasesLoadedHits{};
  // Extra-base hits by kind (2 doubles, 3 triples, 4 home runs) beside them.
  store::Array1<PerGameSlot<int>, 2, 4> GamePinchExtraBaseHits{};
  store::Array1<PerGameSlot<int>, 2, 4> GameTwoOutRispExtraBaseHits{};
  PerGameSlot<int> GameRispHomeRuns{};
  PerGameSlot<int> GameRispTwoOutHomeRuns{};
  PerGameSlot<int> GameBasesLoadedHomeRuns{};
  // Walks, strikeouts and times hit by a pitch as a pinch hitter and with two
  // outs and a runner on second or third.
  PerGameSlot<int> GamePinchHitWalks{};
  PerGameSlot<int> GamePinchHitStrikeouts{};
  PerGameSlot<int> GameTwoOutRispWalks{};
  PerGameSlot<int> GameTwoOutRispStrikeouts{};
  PerGameSlot<int> GamePinchHitHitByPitch{};
  PerGameSlot<int> GameTwoOutRispHitByPitch{};
  // Steals and times caught by base.
  PerGameSlot<int> GameStealsOfSecond{};
  PerGameSlot<int> GameStealsOfThird{};
  PerGameSlot<int> GameStealsOfHome{};
  PerGameSlot<int> GameCaughtStealingSecond{};
  PerGameSlot<int> GameCaughtStealingThird{};
  PerGameSlot<int> GameCaughtStealingHome{};
  // Catcher's interference: times the batter reached on it, times the catcher committed it.
  PerGameSlot<int> ReachedOnInterference{};
  PerGameSlot<int> InterferenceCommitted{};
  PerGameSlot<int> EjectedFlags{};  // 1 once the player was ejected
  PerGameSlot<int> CycleFlags{};    // 1 once the player hit for the cycle
  bool operator==(const GameStatTables&) const = default;
};

}  // namespace zephra::game
