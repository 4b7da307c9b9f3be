#pragma once

namespace zephra::engine {

// What the game step's injury checks share.

// The play left nothing to run after it: no runner-advance phase, runners
// not going, no pitchout or pickoff call, no pitch-only or pickoff result
// and no missed hit-and-run.
bool QuietPlay();
// The current batter's lineup position, 0 none.
int BatterLineupPosition();
// Relievers the bench table counts for a side, as last built.
int RelieversLeft(int side);

}  // namespace zephra::engine
