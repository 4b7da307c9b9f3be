#pragma once

namespace zephra::engine {

// Builds the seven per-event chances of the current batter against the
// current pitcher from their matchup lines and the era norms, up to the
// park effects and the left-handed pitcher boost.
void BuildChanceTable();

// x0 times the batter's and the pitcher's rate relative to their norms; x0
// unchanged when either norm is 0.
double Log5(double x0, double batterRate, double batterNorm, double pitcherRate, double pitcherNorm);

}  // namespace zephra::engine
