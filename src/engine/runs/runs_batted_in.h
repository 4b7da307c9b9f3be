#pragma once

// Whether the batter is credited with a run batted in for the run of runner
// r scoring at position b. `reconstructedOuts` are the outs the defence
// would have made, counting those lost under earlier pitchers. A two-out
// misplayed grounder also makes every run of the play unearned.
namespace zephra::engine {

bool DecideRunBattedIn(int b, int r, int reconstructedOuts);

}  // namespace zephra::engine
