/*
 * Times rebuilding the pinch hitter window as the key pitcher changes. The outcome model is
 * plugged into the game services first, since the projections run through those hooks, and the
 * bullpen list is taken once before the timing. The loop then builds the grids for each reliever
 * in that list, and the pass counter shows how much projecting each rebuild cost.
 */
#include <benchmark/benchmark.h>

#include "engine/outcome/find_pitch_result.h"
#include "engine/outcome/adjustments/matchup_projection.h"
#include "game/services.h"
#include "game/state.h"
#include "manager/dialogs/matchup_projection.h"
#include "manager/dialogs/pinch_hitter_rows.h"
#include "store/league/league_tables.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::manager::dialogs {
namespace {

// The visitors' bench of a demo game projected against the home pitcher and
// then against each of his relievers once, as clicks down the window's
// bullpen list do. `keptPasses`: projections of earlier rounds still hold.
void PinchHitters(benchmark::State& state, bool keptPasses) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::StartDemoGame(folder.Path() / "drive");
  // A copy, taken before the two hooks are replaced, so the services can be put back at the end.
  const game::GameServices kept = game::Services();
  game::Services().FindPitchResult = engine::FindPitchResult;
  game::Services().CalcMatchupProjection = engine::CalcMatchupProjection;
  store::League().LeagueRules.GameScreenOption = 1;
  // Both variants start with no projections held, so the first round always has to work them out.
  ForgetMatchups();
  const std::vector<ReliefLine> bullpen = PinchHitBullpen(2);
  const long passesBefore = MatchupPassCount();
  long rebuilds = 0;
  for (auto _ : state) {
    for (const ReliefLine& reliever : bullpen) {
      // Dropping the projections before every rebuild makes each one pay in full; without this,
      // later rounds can reuse those of the first.
      if (!keptPasses) ForgetMatchups();
      const auto grids = DisplayPinchHitters(1, reliever.Slot, false, 0);
      benchmark::DoNotOptimize(grids[2].Rows.size());
      ++rebuilds;
    }
  }
  state.counters["keyPitchers"] = static_cast<double>(bullpen.size());
  // An average over all rounds, so with kept projections it falls as the benchmark runs more
  // rounds.
  state.counters["passes/rebuild"] = static_cast<double>(MatchupPassCount() - passesBefore) / rebuilds;
  game::Services() = kept;
  test::ResetProgramState();
}
void BM_DisplayPinchHittersEachRelieverOnce(benchmark::State& state) { PinchHitters(state, false); }
void BM_DisplayPinchHittersEachRelieverOnceKept(benchmark::State& state) { PinchHitters(state, true); }
BENCHMARK(BM_DisplayPinchHittersEachRelieverOnce)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DisplayPinchHittersEachRelieverOnceKept)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::manager::dialogs
