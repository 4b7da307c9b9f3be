/*
 * Sets one side's fielders and batting order before play: the starting pitcher first, then a saved
 * or computed lineup against the opposing starter. The side is read from the shared store cursor
 * and the results go into the game's counts. When both mounds start empty, the first side handled
 * stops after its pitcher, and the second goes on to a full lineup.
 */
#include "game/run_flags.h"
#include "game/state.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/lineups/lineup_choice.h"
#include "manager/lineups/lineup_completion.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/lineups/saved_lineups.h"
#include "manager/lineups/starter_choice.h"
#include "manager/lineups/starting_lineups.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// The starter takes the mound, bats in spot 10 and, without a designated
// hitter, ninth; he is the first pitcher the side uses.
void SendOutStarter(int side, int starter) {
  game::GameState& game = game::Game();
  game::GameCounts& counts = game.Counts;
  store::PlayerRecord& p = store::Sides().SidePlayers(side, starter);
  int& count = store::FatigueTables().EstimatedPitchCount(side, starter);
  // On a computer-managed side a starter with an estimate under 75 is raised to 75 if both recent
  // counts tested are under 20: 40 becomes 75, 90 stays. `count` is a reference, so the raised
  // figure is kept in the fatigue table.
  if (ComputerManaged(side) && count < 75 && p.RecentPitchCounts[1] < 20 && p.RecentPitchCounts[2] < 20) count = 75;
  counts.Fielders(side, 1) = starter;
  counts.BattingOrder(side, 10) = starter;
  counts.BattingOrderPosition(side, 10) = 1;
  if (!game.Lineup.UseDHThisGame) {
    counts.BattingOrder(side, 9) = starter;
    counts.BattingOrderPosition(side, 9) = 1;
  }
  game.PitchersUsedCount[side] = 1;
  game.PitchersUsed(side, 1) = starter;
}

}  // namespace

void SetStartingLineup() {
  game::GameState& game = game::Game();
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  if (game.ScheduleEntryMode < 1 || game.ScheduleEntryMode > 2 || game.CurrentScheduleGame == 0) {
    game.ScheduleEntryMode = 1;
  }
  if (game::Run().AutoPlayActive && store::League().LeagueRules.UseDailyLineups == 1) {
    ApplyActualLineupForDate();
    // The actual lineup stands only if it put a pitcher on the mound; otherwise the usual choice
    // follows.
    if (game.Counts.Fielders(side, 1) > 0) return;
  }
  cursor.CurrentTeam = store::Sides().SideTeam[side];
  const int starter = ChooseStartingPitcher(side);
  if (starter > 0) SendOutStarter(side, starter);
  // The saved lineup is chosen against the opposing pitcher, so an empty mound there ends the work
  // here.
  if (game.Counts.Fielders(OppositeSide(side), 1) <= 0) return;
  CheckAllSavedLineups();
  Lineups().SavedLineupNumber = ChooseSavedLineup(side, 0, 0);
  if (game::Run().NewsRefreshed) return;
  ApplySavedLineup();
  BuildComputerLineup();
  CompleteLineup();
}

void SetStartingLineup(int team, int side) {
  // The lineup's steps read the team and side from the cursor.
  const store::TeamSideScope working(team, side);
  SetStartingLineup();
}

void SetGameLineups() {
  store::Cursors& cursor = store::Cursor();
  const int kept = cursor.CurrentSide;
  for (int side : {1, 2}) {
    cursor.CurrentSide = side;
    SetStartingLineup();
  }
  // The repair waits for a second loop because only then have both starters been chosen.
  for (int side : {1, 2}) {
    cursor.CurrentSide = side;
    FixLineup();
  }
  cursor.CurrentSide = kept;
}

}  // namespace zephra::manager
