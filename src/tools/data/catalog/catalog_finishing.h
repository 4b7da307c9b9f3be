#pragma once

#include "store/records/players/player_record.h"

// What the catalog does to each record once it is copied: the built-in
// player corrections and, for early seasons, estimates of the grounded-into-
// double-play and caught-stealing counts the old statistics lack.
namespace zephra::tools::data {

inline constexpr int kLastGidpEstimateSeason = 1932;
inline constexpr int kFirstCaughtStealingSeason = 1941;

// Seasons up to 1932: from the league's double-play rate and the batter's
// balls in play.
void EstimateEarlyDoublePlays(store::PlayerRecord& record);

// Seasons before 1941 without a caught-stealing count: from the stolen
// bases and a success rate that rises with them.
void EstimateEarlyCaughtStealing(store::PlayerRecord& record);

// The corrections, with the record's club as the current team, then both
// estimates.
void FinishCatalogRecord(store::PlayerRecord& record);

}  // namespace zephra::tools::data
