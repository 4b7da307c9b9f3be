#pragma once

#include <cstdint>

#include "store/records/indexed_array.h"

// The two tables of a player's default usage preferences that depend on how
// he was used as a pitcher.
namespace zephra::manager {

// The first inning he may relieve in ("Until"), by his saves per game
// (saves / (games + 1)) and innings per game; a pitcher with few saves and
// any starts gets 0. Before his share of the season's games is added.
int ReliefFromInning(double saveShare, double inningsPerGame, bool hasStarts);

// "Pinch Hit For When": the inning from which he is pinch-hit for, by score
// situation 1 leading by 3 or more, 2 leading by 1 or 2, 3 tied, 4 trailing.
// From how much he bats per inning pitched, his innings per game, his
// complete games per start and his season.
store::Array1<std::uint8_t, 1, 4> PinchHitForWhen(double plateAppearancesPerInning, double inningsPerGame,
                                                  double completeGameRatio, int season);

}  // namespace zephra::manager
