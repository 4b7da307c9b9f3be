#pragma once

namespace zephra::store {

// Makes the real-season lines against right-handers of the player at
// (CurrentSide, PlayerSlot) agree with his real-season totals, as batter and
// as pitcher. A one-byte counter whose result would not fit keeps its value.
// Leaves StatSet 1 and HandIndex 2. The argument is not read.
void CompleteSplitLines(int unused);

// Runs created per 27 outs of league player number PlayerSlot in StatSet (1
// or 2) against left-handers, right-handers and overall, into RunRateTexts.
// The caller sets SumAtBats to his at-bats of that stat set first; the sums
// are left holding the overall pass. Leaves HandIndex 4. The argument is not
// read.
void CalcLeagueRunsCreatedTexts(int unused);

}  // namespace zephra::store
