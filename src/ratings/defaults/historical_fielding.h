#pragma once

#include "store/records/players/player_record.h"

namespace zephra::ratings {

// The outfield-arm floors a player's right-field games and outfield assists
// earn him, then the first entry of the built-in override list whose key
// (his trimmed first name followed by his trimmed last name) is his.
void LookupHistoricalFielding(store::PlayerRecord& player);

}  // namespace zephra::ratings
