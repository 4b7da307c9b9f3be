#pragma once

#include "store/records/players/player_record.h"

namespace zephra::ratings {

// The season whose era row and park factors the runs-created estimate of a
// pitcher reads: his own, or the first the tables hold for an earlier one.
int PitcherEstimateSeason(int season);

// The older, runs-created estimate of a player's salary, in units of 10000,
// that the valuation blends into its own. The caller has checked the
// player and the era rows the estimate reads (his league and league 1, in
// his season and in PitcherEstimateSeason).
double CalcSalaryBaseValue(const store::PlayerRecord& player);

}  // namespace zephra::ratings
