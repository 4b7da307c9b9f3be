#pragma once

namespace zephra::engine {

// Picks the counting lines the chances are built from: each player's real
// line against the opponent's hand, or for a batter with few real plate
// appearances (and under alternate reality) both hands with a platoon
// factor. Sets BatterSplitPlateAppearances; needs both hands set.
void SelectMatchupLines();

// True when the batter's real plate appearances are too few for his own
// split lines (the rules' threshold, and always at 20 or fewer).
bool UsesGenericSplitLines();

}  // namespace zephra::engine
