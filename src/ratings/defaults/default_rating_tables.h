#pragma once

#include <cstdint>

#include "store/records/indexed_array.h"

namespace zephra::ratings {

// Which player `DefaultRatingsForPlayer` rates: the loaded roster player at
// (`CurrentSide`, `PlayerSlot`) or element `PlayerSlot` of `LeaguePlayers`.
// Any other mode leaves the player unchanged.
enum class RatingRunMode { None, Player, Data };

// The state the default-rating steps share with their callers.
struct DefaultRatingTables {
  RatingRunMode RunMode = RatingRunMode::None;
  // By position 1..9: games and putouts plus assists of the qualifying
  // players, and the league's chances per game (0 = nobody qualified).
  store::Array1<std::int32_t, 1, 9> RangeGameTotals;
  store::Array1<std::int32_t, 1, 9> RangeChanceTotals;
  store::Array1<double, 1, 9> LeagueRangeFactor;
  // While set, a player's range counts chances per inning instead of per game.
  bool RangePerInningFlag = false;
};

DefaultRatingTables& DefaultRatings();

}  // namespace zephra::ratings
