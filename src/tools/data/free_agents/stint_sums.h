#pragma once

#include "store/records/players/player_record.h"

// A pool free agent's season as the sum of his stints (stat set 1).
namespace zephra::tools::data {

// Fielding games at a position reach this only by double counting.
inline constexpr int kMostPositionGames = 170;

// The counters the pool sums, zeroed: the split lines as batter and
// against him, the extra line's games and counters, the pitching line, the
// fielding lines with innings by position, passed balls.
void ZeroStintCounters(store::PlayerRecord& p);

// Adds one stint's counters; at a position whose games would reach
// kMostPositionGames that position's counters are left out. The season
// totals lines become the sums of the split lines.
void AddStintCounters(store::PlayerRecord& into, const store::PlayerRecord& stint);

// The creation tool's stint: the split lines, the extra line's games,
// runs, steals, caught stealing and double plays, the pitching line but its
// save opportunities, holds, the counter after them and pickoffs, and the
// fielding lines' games, putouts, assists, errors, double plays and starts.
void AddCreationCounters(store::PlayerRecord& into, const store::PlayerRecord& stint);

// The season totals lines as batter and against him: the sums of the split lines.
void TotalsFromSplits(store::PlayerRecord& p);


}  // namespace zephra::tools::data
