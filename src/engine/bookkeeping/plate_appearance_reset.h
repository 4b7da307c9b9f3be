#pragma once

namespace zephra::engine {

// Brings the game to the start of a new step of play: the per-play values
// start anew, the situation before the play is kept for replay reviews, the
// game-long records (who plays where, appearances, the starting weather)
// are brought up to date, and the weather may change. In a chance analysis
// only the step's event marks and the analysis choices are cleared.
void ResetPlateAppearance();

// The chance figure a replay review of the play is decided by, 1..99, most
// often near 50.
int DrawReviewOverturnChance();

}  // namespace zephra::engine
