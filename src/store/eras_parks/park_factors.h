#pragma once

#include "store/records/league/era_record.h"
#include "store/records/indexed_array.h"
#include "store/records/league/park_record.h"

namespace zephra::store {

// Inputs and results of the park run factors: the runs per game a
// league-average lineup of a league and season scores in a park.
struct ParkFactorNorms {
  int NormPark = kNeutralPark;  // 1..1000
  int NormYear = 0;             // 1876..2050
  int NormLeague = 1;           // 1..20
  // The neutral park's runs per game, weighted a third left-handed batters.
  double NormWeightedResult = 0;
  // The chosen park's runs per game: left-handed, right-handed, weighted.
  Array1<double, 1, 3> NormResults;
};

ParkFactorNorms& Norms();

// Runs per game in a park against batters of one hand (1 left, 2 right) for
// an era row; at least 2, rounded to one decimal. Nothing when the era row
// gives no number.
bool ParkRunsPerGame(const EraRecord& era, const ParkRecord& park, int season, int hand, double& runs);

// Sets NormWeightedResult for NormYear and NormLeague; leaves it as it was
// for a season or league outside the table.
void CalcNeutralRunsPerGame();

// The neutral computation, then NormResults for NormPark; all 0 for a park,
// season or league outside the table.
void CalcParkYearFactors();

}  // namespace zephra::store
