#pragma once

#include <string_view>

#include "reports/leader_boards/keys/key_table.h"

// `FindTestVal`: the value of one key statistic for one league player, as
// the custom leader reports rank it (higher first; lower-is-better keys come
// back as 1000 minus the statistic).
namespace zephra::reports {

// Player `player` of `LeaguePlayers` in stat set `statSet` (1 real,
// 2 replay) on the key named `key` (upper case, right-trimmed). A key that
// is not in the table, or gives no number, leaves the starting value: the
// player's batting average over both lines. Leaves the at-bat and hit sums
// of both lines in the store's batting totals.
double FindTestVal(std::string_view key, int player, int statSet);
// The same with the key looked up once by the caller (nullptr: unknown).
double EvaluateKey(const KeyEntry* entry, int player, int statSet);

}  // namespace zephra::reports
