/*
 * Runs the draft pick by pick over the shared `LeagueOps` state: the team on the clock, the round
 * and position of its cell, and the selected pool player. `DraftPlayer` places the user's choice
 * and in a round-by-round draft hands on to `ContinueDraft`, which picks for computer teams until
 * a human team's turn or a reason to stop. The search for an open pick starts at round 1 each
 * time, so the draft moves on only because `PutPlayerOnTeam` has recorded the last pick.
 */
#include "teams/draft/draft_progress.h"

#include <algorithm>
#include <string>

#include "platform/dialogs.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "teams/draft/computer_pick/computer_pick.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/draft/draft_view.h"
#include "teams/state.h"

namespace zephra::teams {

namespace {

constexpr int kRoundByRound = 2;  // the draft mode of a draft in pick order
enum PauseCode { kAfterEachPick = 1, kAfterEachRound = 2 };
enum GMKindCode { kHumanGM = 0, kComputerGM = 1 };

constexpr int kPickPositions = 240;

int Rounds() { return std::min<int>(store::League().DraftLog.Rounds, 40); }

bool IsOpenPick(int round, int position) {
  return store::League().DraftLog.DraftOrder(round, position) != 0 &&
         store::League().DraftPrefs.DraftPicks(round, position) == 0;
}

// The first open pick in round order, then position order, on the clock;
// a round passed without one shows in the pick label.
void FindNextOpenPick() {
  LeagueOpsState& ops = LeagueOps();
  // Stays 0 when no pick is open, which `ContinueDraft` takes as the end of the draft; the cursors
  // then keep their last values.
  ops.DraftTeam = 0;
  for (int round = 1; round <= Rounds(); ++round) {
    for (int position = 1; position <= kPickPositions; ++position) {
      if (!IsOpenPick(round, position)) continue;
      ops.DraftTeam = store::League().DraftLog.DraftOrder(round, position);
      ops.DraftRoundCursor = round;
      ops.DraftPickCursor = position;
      return;
    }
    CurrentDraftView().ShowPickLabel("Round:" + std::to_string(round));
  }
}

bool RoundHasLaterOpenPick(int round, int position) {
  for (int later = position + 1; later <= kPickPositions; ++later) {
    if (IsOpenPick(round, later)) return true;
  }
  return false;
}

bool PauseAfterPick() {
  const LeagueOpsState& ops = LeagueOps();
  switch (store::League().DraftLog.PauseMode) {
    case kAfterEachPick:
      return true;
    case kAfterEachRound:
      // The cursors must still point at the pick just made, so this has to run before the next
      // search.
      return !RoundHasLaterOpenPick(ops.DraftRoundCursor, ops.DraftPickCursor);
    default:  // "After Draft"
      return false;
  }
}

void ReloadPool() {
  LoadAgents();
  DisplayAgents();
}

}  // namespace

void DraftPlayer() {
  LeagueOpsState& ops = LeagueOps();
  if (ops.DraftTeam == 0) {
    platform::Tell("You must specify a team!");
    return;
  }
  if (ops.SelectedPlayerSlot == 0) {
    platform::Tell("You must specify a player!");
    return;
  }
  const bool roundByRound = store::League().DraftLog.DraftMode == kRoundByRound;
  const int player = ops.SelectedPlayerSlot;
  // On failure the selection and the button stay as they are, so the user can choose again.
  if (!PutPlayerOnTeam(roundByRound)) return;
  DraftView& view = CurrentDraftView();
  if (roundByRound) view.EnableDraftPlayer(false);
  view.HidePoolPlayer(player);
  view.RefreshPool();
  ops.SelectedPlayerSlot = 0;
  if (roundByRound) ContinueDraft();
}

void ContinueDraft() {
  LeagueOpsState& ops = LeagueOps();
  DraftView& view = CurrentDraftView();
  ops.StopAfterThis = false;
  while (true) {
    FindNextOpenPick();
    view.ShowPickLabel("Round:" + std::to_string(ops.DraftRoundCursor));
    view.ShowTeamOnClock(ops.DraftTeam);
    // Tested only after the next team is shown, so a paused draft already has it on the clock. A
    // pause after the very last pick therefore returns without the completion message, which the
    // next call gives.
    if (ops.StopAfterThis) return;
    if (ops.DraftTeam == 0) {
      const std::string done = "Round-By-Round Draft Is Complete (" + std::to_string(Rounds()) + " Rounds)!";
      platform::Tell(done);
      ReloadPool();
      return;
    }
    const int kind = store::League().DraftLog.GMKind[ops.DraftTeam];
    if (kind == kHumanGM) {
      ops.DraftDisplaySuppress = false;
      ReloadPool();
      view.RefreshPool();
      view.EnableDraftPlayer(true);
      return;
    }
    if (kind != kComputerGM) return;

    view.EnableDraftPlayer(false);
    ops.SelectedPlayerSlot = ComputerSuggestPlayer();
    if (ops.SelectedPlayerSlot == 0) {
      platform::Tell("There are no more available free agents!", "");
      return;
    }
    // A full roster must end the run: the pick is still open, and another pass would come back to
    // the same team.
    if (!PutPlayerOnTeam(true)) return;
    // The team loader resets the team's manager settings once for its new players.
    store::Managers(ops.DraftTeam).ResetRequest = 1;
    store::WriteManagerRecord(ops.DraftTeam);
    ops.StopAfterThis = PauseAfterPick();
  }
}

}  // namespace zephra::teams
