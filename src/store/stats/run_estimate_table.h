#pragma once

#include "store/records/indexed_array.h"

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

// League fielding figures shared by the fielding displays and the award
// races. The leader board computes the averages before its award races;
// they are 0 until first computed.
struct RunEstimateTable {
  // The league's average fielding value per defensive out, by position 1..9.
  Array1<double, 1, 9> LeagueAveragePerOut;
  FieldingRunWeights Weights;
};

RunEstimateTable& RunEstimates();

}  // namespace zephra::store
