#pragma once

// Steps of the player valuation that callers and tests read on their own;
// the valuation itself is SetRatingSalaryWAR (ratings/ratings.h).
#include "store/records/league/era_record.h"
#include "store/records/players/player_record.h"

namespace zephra::ratings {

// The factor that brings a season's salary to a 162-game season: a 2020
// season counts as played (1) or, in full-season figures, divided by 2.7.
double SeasonLengthScale(const store::PlayerRecord& player, const store::EraRecord& era);

// The final salary from the model's salary and the runs-created estimate:
// blended, scaled for a pitcher's season and the edition, at least the
// league's minimum.
int FinalSalary(int modelSalary, double estimate, bool pitcher, int season);

// The factor on a pitcher's salary for his season: pitchers of early
// seasons were paid less and recent ones more, between 0.8 and 1.25.
double PitchersEraFactor(int season);

}  // namespace zephra::ratings
