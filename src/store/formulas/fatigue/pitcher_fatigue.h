#pragma once

namespace zephra::store {

// What the fatigue reads of the run and the game above the store; the
// caller gathers it (loading::UpdateTeamFatigue).
struct FatigueFacts {
  // The news was just refreshed or a box score is on screen: nothing changes.
  bool Frozen = false;
  bool AutoPlayActive = false;
  // The game of the day the run took, when it is not autoplaying.
  int GameOfDayScratch = 0;
  // The players' recent pitch counts stand as the league keeps them: a team
  // loaded outside a game has no game date, and the recent dates are only
  // what the last game or screen left.
  bool KeepRecentPitchCounts = false;
  // Pitches per batter faced of a side's slot, all hands together.
  double (*PitchesPerBatter)(int side, int slot) = [](int, int) { return 0.0; };
};

// The four calendar dates before the game date into RecentDateMonth and
// RecentDateDay (the game date itself first when the team of side `side`
// already played on it). Only while a game is in progress.
void SetRecentGameDates(int side);

// Each pitcher's estimated pitch count and today's limit on the side
// CurrentSide, from his workload and the pitches he threw on the recent
// dates; then the day's stuff and the fallback counts. Leaves PlayerSlot at
// 101.
void UpdateTeamFatigue(const FatigueFacts& facts);

// A short fallback count for every team pitcher who must rest.
void SetTiredPitcherCounts(const FatigueFacts& facts);

}  // namespace zephra::store
