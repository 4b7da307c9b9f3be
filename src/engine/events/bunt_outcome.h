#pragma once

namespace zephra::engine {

// Settles an ordered bunt: the kind of bunt, then a good or a poor bunt
// from the batter's bunting ratings, the fielders and the alignment; a poor
// one may go foul, and in pitch-by-pitch play the batter may take the
// pitch instead.
void DecideBuntOutcome();

// The success chance per 100 of the bunt of the kind decided, before the
// two-strike cut and the caps.
double BuntSuccessChance();

}  // namespace zephra::engine
