#pragma once

#include <string>

// The player's places among the opening screen's leaders, for the card's
// `LeagueRankLabel`.
namespace zephra::teams {

// "HR-3rd   RBI-5th   ": each leader list where `player` stands in the top
// 50, counting only the players of `team`'s league unless `allLeagues`. The
// ranks come from arrays rebuilt only when the leader tables change.
std::string LeagueRankText(int player, int team, bool allLeagues);

// How often the rank arrays were rebuilt, for tests of the cache.
int RankRebuilds();

// Forgets the rank arrays (a league switch, a test).
void ResetRankArrays();

}  // namespace zephra::teams
