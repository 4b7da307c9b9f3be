#include <benchmark/benchmark.h>

#include "shell/snapshot/games/high_team_view.h"
#include "shell/snapshot/panel_model.h"
#include "snapshot_season.h"

namespace zephra::shell {
namespace {

// The "High - Team" view's paint on the thirty-team league's played games
// after its season: reset, the eleven lists and the show.
void BM_HighTeamViewAfterASeason(benchmark::State& state) {
  const bench::SnapshotSeason season;
  SnapshotPanel panel;
  panel.NewsWidth = panel.Width = 7000;
  panel.Top = 240;
  for (auto _ : state) {
    ResetPanel(panel);
    DisplaySnapShotHighTeam(panel, 2, 0);
    FinishPanel(panel);
    benchmark::DoNotOptimize(panel.LabelIndex);
  }
  state.counters["labels"] = panel.LabelIndex;
  state.counters["games"] = store::League().GameScoreCount;
}
BENCHMARK(BM_HighTeamViewAfterASeason)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::shell
