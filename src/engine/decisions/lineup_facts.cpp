/*
 * Answers questions about who manages a side and where its lineup has holes, and finds runners who
 * have left the game. A replacement goes base by base: the work cursor moves to the batting side,
 * the shared pinch-run tables are filled, and only then is the pinch-run manager called.
 */
#include "engine/decisions/lineup_facts.h"

#include <string_view>

#include "engine/injuries/injured_player.h"
#include "game/game_view.h"
#include "game/state.h"
#include "manager/pinch_run/pinch_run.h"
#include "store/state/cursors.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

constexpr int kDesignatedHitter = 10;

}  // namespace

bool HumanSubsOnly() { return store::Setup().HumanSubsOnly != 0; }

bool ComputerSide(int side) {
  // The range test comes first, so a side outside 1..2 answers false without indexing the manager
  // table.
  return side >= 1 && side <= 2 && game::Game().SideManagerType[side] == game::ManagerType::Computer;
}

bool ComputerBatting() {
  const game::GameState& g = game::Game();
  return ComputerSide(g.Counts.BattingSide) || g.Turns.BattingManagerType == game::ManagerType::Computer;
}

void WorkOnSide(int side) {
  store::Cursor().CurrentSide = side;
  store::Cursor().CurrentTeam = store::Sides().SideTeam[side];
}

int HighestEmptyPosition(int side) {
  const game::GameCounts& c = game::Game().Counts;
  // Counting down makes the higher position win: with 4 and 9 both empty the result is 9.
  for (int position = 9; position >= 1; --position) {
    if (c.Fielders(side, position) == 0) return position;
  }
  return 0;
}

bool InningSettingAllows(int setting, int inning, int scheduled) {
  if (setting == 0) return false;
  if (setting == 1) return inning >= scheduled;
  // Setting 3 in a nine-inning game allows innings from 9 - 2 = 7 on.
  if (setting >= 2 && setting <= 7) return inning >= scheduled - (setting - 1);
  return true;
}

void PlaceSpotPlayersInField(int side) {
  game::GameCounts& c = game::Game().Counts;
  store::LoadedSides& sides = store::Sides();
  for (int spot = 1; spot <= 9; ++spot) {
    const int position = c.BattingOrderPosition(side, spot);
    if (position >= 1 && position <= kDesignatedHitter) c.Fielders(side, position) = c.BattingOrder(side, spot);
    // Here the index stands for a field position, no longer a batting spot.
    const int fielder = c.Fielders(side, spot);
    if (fielder >= 1 && fielder <= store::kRosterSlots) sides.SidePlayers(side, fielder).Fielding(spot, 3).G = 1;
  }
  // Read after the loop, since any of the nine spots may have placed the hitter.
  const int hitter = c.Fielders(side, kDesignatedHitter);
  if (hitter >= 1 && hitter <= store::kRosterSlots) sides.SidePlayers2(side, hitter).DHGames[3] = 1;
}

void ReplaceRunnerWhoLeft(int base) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  const int side = c.BattingSide;
  const int runner = c.RunnerOnBase[base];
  WorkOnSide(side);
  c.CurrentRunnerBase = base;
  manager::PinchRunTables& run = manager::PinchRun();
  run.ForcedPinchRun = true;
  run.PinchRunTarget = runner;
  run.VacantPosition = HighestEmptyPosition(side);
  const int spot = BattingSpotOf(side, runner);
  // A runner no longer in the batting order falls back to the spot kept in the lineup state.
  run.PinchRunnerSpot = spot != 0 ? spot : g.Lineup.PinchRunnerSpot;
  manager::ManagePinchRunning();
  if (!g.PlayWithoutScreen) game::CurrentGameView().DisplayBatterBox();
}

void ReplaceRunnersWhoLeft() {
  const game::GameCounts& c = game::Game().Counts;
  for (int base = 1; base <= 3; ++base) {
    const int runner = c.RunnerOnBase[base];
    // The slot range test keeps an empty base from being looked up.
    if (runner >= 1 && runner <= store::kRosterSlots && store::Sides().UsedInGame(c.BattingSide, runner) == 1) {
      ReplaceRunnerWhoLeft(base);
    }
  }
}

}  // namespace zephra::engine
