#pragma once

// A fielder's poor play on a hit: counted on his record by position and
// marked on the current play line.
namespace zephra::engine {

// True when the fielding side's roster slot holds one of its nine batting spots.
bool InFieldingBattingOrder(int slot);

// Counts the poor play of the fielder in `slot` at `position` (stat sets 2
// and 3, or his playoff line) and grades the current line with it.
void RecordPoorPlay(int position, int slot);

// The poor play of the fielder at `position`, when he is in the batting
// order; a fielder who is not is never graded.
void GradePoorPlayAt(int position);

}  // namespace zephra::engine
