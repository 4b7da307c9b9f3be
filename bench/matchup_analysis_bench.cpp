#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/outcome/find_pitch_result.h"
#include "game/services.h"
#include "game/state.h"
#include "reports/analysis/matchup_grids.h"
#include "reports/analysis/matchup_measure.h"
#include "reports/analysis/matchup_state.h"
#include "store/state/sides.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::reports {
namespace {

// Each side's empty roster slots filled with copies of its players, so the
// grids hold about a hundred rows a side.
void FillRosters() {
  store::LoadedSides& s = store::Sides();
  for (int side = 1; side <= 2; ++side) {
    int copied = 1;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      if (store::IsTeamPlayer(side, slot)) continue;
      while (!store::IsTeamPlayer(side, copied)) ++copied;
      s.SidePlayers(side, slot) = s.SidePlayers(side, copied);
      s.SidePlayers2(side, slot) = s.SidePlayers2(side, copied);
      s.SidePlayers3(side, slot) = s.SidePlayers3(side, copied);
      ++copied;
    }
  }
}

// The matchup window's redraw of both sides' four grids in a demo game
// (display type changed, lists kept), every batter against the current
// pitcher and every pitcher against a chosen batter; with `full` rosters
// of 100 a side. "rows" counts the rows drawn.
void MatchupGrids(benchmark::State& state, bool full) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::StartDemoGame(folder.Path() / "drive");
  if (full) FillRosters();
  game::Services().FindPitchResult = engine::FindPitchResult;
  MatchupAnalysis& m = Matchup();
  ActivateMatchup(m, true);
  ChooseOpposingBatter(m, 0, 0);
  ChooseOpposingBatter(m, 1, 0);
  int type = 0;
  long rows = 0;
  for (auto _ : state) {
    type = 1 - type;
    ChangeDisplayType(m, type);
    for (const MatchupFrame& f : m.Frames) rows += f.BatterGrid.Rows() + f.PitcherGrid.Rows() - 4;
  }
  state.counters["rows"] = benchmark::Counter(static_cast<double>(rows), benchmark::Counter::kAvgIterations);
  game::Services().FindPitchResult = [] {};
  test::ResetProgramState();
}
void BM_MatchupGridsOfADemoGame(benchmark::State& state) { MatchupGrids(state, false); }
void BM_MatchupGridsOfFullRosters(benchmark::State& state) { MatchupGrids(state, true); }
BENCHMARK(BM_MatchupGridsOfADemoGame)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_MatchupGridsOfFullRosters)->Unit(benchmark::kMillisecond);

// One row's measurement: the model's run with the analysis set and put back.
void BM_MatchupMeasurementOfOneRow(benchmark::State& state) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::StartDemoGame(folder.Path() / "drive");
  game::Services().FindPitchResult = engine::FindPitchResult;
  const game::GameCounts& c = game::Game().Counts;
  const int pitcher = c.Fielders(2, 1);
  long allocations = 0;
  int spot = 0;
  for (auto _ : state) {
    const int batter = c.BattingOrder(1, spot++ % 9 + 1);
    const long before = bench::AllocationCount();
    benchmark::DoNotOptimize(MeasureMatchup(true, 1, batter, 2, pitcher).HitChance);
    allocations += bench::AllocationCount() - before;
  }
  state.counters["allocations"] = static_cast<double>(allocations);
  game::Services().FindPitchResult = [] {};
  test::ResetProgramState();
}
BENCHMARK(BM_MatchupMeasurementOfOneRow)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::reports
