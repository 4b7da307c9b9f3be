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

// A left- or right-handed batter's shares moved by the first band his
// at-bats per game fall in.
SplitShares ShiftByAtBatsPerGame(SplitShares shares, bool left, double atBatsPerGame) {
  for (const AtBatsBand& band : kBands) {
    if (!band.Holds(atBatsPerGame)) continue;
    const SplitShares& change = left ? band.Left : band.Right;
    shares.AtBats += change.AtBats;
    shares.Hits += change.Hits;
    break;
  }
  return shares;
}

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
  return ShiftByAtBatsPerGame(shares, left, atBatsPerGame);
}

SplitShares BatterEraShares(int season, std::string_view bats, double atBatsPerGame) {
  const double base = .37 - (2003 - season) * .0015;
  SplitShares shares;
  const bool left = bats == "L";
  // The floors keep the oldest seasons' shares positive; the bands come
  // after them and may still take a share below.
  if (left) {
    shares.AtBats = std::max(base - .03, .15);
    shares.Hits = shares.AtBats - .013;
  } else if (bats == "R") {
    shares.AtBats = std::max(base + .04, .2);
    shares.Hits = shares.AtBats + .013;
  } else {
    shares.AtBats = std::max(base - (1969 - season) * .003, .2);
    shares.Hits = shares.AtBats + .004;
    return shares;
  }
  return ShiftByAtBatsPerGame(shares, left, atBatsPerGame);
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

SplitShares PitcherSeasonShares(int season, std::string_view throws, double otherHitShare) {
  const double base = .33 + (2003 - std::clamp(season, 1876, 2100)) * .0005;
  SplitShares shares{base, otherHitShare};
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
