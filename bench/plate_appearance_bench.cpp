#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/outcome/find_pitch_result.h"
#include "game/state.h"
#include "store/basics/random.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::engine {
namespace {

// Deciding 20,000 plate appearances in at-bat mode between two demo sides,
// the batters of the order in turn: the whole outcome model with its draw
// and the placement of the balls in play.
void BM_Decide20000PlateAppearances(benchmark::State& state) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::StartDemoGame(folder.Path() / "drive");
  game::GameState& g = game::Game();
  store::SeedRandom(1);
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench::AllocationCount();
    for (int pa = 0; pa < 20000; ++pa) {
      g.Counts.BattingSpot[1] = pa % 9 + 1;
      FindPitchResult();
    }
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(g.Play.Result);
  }
  state.counters["PA/s"] = benchmark::Counter(20000.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocations"] = static_cast<double>(allocations);
  test::ResetProgramState();
}
BENCHMARK(BM_Decide20000PlateAppearances)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::engine
