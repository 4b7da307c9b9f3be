#include <benchmark/benchmark.h>

#include <chrono>

#include "shell/snapshot/players/batting_pitching_views.h"
#include "shell/snapshot/players/leaders_view.h"
#include "shell/snapshot/players/opening_snapshot.h"
#include "shell/snapshot/panel_model.h"
#include "shell/snapshot/teams/team_view_keys.h"
#include "shell/snapshot/teams/team_views.h"
#include "snapshot_season.h"

namespace zephra::shell {
namespace {

// Every paint's reset, view and show of one view of the right half on the
// thirty-team league after its season (outside the timing).
void PaintView(benchmark::State& state, void (*view)(SnapshotPanel&, int, int)) {
  const bench::SnapshotSeason season;
  SnapshotPanel panel;
  panel.NewsWidth = panel.Width = 7000;
  panel.Height = 9000;
  panel.Top = 240;
  // The first paint after a load also ranks the tables the view reads.
  const auto start = std::chrono::steady_clock::now();
  ResetPanel(panel);
  view(panel, 2, 0);
  state.counters["first_ms"] = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  for (auto _ : state) {
    ResetPanel(panel);
    view(panel, 2, 0);
    FinishPanel(panel);
    benchmark::DoNotOptimize(panel.LabelIndex);
  }
  state.counters["labels"] = panel.LabelIndex;
  state.counters["players"] = store::PlayerTables().LeaguePlayerCount;
}

void BM_SnapshotViewAfterASeason(benchmark::State& state) { PaintView(state, DisplayOpeningSnapshot); }
void BM_SnapshotLeadersViewAfterASeason(benchmark::State& state) { PaintView(state, DisplayOpeningLeaders); }
void BM_SnapshotBattingViewAfterASeason(benchmark::State& state) { PaintView(state, DisplaySnapShotBatting); }
void BM_SnapshotPitchingViewAfterASeason(benchmark::State& state) { PaintView(state, DisplaySnapShotPitching); }
BENCHMARK(BM_SnapshotViewAfterASeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotLeadersViewAfterASeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotBattingViewAfterASeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotPitchingViewAfterASeason)->Unit(benchmark::kMillisecond);

// The four team views on the played league, with both leagues (the tables
// alone) and with one (fifteen teams, so the short lists follow): the
// paint ranks by the orders the load built and works every shown value
// out again.
void BM_TeamViewsAfterASeason(benchmark::State& state) {
  using View = void (*)(SnapshotPanel&, int, int);
  const struct {
    const char* Name;
    View Paint;
  } views[] = {{"Team Statistics", DisplaySnapShotTeamStatistics},
               {"Team Batting", DisplaySnapShotTeamBatting},
               {"Team Pitching", DisplaySnapShotTeamPitching},
               {"Team Fielding", DisplaySnapShotTeamFielding}};
  const auto& view = views[state.range(0)];
  const bench::SnapshotSeason season;
  SnapshotPanel panel;
  panel.NewsWidth = panel.Width = 7000;
  panel.Top = 240;
  panel.ListTop = 9000;
  const int leagueChoice = static_cast<int>(state.range(1));
  panel.Leagues = LeagueFilter(leagueChoice);
  for (auto _ : state) {
    ResetPanel(panel);
    view.Paint(panel, 2, leagueChoice);
    FinishPanel(panel);
    benchmark::DoNotOptimize(panel.LabelIndex);
  }
  state.SetLabel(view.Name);
  state.counters["labels"] = panel.LabelIndex;
}
BENCHMARK(BM_TeamViewsAfterASeason)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

// A league load's share for the team views: their orders from the teams.
void BM_TeamViewKeysAfterASeason(benchmark::State& state) {
  const bench::SnapshotSeason season;
  for (auto _ : state) {
    BuildTeamViewKeys();
    benchmark::DoNotOptimize(TeamOrder(TeamRank::Era).data());
  }
}
BENCHMARK(BM_TeamViewKeysAfterASeason)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::shell
