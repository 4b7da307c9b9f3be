#pragma once

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/stats/run_estimate_table.h"

namespace zephra::store {

// A fielder's replay-season run value at position 1..9: his counts there
// times the table's weights.
double FieldingRunValue(const PlayerRecord& p, const PlayerRecord2& p2, int position, const FieldingRunWeights& w);

// The league's run value per defensive out at the position, 0 while the
// league has no outs there.
double LeagueFieldingRate(const RunEstimateTable& table, int position);

}  // namespace zephra::store
