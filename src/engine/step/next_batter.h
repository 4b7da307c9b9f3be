#pragma once

namespace zephra::engine {

// After the play: when it ended the plate appearance, the runners left on
// base are charged, the batting order moves on and the next batter starts
// with a fresh count and the defence back in its normal alignment.
void AdvanceToNextBatter();

// The batting side's runners left on base: its plate appearances so far,
// less the outs its opponents' pitchers recorded and its runs.
void SetTeamLeftOnBase();

// The outs the fielding side's pitchers have recorded in this game.
int FieldingSideOutsRecorded();

}  // namespace zephra::engine
