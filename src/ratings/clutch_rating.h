#pragma once

#include <cstdint>

#include "store/records/players/player_record.h"
#include "store/stats/batting_counts.h"

namespace zephra::ratings {

// How a closer's saves (21..30, 31..40, 41 and more: 5, 6, 7) change the
// rating his earned runs give.
enum class ClutchSaves {
  Ignored,          // the draft pool's rating
  RaiseToAtLeast,   // the team load's: a 6 with 25 saves stays 6
  ReplaceBelowSeven // a rating below 7 becomes the saves' value: a 6 with 25 saves becomes 5
};

// The band of the ratio of runs created against him to his earned-run
// average: above 1.25 is 10; at least 1.2, 1.15, 1.1, 1.05, 0.95, 0.9,
// 0.85, 0.8 and 0.01 give 9 down to 1 (so 1.25 and 1.2 both give 9); below
// 0.01, or not a number, 0.
std::uint8_t ClutchBand(double ratio);

// Relief pitching in the clutch, 0..10: the runs the lines against him
// create per 26 outs, over 1.2, against 1.075 times his earned-run average
// (already worked out and rounded by the caller); 0 from the runs when that
// average is 0. Then his saves by `rule`.
std::uint8_t ClutchRating(const store::BattingCounts& against, double earnedRunAverage, int saves,
                          ClutchSaves rule);

// The rule a team load applies to every player whose clutch rating is not
// set by hand (and the suggestion the card and the editor show beside it):
// stat set 1's run average to two decimals, both lines against him, the
// saves raising the rating.
std::uint8_t DerivedClutchPitching(const store::PlayerRecord& player);

}  // namespace zephra::ratings
