#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "game/state.h"
#include "manager/bench_availability.h"
#include "manager/roster_counts.h"
#include "store/basics/random.h"
#include "store/state/state.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::manager {
namespace {

// The bench tables of both sides of a demo game in the 7th inning, rebuilt
// as before every substitution, and the roster survey of both sides.
void BM_BenchAndRosterCounts(benchmark::State& state) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::StartDemoGame(folder.Path() / "drive");
  game::Game().GameUnderWay = true;
  game::Game().Counts.Inning = 7;
  store::SeedRandom(1);
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench::AllocationCount();
    for (int side = 1; side <= 2; ++side) {
      store::Cursor().CurrentSide = side;
      CountRosterByGroup();
      BuildBenchAvailability();
    }
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(Bench().PinchHitterCount);
  }
  state.counters["sides/s"] = benchmark::Counter(2.0 * static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["allocations"] = static_cast<double>(allocations);
  test::ResetProgramState();
}
BENCHMARK(BM_BenchAndRosterCounts)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::manager
