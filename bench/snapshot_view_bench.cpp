#include <benchmark/benchmark.h>

#include "season/autoplay/autoplay_run.h"
#include "shell/news/news_tables.h"
#include "shell/news/team_grid.h"
#include "shell/snapshot/opening_snapshot.h"
#include "shell/snapshot/panel_model.h"
#include "shell/snapshot/team_view_keys.h"
#include "shell/snapshot/team_views.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/basics/random.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/open/league_opening.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/league_team_loader.h"
#include "store/setup/folders_state.h"
#include "store/setup/shipped_files.h"
#include "support/demo_league_tree.h"
#include "support/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/source_folders.h"
#include "support/store_test.h"
#include "support/temp_folder.h"

namespace zephra::shell {
namespace {

// The thirty-team league after its whole season was autoplayed, with the
// sort tables and the team views' orders as a league load builds them.
void PlayTheSeason(const test::TempFolder& folder) {
  store::Folders().DataRoot = folder.Path();
  store::Folders().LeagueFolder = test::BuildThirtyTeamLeagueTree(store::Folders().DataRoot / "Seasons");
  store::InstallShippedProgramFiles(test::ShippedDataFolder() / "program", store::Folders().ProgramFolder);
  store::LoadEraTable();
  store::LoadParks();
  store::OpenLeague();
  store::LoadLeagueTeams();
  store::LoadSchedule();
  test::MarkComputerGames(store::League().ScheduleCount);
  store::SeedRandom(1);
  season::StartRun();
  store::LoadLeagueTeams();
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
  BuildPlayerSortTables(NewsInputs{2, 0, 1});
  News().TeamGrid = BuildTeamGrid(2, false);
  BuildTeamViewKeys();
}

// The right half's "Snapshot" view on the played league (the season
// outside the timing): every paint's reset, view and show.
void BM_SnapshotViewAfterASeason(benchmark::State& state) {
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  PlayTheSeason(folder);
  SnapshotPanel panel;
  panel.NewsWidth = panel.Width = 7000;
  panel.Top = 240;
  for (auto _ : state) {
    ResetPanel(panel);
    DisplayOpeningSnapshot(panel, 2, 0);
    FinishPanel(panel);
    benchmark::DoNotOptimize(panel.LabelIndex);
  }
  state.counters["labels"] = panel.LabelIndex;
  state.counters["players"] = store::PlayerTables().LeaguePlayerCount;
  test::ResetProgramState();
}
BENCHMARK(BM_SnapshotViewAfterASeason)->Unit(benchmark::kMillisecond);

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
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  PlayTheSeason(folder);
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
  test::ResetProgramState();
}
BENCHMARK(BM_TeamViewsAfterASeason)->ArgsProduct({{0, 1, 2, 3}, {0, 1}})->Unit(benchmark::kMicrosecond);

// A league load's share for the team views: their orders from the teams.
void BM_TeamViewKeysAfterASeason(benchmark::State& state) {
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  PlayTheSeason(folder);
  for (auto _ : state) {
    BuildTeamViewKeys();
    benchmark::DoNotOptimize(TeamOrder(TeamRank::Era).data());
  }
  test::ResetProgramState();
}
BENCHMARK(BM_TeamViewKeysAfterASeason)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zephra::shell
