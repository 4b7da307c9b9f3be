#pragma once

#include <algorithm>
#include <cstdint>

#include "ratings/value/run_weights.h"
#include "store/records/league/era_record.h"
#include "store/records/league/park_record.h"
#include "store/records/players/player_record.h"

// What the batter and pitcher models of the player valuation share.
namespace zephra::ratings {

inline constexpr int kNotFielding = 10;  // primary position of a player who mostly did not field

struct ValueInputs {
  const store::PlayerRecord& Player;
  int StatSet = 1;  // 1 or 2: the lines of the batting and fielding sums
  int Season = 0;   // the player's season, at least 1880, for every table lookup
  const store::EraRecord& Era;
  const store::ParkRecord& Park;
  EventWeights Weights;
  double LeagueWoba = 0;
  double RunsPerWin = 0;
  bool DesignatedHitter = false;
  int Position = kNotFielding;  // primary position 1..9, or kNotFielding
  int FieldGames = 0;           // games at the nine positions in StatSet
  int NotFieldGames = 0;        // real-season games not in the field
};

// Rating base b, salary S and wins above replacement W of one model.
struct ModelResult {
  double Rating = 0;
  double Salary = 0;
  double WAR = 0;
};

// A park factor byte v as a multiplier that takes out half the park's
// effect: 200 / (v + 100).
inline double ParkMultiplier(std::uint8_t factor) { return 200.0 / (factor + 100.0); }
inline double ParkMultiplier(std::uint8_t factor, double low, double high) {
  return std::clamp(ParkMultiplier(factor), low, high);
}

// Relative batting RB: the player's weighted on-base average over the league's.
double RelativeBatting(const ValueInputs& in);
// Fielding value FV over the positions he played.
double FieldingValue(const ValueInputs& in);

// A batter's WAR above 10 counts a third of the way: 13 gives 11.
inline double LimitBatterWAR(double war) { return war > 10 ? (war + 20) / 3 : war; }

ModelResult BatterModel(const ValueInputs& in, double relativeBatting, double fieldingValue);
ModelResult PitcherModel(const ValueInputs& in, double relativeBatting, double fieldingValue);

}  // namespace zephra::ratings
