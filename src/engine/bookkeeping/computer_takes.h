#pragma once

namespace zephra::engine {

// A computer-managed batter on 3-0 in pitch-by-pitch play who goes straight
// to the pitch: true when the decision skips the chance table.
bool TakesThreeBallShortcut();

// Whether a computer offence calls off the steal it ordered against a human
// defence, one pitch in ten with a runner on first at 0-0, and bluffs.
bool StealBluffCalled();

// The bluff itself: a runner with enough real steals makes the defence
// believe he goes, the batter takes, and the runners stay. The result is a
// ball against a pitchout, else a ball or a strike.
void ComputerStealBluff();

// A computer-managed batter on 3-0 in pitch-by-pitch play, no runner going,
// often takes the pitch; more often when his side is not far ahead.
void AutomaticThreeBallTake();

}  // namespace zephra::engine
