#pragma once

#include "store/records/indexed_array.h"

namespace zephra::store {

// League fielding figures shared by the fielding displays and the award
// races. The leader board computes the averages before its award races;
// they are 0 until first computed.
struct RunEstimateTable {
  // The league's average fielding value per defensive out, by position 1..9.
  Array1<double, 1, 9> LeagueAveragePerOut;
};

RunEstimateTable& RunEstimates();

}  // namespace zephra::store
