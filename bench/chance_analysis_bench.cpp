#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/outcome/find_pitch_result.h"
#include "game/state.h"
#include "gamescreen/analysis/outcome_analysis.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "store/league/league_tables.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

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

// The game screen's outcome analysis box on each refresh: with the count
// changing every time (the model runs) or with nothing changed (the box
// only writes its rows again). "analyses" counts the model's runs.
void OutcomeBox(benchmark::State& state, bool changing) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::StartDemoGame(folder.Path() / "drive");
  gamescreen::ResetScreenState();
  gamescreen::ScreenServiceTable().AnalyseChances = FindPitchResult;
  store::League().LeagueRules.ShowOutcomeBox = 1;
  game::GameState& g = game::Game();
  g.GameUnderWay = true;
  long allocations = 0;
  int pitch = 0;
  for (auto _ : state) {
    if (changing) g.Counts.Balls = ++pitch % 4;
    const long before = bench::AllocationCount();
    gamescreen::DisplayOutcomeAnalysis();
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  state.counters["analyses"] = static_cast<double>(gamescreen::AnalysisBox().Runs);
  gamescreen::ScreenServiceTable().AnalyseChances = [] {};
  test::ResetProgramState();
}
void BM_OutcomeBoxAfterEachPitch(benchmark::State& state) { OutcomeBox(state, true); }
void BM_OutcomeBoxOnRefreshesThatChangeNothing(benchmark::State& state) { OutcomeBox(state, false); }
BENCHMARK(BM_OutcomeBoxAfterEachPitch)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OutcomeBoxOnRefreshesThatChangeNothing)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::engine
