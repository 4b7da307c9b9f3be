#pragma once

#include <cstdint>

#include "game/parts/box_score/scoresheet.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// A fielder's counts at his position in one stat set.
struct FielderCounts {
  std::int16_t Assists = 0;
  std::int16_t Putouts = 0;
  std::int16_t DoublePlays = 0;
  std::int16_t DefensiveOuts = 0;
};

// The situation before the latest play, kept while replay reviews are
// allowed so that an overturned call can put the game back. Lines of stat
// sets 2 and 3; in a playoff game only the entries of set 2 are filled, from
// the playoff record.
struct ReplaySnapshot {
  int Outs = 0;
  int Balls = 0;
  int Strikes = 0;
  // The batting side's runs, runs in this inning and hits.
  int Runs = 0;
  int InningRuns = 0;
  int Hits = 0;
  store::Array1<std::int32_t, 1, 9> RunnerOnBase{};
  store::Array1<std::int32_t, 1, 9> RunnerResponsiblePitcher{};
  store::Array1<std::uint8_t, 1, 4> RunnerChargedPitcher{};
  store::Array1<std::int32_t, 1, 9> RunnerMisplayBases{};
  int BattingSpot = 0;
  ScoresheetCell BatterCell;
  // (pitcher's hand 1..2, stat set 2..3) -> runs batted in by batting spot 1..9.
  store::Array2<store::Array1<std::int16_t, 1, 9>, 1, 2, 2, 3> RunsBattedIn{};
  // By stat set 2..3: runs by batting spot 1..9.
  store::Array1<store::Array1<std::int16_t, 1, 9>, 2, 3> RunsScored{};
  // The pitcher's runs, earned runs and outs, by stat set 2..3.
  store::Array1<std::int16_t, 2, 3> PitcherRuns{};
  store::Array1<std::int16_t, 2, 3> PitcherEarnedRuns{};
  store::Array1<std::int16_t, 2, 3> PitcherOuts{};
  // By stat set 2..3: each fielder's counts at positions 1..9.
  store::Array1<store::Array1<FielderCounts, 1, 9>, 2, 3> Fielders{};
  // The fielding side's pitchers used before the one on the mound, with
  // their runs and earned runs by stat set 2..3: a runner they left on base
  // who scores on the play is charged to them.
  int EarlierPitcherCount = 0;
  store::Array1<int, 1, 30> EarlierPitcherSlots{};
  store::Array1<store::Array1<std::int16_t, 1, 30>, 2, 3> EarlierPitcherRuns{};
  store::Array1<store::Array1<std::int16_t, 1, 30>, 2, 3> EarlierPitcherEarnedRuns{};
};

}  // namespace zephra::game
