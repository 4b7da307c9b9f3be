#pragma once

#include "store/records/player_record.h"
#include "store/records/player_record2.h"
#include "store/stats/run_estimate_table.h"

namespace zephra::gamescreen {

// A fielder's replay-season run value at position 1..9: his counts there
// times the table's weights.
double FieldingRunValue(const store::PlayerRecord& p, const store::PlayerRecord2& p2, int position,
                        const store::FieldingRunWeights& w);

// The league's run value per defensive out at the position, 0 while the
// league has no outs there.
double LeagueFieldingRate(const store::RunEstimateTable& table, int position);

// Fielding runs saved by the player at CurrentSide and PlayerSlot at
// CurrentPosition, into Cards().FieldingRunsByPosition. The league's rate at
// the position is renewed in the table's LeagueAveragePerOut while the league
// has outs there.
void FindPlayerRS();

}  // namespace zephra::gamescreen
