#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <utility>
#include <vector>

#include "allocation_count.h"
#include "engine/state.h"
#include "game/state.h"
#include "manager/lineups/lineup_builder.h"
#include "manager/lineups/starting_lineups.h"
#include "manager/state.h"
#include "store/basics/random.h"
#include "store/state/state.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::manager {
namespace {

// Both teams loaded and the game set up, before the first pitch.
void SetUpGame(int visitors, int home) {
  engine::ResetEngineState();
  ResetManagerState();
  test::LoadTeamIntoSide(1, visitors);
  test::LoadTeamIntoSide(2, home);
  game::GameState& game = game::Game();
  game.GameInProgress = true;
  game.Lineup.UseDHThisGame = home > 40;
  game.Counts.BattingSpot[1] = 1;
  game.Counts.BattingSpot[2] = 1;
  game.SideManagerType[1] = game::ManagerType::Computer;
  game.SideManagerType[2] = game::ManagerType::Computer;
}

// The first 100 pairings of the demo league's teams, each team meeting
// every other at home and away.
std::vector<std::pair<int, int>> DemoPairings() {
  std::vector<int> teams;
  for (int team = 1; team <= 80; ++team) {
    if (!store::Teams(team).City.Str().empty()) teams.push_back(team);
  }
  std::vector<std::pair<int, int>> pairings;
  for (int visitors : teams) {
    for (int home : teams) {
      if (visitors != home && pairings.size() < 100) pairings.emplace_back(visitors, home);
    }
  }
  return pairings;
}

// Both starting lineups of 100 demo games, set before the first pitch: the
// mean and the worst time of one game's lineups.
void BM_SetGameLineups(benchmark::State& state) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::OpenShippedDemoLeague(folder.Path() / "drive");
  store::SeedRandom(1);
  const std::vector<std::pair<int, int>> pairings = DemoPairings();
  double worst = 0;
  double total = 0;
  long games = 0;
  for (auto _ : state) {
    double elapsed = 0;
    for (const auto& [visitors, home] : pairings) {
      SetUpGame(visitors, home);
      const auto start = std::chrono::steady_clock::now();
      SetGameLineups();
      const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - start;
      elapsed += seconds.count();
      worst = std::max(worst, seconds.count());
      ++games;
    }
    total += elapsed;
    state.SetIterationTime(elapsed);
  }
  state.counters["games"] = static_cast<double>(pairings.size());
  state.counters["mean_ms"] = total / static_cast<double>(games) * 1000;
  state.counters["worst_ms"] = worst * 1000;
  test::ResetProgramState();
}
BENCHMARK(BM_SetGameLineups)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

// One computer lineup built from nothing before the first pitch, with the
// allocations it makes.
void BM_BuildComputerLineup(benchmark::State& state) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::OpenShippedDemoLeague(folder.Path() / "drive");
  store::SeedRandom(1);
  SetUpGame(1, 41);
  SetStartingLineup();
  store::Cursor().CurrentSide = 2;
  SetStartingLineup();
  game::GameCounts& counts = game::Game().Counts;
  long allocations = 0;
  for (auto _ : state) {
    for (int i = 2; i <= game::kLineupSpots; ++i) counts.Fielders(2, i) = 0;
    const long before = bench::AllocationCount();
    BuildComputerLineup();
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(counts.Fielders(2, 2));
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  test::ResetProgramState();
}
BENCHMARK(BM_BuildComputerLineup)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::manager
