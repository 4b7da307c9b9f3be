#pragma once

#include <cstdint>

#include "engine/game/game_counts.h"
#include "store/records/indexed_array.h"
#include "store/sides.h"

namespace zephra::engine {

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
  // As a pinch hitter.
  PerGameSlot<int> GamePinchHitAtBats{};
  PerGameSlot<int> GamePinchHitHomeRuns{};
  PerGameSlot<int> GamePinchHitTriples{};
  PerGameSlot<int> GamePinchHitDoubles{};
  PerGameSlot<int> GameBatterHits{};
  PerGameSlot<int> GamePinchHitWalks{};
  PerGameSlot<int> GamePinchHitStrikeouts{};
  PerGameSlot<int> GamePinchHitRbi{};
  // With two outs and a runner on second or third.
  PerGameSlot<int> GameTwoOutRispAtBats{};
  PerGameSlot<int> GameTwoOutRispHomeRuns{};
  PerGameSlot<int> GameTwoOutRispTriples{};
  PerGameSlot<int> GameTwoOutRispDoubles{};
  PerGameSlot<int> GamePitcherHitsAllowed{};  // the batter's hits in that situation
  PerGameSlot<int> GameTwoOutRispWalks{};
  PerGameSlot<int> GameTwoOutRispStrikeouts{};
  PerGameSlot<int> GameTwoOutRispRbi{};
  // With runners in scoring position, the same with two outs, with the bases
  // loaded; the three hit counts are GameSituationCount1..3.
  PerGameSlot<int> GameRispAtBats{};
  PerGameSlot<int> GameSituationCount1{};
  PerGameSlot<int> GameRispRbi{};
  PerGameSlot<int> GameRispTwoOutAtBats{};
  PerGameSlot<int> GameSituationCount2{};
  PerGameSlot<int> GameRispTwoOutRbi{};
  PerGameSlot<int> GameBasesLoadedAtBats{};
  PerGameSlot<int> GameSituationCount3{};
  PerGameSlot<int> GameBasesLoadedRbi{};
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
  bool operator==(const GameStatTables&) const = default;
};

}  // namespace zephra::engine
