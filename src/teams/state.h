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

  // The draft in progress: the team on the clock (0 none), the round and
  // pick position of the pick being made, the pool player chosen (0 none),
  // the computer general manager's suggestion (0 none) and the pause that
  // stops the next round-by-round run at the team on the clock.
  int DraftTeam = 0;
  int DraftRoundCursor = 0;
  int DraftPickCursor = 0;
  int SelectedPlayerSlot = 0;
  int SuggestedPlayer = 0;
  bool StopAfterThis = false;
  // True keeps the draft window from redrawing the pool between computer
  // picks; a human general manager's turn clears it.
  bool DraftDisplaySuppress = false;
};

LeagueOpsState& LeagueOps();

// Puts the league operations' state back to its state at start-up (the
// roster screen's sub-areas reset their own: `RosterScreen()`,
// `ResetCardState`, `ResetDailyState`).
void ResetTeamsState();

}  // namespace zephra::teams
