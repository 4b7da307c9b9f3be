#pragma once

#include <algorithm>
#include <cstdint>

#include "game/parts/codes.h"
#include "store/records/indexed_array.h"
#include "store/state/sides.h"

namespace zephra::game {

// Runner positions: 0 the batter, 1..3 the bases, 4 home, 5..99 runners kept
// beyond home for the earned-run review. A runner's six entries always move
// together.
inline constexpr int kLastRunnerPosition = 99;
template <class T>
using PerPosition = store::Array1<T, 0, kLastRunnerPosition>;

// Batting spots and field positions of a side's lineup: spots 1..10,
// positions 1..9 and 10 for the designated hitter.
inline constexpr int kLineupSpots = 10;
template <class T>
using PerSideSpot = store::Array2<T, 1, store::kSideCount, 1, kLineupSpots>;
template <class T>
using PerSide = store::Array1<T, 1, store::kSideCount>;

// The line score keeps innings 1..50; later innings of an endless game add
// to the last column.
inline constexpr int kLineScoreInnings = 50;
constexpr int LineScoreColumn(int inning) { return std::clamp(inning, 1, kLineScoreInnings); }
template <class T>
using PerSideInning = store::Array2<T, 1, store::kSideCount, 1, kLineScoreInnings>;

// The game in progress: counts and positions.
struct GameCounts {
  int BattingSide = 1;
  int FieldingSide = 2;
  int Inning = 1;
  int ScheduledInnings = 9;
  int Outs = 0;
  int Balls = 0;
  int Strikes = 0;
  int BallsForWalk = 4;
  int StrikesForStrikeout = 3;
  // Rebuilt from RunnerOnBase by the game step and the resolvers that need it.
  BaseState BaseSituation = BaseState::Empty;

  PerPosition<std::int32_t> RunnerOnBase{};              // batting side's roster slot; 0 empty
  PerPosition<std::int32_t> RunnerResponsiblePitcher{};  // charged with an earned run; 0 unearned
  PerPosition<std::uint8_t> RunnerChargedPitcher{};      // charged with the run; 0 none
  PerPosition<std::int32_t> RunnerMisplayBases{};        // bases gained on misplays
  PerPosition<std::int32_t> RunnerScoredMark{};          // 1 once scored
  PerPosition<std::uint8_t> RunnerReachedOnPassedBall{};
  int CurrentRunnerBase = 0;

  PerSideSpot<int> BattingOrder{};          // (side, spot) -> roster slot
  PerSideSpot<int> BattingOrderPosition{};  // (side, spot) -> position 1..12, 0 none
  PerSide<int> BattingSpot{};               // the spot at bat, 1..9
  PerSideSpot<int> Fielders{};              // (side, position 1..10) -> roster slot
  int CurrentBatter = 0;                    // roster slot of the batting side
  int CurrentPitcher = 0;                   // roster slot of the fielding side

  PerSide<int> TeamRuns{};
  PerSide<int> TeamHits{};
  PerSide<int> TeamErrors{};
  PerSide<int> TeamDoublePlays{};
  PerSide<int> TeamTriplePlays{};
  // The line score: (side, LineScoreColumn(inning)).
  PerSideInning<int> InningRuns{};
  PerSideInning<int> InningErrors{};
  // Each side's hits, batters to the plate and walks by inning.
  PerSideInning<int> InningHits{};
  PerSideInning<int> InningBatters{};
  PerSideInning<int> InningWalks{};
  PerSideInning<int> InningPassedBalls{};
  // Each side's team while a game runs; 0 = not yet saved.
  PerSide<int> SavedSideTeams{};

  int PlateAppearancePitches = 0;
  int PickoffThrowCount = 0;
  int HalfInningHitBatsmen = 0;
  int RetaliationCount = 0;
  int SavePitcherSlot = 0;  // the pitcher in line for a save, 0 none
  bool SaveSituationFlag = false;  // he came in with a lead of under five runs
  int OutsAfterPlay = 0;
};

}  // namespace zephra::game
