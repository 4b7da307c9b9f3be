#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/start/initialize_game.h"
#include "engine/step/steal_chances.h"
#include "game/state.h"
#include "manager/lineups/starting_lineups.h"
#include "store/basics/random.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::engine {
namespace {

// The steal chances worked out before a pitch with runners on first and
// third, in a game of two demo teams set up as autoplay does. Counts the
// allocations of the calls.
void BM_StealChancesFirstAndThird(benchmark::State& state) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::SetUpDemoGame(folder.Path() / "drive", 1, 41, game::ManagerType::Computer);
  store::SeedRandom(1);
  game::GameState& g = game::Game();
  InitializeGame();
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
  manager::SetGameLineups();
  game::GameCounts& c = g.Counts;
  c.CurrentPitcher = c.Fielders(c.FieldingSide, 1);
  c.RunnerOnBase[1] = c.BattingOrder(c.BattingSide, 1);
  c.RunnerOnBase[3] = c.BattingOrder(c.BattingSide, 2);
  c.BaseSituation = game::BaseState::FirstThird;
  const long before = bench::AllocationCount();
  for (auto _ : state) {
    CalcStealChances();
    benchmark::DoNotOptimize(g.Records.BasePercent);
  }
  state.counters["allocations"] = static_cast<double>(bench::AllocationCount() - before);
  test::ResetProgramState();
}
BENCHMARK(BM_StealChancesFirstAndThird);

}  // namespace
}  // namespace zephra::engine
