#pragma once

// Which pitcher a run is charged to and whether it is earned. The half
// inning is reconstructed as it would have gone without misplays: the outs
// the defence would have made (OutsAfterPlay) and each runner's bases gained
// on misplays (RunnerMisplayBases). Each works on the run being scored at
// position b.
namespace zephra::engine {

// The steps before the pitchers of record are looked at: an uncharged
// runner, the charge moving to the responsible pitcher, outs lost under
// earlier pitchers, a dropped foul, a walk-off on a misplay, a home run.
// Returns the reconstructed outs counting those lost under earlier pitchers.
int ChargeRunBeforeRecord(int b);

// The steps after: a run scored once the inning should have been over is
// unearned; one a clean play would have driven in anyway is earned after all.
void ChargeRunAfterRecord(int b);

// Takes earned runs back from the pitchers of runners who would not have
// reached home without the misplays of this half inning (positions 4..19).
// Run on a walk-off and at every half-inning change.
void ReviewEarnedRuns();

}  // namespace zephra::engine
