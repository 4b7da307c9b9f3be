#pragma once

namespace zephra::store {

// The four calendar dates before the game date into RecentDateMonth and
// RecentDateDay (the game date itself first when the side's team already
// played on it). Only while a game is in progress.
void SetRecentGameDates();

// Each pitcher's estimated pitch count and today's limit on the side
// CurrentSide, from his workload and the pitches he threw on the recent
// dates; then the day's stuff and the fallback counts. Leaves PlayerSlot at
// 101.
void UpdateTeamFatigue();

// A short fallback count for every team pitcher who must rest.
void SetTiredPitcherCounts();

}  // namespace zephra::store
