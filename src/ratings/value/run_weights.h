#pragma once

// The run value of each batting event by season, for the weighted on-base
// average of the player valuation.
namespace zephra::ratings {

struct EventWeights {
  double Walk = 0;
  double HitByPitch = 0;
  double Single = 0;
  double Double = 0;
  double Triple = 0;
  double HomeRun = 0;
};

// The weights the valuation uses for a season without a row of its own.
inline constexpr EventWeights kDefaultEventWeights{0.701, 0.732, 0.895, 1.27, 1.68, 2.02};

// Fills `SeasonRunWeights` for the seasons 1900..2100; run once at start-up,
// before any league opens.
void SetWARValues();

// The row of a season when its walk weight is above 0, else the defaults.
EventWeights SeasonWeights(int season);

}  // namespace zephra::ratings
