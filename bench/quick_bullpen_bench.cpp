#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/outcome/find_pitch_result.h"
#include "engine/outcome/adjustments/matchup_projection.h"
#include "game/services.h"
#include "game/state.h"
#include "manager/dialogs/bullpen_rows.h"
#include "manager/dialogs/matchup_projection.h"
#include "store/league/league_tables.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::manager::dialogs {
namespace {

// A demo game whose analysis passes run the outcome model; gives back the
// services it found.
game::GameServices StartDemoGameWithAnalysis(const test::TempFolder& folder) {
  test::ResetProgramState();
  test::StartDemoGame(folder.Path() / "drive");
  const game::GameServices kept = game::Services();
  game::Services().FindPitchResult = engine::FindPitchResult;
  game::Services().CalcMatchupProjection = engine::CalcMatchupProjection;
  return kept;
}

// The home bullpen of a demo game rebuilt with the key batter moved through
// the visitors' nine spots, as clicks on their lineup do. `keptPasses`: the
// projections of earlier rebuilds still hold (the game has not moved).
void Bullpen(benchmark::State& state, bool keptPasses) {
  test::TempFolder folder;
  const game::GameServices kept = StartDemoGameWithAnalysis(folder);
  store::League().LeagueRules.GameScreenOption = 1;
  game::GameState& g = game::Game();
  ForgetMatchups();
  const long passesBefore = MatchupPassCount();
  long rebuilds = 0;
  for (auto _ : state) {
    for (int spot = 1; spot <= 9; ++spot) {
      if (!keptPasses) ForgetMatchups();
      const BullpenGrids grids = DisplayBullpen(2, g.Counts.BattingOrder(1, spot), false, 0);
      benchmark::DoNotOptimize(grids.Rows[2].size());
      ++rebuilds;
    }
  }
  state.counters["passes/rebuild"] = static_cast<double>(MatchupPassCount() - passesBefore) / rebuilds;
  game::Services() = kept;
  test::ResetProgramState();
}
void BM_QuickBullpenKeyBatterThroughNineSpots(benchmark::State& state) { Bullpen(state, false); }
void BM_QuickBullpenKeyBatterThroughNineSpotsKept(benchmark::State& state) { Bullpen(state, true); }
BENCHMARK(BM_QuickBullpenKeyBatterThroughNineSpots)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_QuickBullpenKeyBatterThroughNineSpotsKept)->Unit(benchmark::kMillisecond);

// One analysis pass of a reliever against a batter: it allocates nothing.
void BM_QuickBullpenAnalysisPass(benchmark::State& state) {
  test::TempFolder folder;
  const game::GameServices kept = StartDemoGameWithAnalysis(folder);
  const game::GameCounts& c = game::Game().Counts;
  long allocations = 0;
  int spot = 0;
  for (auto _ : state) {
    ForgetMatchups();
    const long before = bench::AllocationCount();
    const Matchup& m = ProjectedMatchup(2, c.Fielders(2, 1), c.BattingOrder(1, spot++ % 9 + 1));
    allocations += bench::AllocationCount() - before;
    benchmark::DoNotOptimize(m.RunChance);
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  game::Services() = kept;
  test::ResetProgramState();
}
BENCHMARK(BM_QuickBullpenAnalysisPass)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::manager::dialogs
