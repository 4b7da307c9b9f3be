#pragma once

#include "store/records/league/league_rules_record.h"

namespace zephra::store {

// The lowest usage level 0..300 whose penalty is set in row 0 (regular
// season) or 1 (playoffs) of a usage-penalty table; -1 when none is set.
int LowestPenaltyLevel(const UsagePenaltyTable& table, int row);

}  // namespace zephra::store
