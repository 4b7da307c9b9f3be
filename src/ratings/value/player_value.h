#pragma once

// Pieces of the player valuation that callers and tests read on their own;
// the valuation itself is SetRatingSalaryWAR (ratings/ratings.h).
namespace zephra::ratings {

// The factor on a pitcher's salary for his season: pitchers of early
// seasons were paid less and recent ones more, between 0.8 and 1.25.
double PitchersEraFactor(int season);

}  // namespace zephra::ratings
