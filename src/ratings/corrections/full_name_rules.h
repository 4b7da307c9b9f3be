#pragma once

namespace zephra::store {
struct PlayerRecord;
}

// The rules of the full-name table that apply to every player.
namespace zephra::ratings {

// Runs allowed below the earned runs are rebuilt from them by the era's
// runs per game over its earned-run average. An era row without an
// earned-run average leaves them as they were.
void RaiseRunsAllowedToEarned(store::PlayerRecord& player);

// A position with real-season games and no range rating gets one from the
// games: 1 to 3 give 1, up to 5 for 50 or more.
int RangeForGames(int games);
void SetRangesFromGames(store::PlayerRecord& player);

// Replay caught-stealing counts by base short of the total: the count at
// second takes the rest.
void FillCaughtStealingAtSecond(store::PlayerRecord& player);

// More double plays grounded into than real-season at-bats is no count.
void ClearImpossibleDoublePlays(store::PlayerRecord& player);

// A middle infielder with chances there gets a pivot rating of at least 1.
void SetMissingPivot(store::PlayerRecord& player);

// A projection league's batter of 2017 on without runs batted in gets an
// estimate from his hits and extra-base hits, split by his bats letter. An
// era row without a hit rate leaves him as he was.
void EstimateProjectionRunsBattedIn(store::PlayerRecord& player);

}  // namespace zephra::ratings
