#pragma once

#include "store/records/players/stat_lines.h"

namespace zephra::postgame {

// A batter's game score from his game lines (both hands added): the cycle,
// multi-homer games, the counts, less 2 x errors when they are given.
int BatterGameScore(const store::BattingStatLine& b, const store::BattingExtraLine& x, int errors);

// A pitcher's game score: 50 + outs, more for a long start, less for hits,
// runs and walks. Not capped: callers apply their own floor.
int PitcherGameScore(const store::PitchingStatLine& p, const store::BattingStatLine& against);

}  // namespace zephra::postgame
