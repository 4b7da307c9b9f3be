#include <benchmark/benchmark.h>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"
#include "teams/roster/lineup_card.h"
#include "teams/roster/roster_state.h"
#include "teams/roster_views/roster_grid.h"

namespace zephra::teams {
namespace {

// The demo league's team 1 on the roster screen, its lineup set.
void OpenDemoRoster(const test::TempFolder& folder) {
  test::ResetProgramState();
  narration::LoadNameTables();
  test::OpenShippedDemoLeague(folder.Path() / "drive");
  test::LoadSideWithLineup(1, 1);
  game::Game().GameInProgress = false;
  store::Cursor().CurrentSide = 1;
  store::Cursor().CurrentTeam = 1;
  RosterScreen().WindowVisible = true;
}

// The roster grid's Info view and the lineup card of a demo team, both
// filled from its 100 roster slots.
void BM_RosterGridAndCard(benchmark::State& state) {
  test::TempFolder folder;
  OpenDemoRoster(folder);
  RosterScreen().CurrentTab = 8;
  for (auto _ : state) {
    FillRosterGrid();
    benchmark::DoNotOptimize(DisplayLineupCard());
  }
  state.counters["rows"] = static_cast<double>(RosterScreen().Grid.Rows.size());
  test::ResetProgramState();
}
BENCHMARK(BM_RosterGridAndCard)->Unit(benchmark::kMillisecond);

// One player's row refilled after a change to him, on the Batters view.
void BM_RosterRowRefresh(benchmark::State& state) {
  test::TempFolder folder;
  OpenDemoRoster(folder);
  RosterScreen().CurrentTab = 0;
  FillRosterGrid();
  const int slot = RosterScreen().ListSlotMap.at(0);
  for (auto _ : state) {
    benchmark::DoNotOptimize(RefreshRosterRow(slot));
    benchmark::DoNotOptimize(DisplayLineupCard());
  }
  test::ResetProgramState();
}
BENCHMARK(BM_RosterRowRefresh)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::teams
