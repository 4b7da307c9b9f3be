#pragma once

// Whether the usage rules cut the batter's or the pitcher's chances in the
// current matchup, asked of the outcome model without changing the game:
// the chance table the model scales is put back as it was.
namespace zephra::gamescreen {

struct UsagePenalties {
  bool Batter = false;
  bool Pitcher = false;
};

UsagePenalties MatchupUsagePenalties();

}  // namespace zephra::gamescreen
