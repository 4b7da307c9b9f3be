#include "ratings/corrections/split_shares.h"

#include <algorithm>

namespace zephra::ratings {

namespace {

// The at-bats-per-game bands, first match first: the change of each share
// for a left- and a right-handed batter.
struct AtBatsBand {
  bool (*Holds)(double perGame);
  SplitShares Left;
  SplitShares Right;
};

constexpr AtBatsBand kBands[] = {
    {[](double r) { return r >= 3.5; }, {.005, .005}, {.005, .005}},
    {[](double r) { return r < 2; }, {-.02, -.025}, {.02, .025}},
    {[](double r) { return r < 3; }, {-.01, -.015}, {.01, .015}},
};

}  // namespace

SplitShares BatterShares(std::string_view bats, double atBatsPerGame) {
  SplitShares shares;
  const bool left = bats == "L";
  if (left) {
    shares.AtBats = .27 - .03;
    shares.Hits = shares.AtBats - .013;
  } else if (bats == "R") {
    shares.AtBats = .27 + .04;
    shares.Hits = shares.AtBats + .013;
  } else {
    shares.AtBats = .27 - .01;
    shares.Hits = shares.AtBats + .004;
    return shares;
  }
  for (const AtBatsBand& band : kBands) {
    if (!band.Holds(atBatsPerGame)) continue;
    const SplitShares& change = left ? band.Left : band.Right;
    shares.AtBats += change.AtBats;
    shares.Hits += change.Hits;
    break;
  }
  return shares;
}

SplitShares PitcherShares(std::string_view throws, double batterHitShare) {
  SplitShares shares{.3, batterHitShare};
  if (throws == "L") {
    shares.AtBats = .3 - .02;
    shares.Hits = shares.AtBats - .025;
  } else if (throws == "R") {
    shares.AtBats = .3 + .15;
    shares.Hits = shares.AtBats + .01;
  }
  return shares;
}

SplitShares PitcherSeasonShares(int season, std::string_view throws) {
  const double base = .33 + (2003 - std::clamp(season, 1876, 2100)) * .0005;
  SplitShares shares{base, 0};
  if (throws == "L") {
    shares.AtBats = base - .02;
    shares.Hits = shares.AtBats - .025;
  } else if (throws == "R") {
    shares.AtBats = base + .01;
    shares.Hits = shares.AtBats + .01;
  }
  return shares;
}

}  // namespace zephra::ratings
