#pragma once

#include <string_view>

#include "ratings/corrections/split_rule.h"

// The fixed shares of the split estimates.
namespace zephra::ratings {

// A batter's shares by his bats letter and his at-bats per game (at-bats
// over games + 1); only "L" and "R" move with the at-bats per game.
SplitShares BatterShares(std::string_view bats, double atBatsPerGame);

// A batter's shares by his season, bats letter and at-bats per game: the
// share against left-handers grows with the season.
SplitShares BatterEraShares(int season, std::string_view bats, double atBatsPerGame);

// The shares of the rows against a pitcher by his throws letter, from an
// at-bat share of .3; a letter other than "L" or "R" keeps the batter's hit
// share.
SplitShares PitcherShares(std::string_view throws, double batterHitShare);

// The shares of the rows against a pitcher of the league player file by
// his season (kept within 1876..2100) and throws letter; a letter other
// than "L" or "R" has the hit share `otherHitShare`.
SplitShares PitcherSeasonShares(int season, std::string_view throws, double otherHitShare);

}  // namespace zephra::ratings
