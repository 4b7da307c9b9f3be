#pragma once

// The rate texts of a player of the whole player table, the counterpart of
// the loaded roster players' batting line.
namespace zephra::ratings {

// For player `PlayerSlot` of LeaguePlayers and stat set `StatSet` (a value
// outside 1..3 is taken as 1 and left so): the shared batting sums of both
// split lines (of the real-season totals for stat set 1), `LeftAtBatShare`,
// and the slugging texts of StatLines(): 1 against left-handers, 2 against
// right-handers, 3 both. A split line's hits above 300 are cut to 300 in
// the record.
void FormatRatingStatLines();

}  // namespace zephra::ratings
