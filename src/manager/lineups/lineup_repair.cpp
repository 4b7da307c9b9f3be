#include "game/run_flags.h"
#include "game/state.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/lineups/lineup_choice.h"
#include "manager/lineups/lineup_completion.h"
#include "manager/lineups/lineup_facts.h"
#include "manager/lineups/saved_lineups.h"
#include "manager/state.h"
#include "store/state/state.h"

namespace zephra::manager {

namespace {

// Every spot 1..`last` has a player and a position, every position
// 1..`last` a fielder, and, when asked, no two of spots 1..9 share a position.
bool LineupComplete(int side, int last, bool distinctPositions) {
  const game::GameCounts& counts = game::Game().Counts;
  for (int k = 1; k <= last; ++k) {
    if (counts.BattingOrder(side, k) == 0 || counts.BattingOrderPosition(side, k) == 0 ||
        counts.Fielders(side, k) == 0) {
      return false;
    }
  }
  if (!distinctPositions) return true;
  for (int a = 1; a <= 9; ++a) {
    for (int b = a + 1; b <= 9; ++b) {
      const int position = counts.BattingOrderPosition(side, a);
      if (position != 0 && position == counts.BattingOrderPosition(side, b)) return false;
    }
  }
  return true;
}

// Keeps the pitcher's spots and position only.
void ClearAllButPitcher(int side) {
  game::GameCounts& counts = game::Game().Counts;
  for (int p = 2; p <= 9; ++p) counts.Fielders(side, p) = 0;
  for (int spot = 1; spot <= game::kLineupSpots; ++spot) {
    if (counts.BattingOrderPosition(side, spot) == 1) continue;
    counts.BattingOrder(side, spot) = 0;
    counts.BattingOrderPosition(side, spot) = 0;
  }
}

}  // namespace

void FixLineup() {
  game::GameState& game = game::Game();
  LineupTables& tables = Lineups();
  store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  cursor.CurrentTeam = store::Sides().SideTeam[side];
  const int last = game.Lineup.UseDHThisGame ? 10 : 9;
  bool& ready = game.Lineup.LineupReady[side];
  ready = LineupComplete(side, last, true);
  bool ownLineup = false;
  ForEachLineupAgainstStarter(side, [&](int n) {
    tables.SavedLineupNumber = n;
    CheckSavedLineup();
    ownLineup = ownLineup || tables.SavedLineupUsable;
  });
  if (ownLineup) {
    ready = false;
    ClearAllButPitcher(side);
  }
  if (ready) return;

  CheckAllSavedLineups();
  tables.SavedLineupNumber = ChooseSavedLineup(side, 6, 1);
  game.Lineup.LineupSpotCount[side] = last;
  if (!game.GameInProgress) {
    const int other = OppositeSide(side);
    ClearSideLineup(side);
    ClearSideLineup(other);
  }
  ApplySavedLineup();
  ready = LineupComplete(side, 9, false);
  if (ready) return;
  BuildComputerLineup();
  CompleteLineup();
}

void ClearLineupExceptPitcher() {
  game::GameState& game = game::Game();
  game::GameCounts& counts = game.Counts;
  const int side = store::Cursor().CurrentSide;
  if (game.GameInProgress || game::Run().AutoPlayActive) store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
  const int last = game.Lineup.UseDHThisGame ? 9 : 8;
  for (int spot = 1; spot <= last; ++spot) {
    if (counts.BattingOrderPosition(side, spot) == 1) continue;
    counts.BattingOrder(side, spot) = 0;
    counts.BattingOrderPosition(side, spot) = 0;
  }
  for (int position = 2; position <= last; ++position) counts.Fielders(side, position) = 0;
  for (int spot = 1; spot <= last; ++spot) {
    const int position = counts.BattingOrderPosition(side, spot);
    if (position >= 1 && position <= game::kLineupSpots) counts.Fielders(side, position) = counts.BattingOrder(side, spot);
  }
}

}  // namespace zephra::manager
