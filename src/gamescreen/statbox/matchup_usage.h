#pragma once

// Whether the usage rules cut the batter's or the pitcher's chances in the
// current matchup, asked of the outcome model without changing the game:
// the outcome state and the matchup's slots are put back as they were.
namespace zephra::gamescreen {

struct UsagePenalties {
  bool Batter = false;
  bool Pitcher = false;
};

UsagePenalties MatchupUsagePenalties();

}  // namespace zephra::gamescreen
