#pragma once

#include <cstdint>

#include "store/records/indexed_array.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

namespace zephra::store {

// The weight of each fielding event in a fielder's run value, in record
// order. Set at start-up; 0 until then.
struct FieldingRunWeights {
  double Putout = 0;
  double Assist = 0;
  double OutfieldAssist = 0;
  double DoublePlay = 0;
  double Error = 0;
  double GreatPlay = 0;
  double FieldingCounter = 0;
  double PoorPlay = 0;
  double CatcherCounter = 0;
  double StolenVsCatcher = 0;
  double CaughtStealingVsCatcher = 0;
  double HomeRunRobbed = 0;
  double OutfieldCounter = 0;
};

// The league's fielding counts at one position 1..9, summed over its
// players' replay lines; the outfield counters only at positions 7..9.
struct PositionFieldingSums {
  std::int64_t DefensiveOuts = 0;
  std::int64_t Putouts = 0;
  std::int64_t Assists = 0;
  std::int64_t Errors = 0;
  std::int64_t DoublePlays = 0;
  std::int64_t GreatPlays = 0;
  std::int64_t PoorPlays = 0;
  std::int64_t FieldingCounter = 0;
  std::int64_t HomeRunsRobbed = 0;
  std::int64_t OutfieldCounter = 0;
};

// The league's catchers: runners caught, bases stolen and their counter.
struct CatcherFieldingSums {
  std::int64_t CaughtStealing = 0;
  std::int64_t StolenBases = 0;
  std::int64_t CatcherCounter = 0;
};

// League fielding figures shared by the fielding displays and the award
// races. The leader board computes the averages before its award races;
// they are 0 until first computed.
struct RunEstimateTable {
  // The league's average fielding value per defensive out, by position 1..9.
  Array1<double, 1, 9> LeagueAveragePerOut;
  FieldingRunWeights Weights;
  Array1<PositionFieldingSums, 1, 9> LeagueFielding;
  CatcherFieldingSums LeagueCatching;
};

RunEstimateTable& RunEstimates();

// Adds a player's replay-season fielding to the league sums, at every
// position where he recorded outs; his catching counts at catcher and his
// outfield counters at positions 7..9.
void AddPlayerFieldingSums(const PlayerRecord& p, const PlayerRecord2& p2, RunEstimateTable& table);
// Empties the league sums; the weights and averages stay.
void ClearFieldingSums(RunEstimateTable& table);

}  // namespace zephra::store
