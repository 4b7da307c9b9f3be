#pragma once

namespace zephra::teams {

// The league operations' program-wide flags.
struct LeagueOpsState {
  // True while the league synchronisation resets the league and imports its
  // games: the resets then keep the playoff brackets and the players'
  // status counters.
  bool SynchronizeInProgress = false;
  // False makes the draft window's next activation load the free-agent pool
  // again: the draft window's load and close and the tools that delete free
  // agents clear it.
  bool DraftPoolLoaded = false;
};

LeagueOpsState& LeagueOps();

// Puts the league operations' state back to its state at start-up (the
// roster screen's sub-areas reset their own: `RosterScreen()`,
// `ResetCardState`, `ResetDailyState`).
void ResetTeamsState();

}  // namespace zephra::teams
