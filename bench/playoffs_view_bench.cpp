#include <benchmark/benchmark.h>

#include "shell/snapshot/panel_model.h"
#include "shell/snapshot/games/playoff_grids.h"
#include "shell/snapshot/games/playoffs_view.h"
#include "snapshot_season.h"

namespace zephra::shell {
namespace {

// The "Playoffs" view's paint on the thirty-team league after its season
// and a bracket: with the playoff tables kept, as repaints find them, and
// with them built again, as after a game is posted.
void PaintPlayoffs(benchmark::State& state, bool rebuild) {
  bench::SnapshotSeason season;
  season.PlayShortBracket();
  SnapshotPanel panel;
  panel.NewsWidth = panel.Width = 7000;
  panel.Top = 240;
  for (auto _ : state) {
    if (rebuild) ForgetPlayoffGrids();
    ResetPanel(panel);
    DisplaySnapShotPlayoffs(panel, 2, 0);
    FinishPanel(panel);
    benchmark::DoNotOptimize(panel.LabelIndex);
  }
  state.counters["labels"] = panel.LabelIndex;
}

void BM_PlayoffsViewAfterASeason(benchmark::State& state) { PaintPlayoffs(state, false); }
void BM_PlayoffsViewWithItsTablesBuilt(benchmark::State& state) { PaintPlayoffs(state, true); }
BENCHMARK(BM_PlayoffsViewAfterASeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlayoffsViewWithItsTablesBuilt)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::shell
