#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "store/state/state.h"
#include "support/demo_league_tree.h"
#include "support/files/temp_folder.h"

namespace zephra::generator {
namespace {

// Building the thirty-team demo league (its parks, 900 players rated by the
// default-rating steps, 2,430 scheduled games) into a fresh temporary
// folder: the setup a season benchmark does before its timing starts.
void BM_BuildThirtyTeamLeague(benchmark::State& state) {
  const test::TempFolder folder;
  int run = 0;
  for (auto _ : state) {
    const std::filesystem::path root = folder / ("run" + std::to_string(++run));
    benchmark::DoNotOptimize(test::BuildThirtyTeamLeagueTree(root));
    state.PauseTiming();
    std::filesystem::remove_all(root);
    state.ResumeTiming();
  }
  store::ResetStoreState();
}
BENCHMARK(BM_BuildThirtyTeamLeague)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::generator
