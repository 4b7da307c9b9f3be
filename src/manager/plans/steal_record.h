#pragma once

#include "store/records/players/player_record.h"

// A runner's stolen-base record as the steal plans weigh it.
namespace zephra::manager {

struct StealRecord {
  double steals = 0;      // S: real, or estimated for an early season
  double attempts = 1;    // A, at least 1
  int successPercent = 0;  // P = S / A x 100, a half to even
};

// His success rate from `steals` and his real caught stealing, with the
// attempts of a season before 1940 that kept no caught stealing estimated.
StealRecord StealRecordOf(const store::PlayerRecord& p, double steals);

// Fewer than 10 real at-bats and more than 10 real stolen bases.
bool Speedster(const store::PlayerRecord& p);

}  // namespace zephra::manager
