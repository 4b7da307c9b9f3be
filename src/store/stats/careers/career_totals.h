#pragma once

#include "store/records/players/player_record.h"

namespace zephra::store {

// The home runs of the player's career record when that record holds his
// season; 0 when he has none or it does not.
int CareerHomeRuns(const PlayerRecord& player);

}  // namespace zephra::store
