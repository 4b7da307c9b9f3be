#include <benchmark/benchmark.h>

#include "season/autoplay/autoplay_run.h"
#include "shell/news/news_tables.h"
#include "shell/news/team_grid.h"
#include "shell/snapshot/opening_snapshot.h"
#include "shell/snapshot/panel_model.h"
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

// The right half's "Snapshot" view on the thirty-team league after its
// whole season was autoplayed (outside the timing): the sort tables as a
// league load builds them, then every paint's reset, view and show.
void BM_SnapshotViewAfterASeason(benchmark::State& state) {
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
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

}  // namespace
}  // namespace zephra::shell
