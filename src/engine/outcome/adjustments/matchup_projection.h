#pragma once

#include "store/records/league/league_rules_record.h"

namespace zephra::engine {

// Sets the hands of the current matchup and applies the league's usage
// rules: a batter who has played more in the replay than in his real season
// has his walk and hit chances cut; the chances against a pitcher who has
// pitched more are raised. Sets the two penalty flags and the batter's
// on-base and slugging texts.
void CalcMatchupProjection();

// The factor (1 - 0.05 per penalty step) of one usage table for a player of
// team whose real count is `real` and current count `current`;
// `regularReplay` is his regular-season replay count, which the playoffs
// carry over when the rules say so.
double UsageFactor(const store::UsagePenaltyTable& table, double real, double current, double regularReplay,
                   int team);

}  // namespace zephra::engine
