#pragma once

#include "store/records/players/player_record.h"

namespace zephra::teams {

// Whether a pool player passes the league's draft eligibility rules: plate
// appearances (or innings for a pitcher), age and season within the
// league's limits, and a record whose league, season and at-bats are sane.
bool CheckEligibleToDraft(const store::PlayerRecord& p);

}  // namespace zephra::teams
