#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/outcome/find_pitch_result.h"
#include "game/state.h"
#include "support/demo_league.h"
#include "support/store_test.h"
#include "support/temp_folder.h"

namespace zephra::engine {
namespace {

// One chance analysis of a demo batter against a demo pitcher, as the
// matchup displays ask for it: the whole chance table with every modifier.
void BM_ChanceAnalysisOfTwoDemoSides(benchmark::State& state) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::StartDemoGame(folder.Path() / "drive");
  game::GameState& g = game::Game();
  g.ChanceAnalysisOnly = true;
  g.AnalysisBattingSide = 1;
  g.AnalysisFieldingSide = 2;
  g.AnalysisPitcherSlot = g.Counts.Fielders(2, 1);
  int spot = 0;
  long allocations = 0;
  for (auto _ : state) {
    g.AnalysisBatterSlot = g.Counts.BattingOrder(1, spot % 9 + 1);
    ++spot;
    const long before = bench::AllocationCount();
    FindPitchResult();
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(g.Outcome.AnalysisChances.HitChance);
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  test::ResetProgramState();
}
BENCHMARK(BM_ChanceAnalysisOfTwoDemoSides)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::engine
