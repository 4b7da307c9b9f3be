#pragma once

// The award score of one league player: a whole number, larger for a
// stronger candidate in the award races and the all-star voting.
namespace zephra::store {

// Scores LeaguePlayers(PlayerSlot) for StatSet (1 real season, 2 replay
// season, 3 the stat-set-3 lines) as a pitcher when CurrentPosition is 1,
// else as a position player at CurrentPosition (10 designated hitter).
// The result goes to StatLines().AwardScore; the position-player branch
// also leaves the summed batting counts in the shared totals.
void CalcAwardScore();

// The multiplier of a pitcher who pitched `ratio` of his reference games'
// innings; it never falls as the ratio rises, and is 1 from ratio 1 up.
double InningsRatioFactor(double ratio);

}  // namespace zephra::store
