#include <benchmark/benchmark.h>

#include "shell/snapshot/panel_clicks.h"
#include "shell/snapshot/panel_model.h"
#include "shell/snapshot/players/home_runs_view.h"
#include "shell/snapshot/teams/favorite_team_view.h"
#include "snapshot_season.h"

namespace zephra::shell {
namespace {

SnapshotPanel SeasonPanel() {
  SnapshotPanel panel;
  panel.NewsWidth = panel.Width = 7000;
  panel.Height = 7000;
  panel.Top = 240;
  return panel;
}

// The "Home Runs" view's paint after the thirty-team league's season:
// reset, the seven blocks with the park totals over every player, the show.
void BM_HomeRunsViewAfterASeason(benchmark::State& state) {
  const bench::SnapshotSeason season;
  SnapshotPanel panel = SeasonPanel();
  for (auto _ : state) {
    ResetPanel(panel);
    DisplaySnapShotHomeRuns(panel, 2, 0);
    FinishPanel(panel);
    benchmark::DoNotOptimize(panel.LabelIndex);
  }
  state.counters["labels"] = panel.LabelIndex;
}
BENCHMARK(BM_HomeRunsViewAfterASeason)->Unit(benchmark::kMillisecond);

// One team's view after the season: its tables and its latest ten of the
// season's played games.
void BM_FavoriteTeamViewAfterASeason(benchmark::State& state) {
  const bench::SnapshotSeason season;
  SnapshotPanel panel = SeasonPanel();
  for (auto _ : state) {
    ResetPanel(panel);
    panel.SnapshotTeam = SnapshotTeamList().front();
    DisplaySnapShotFavoriteTeam(panel, 2, 0);
    FinishPanel(panel);
    benchmark::DoNotOptimize(panel.LabelIndex);
  }
  state.counters["labels"] = panel.LabelIndex;
  state.counters["games"] = store::League().GameScoreCount;
}
BENCHMARK(BM_FavoriteTeamViewAfterASeason)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::shell
