#include <benchmark/benchmark.h>

#include <chrono>

#include "season/autoplay/autoplay_run.h"
#include "shell/news/news_tables.h"
#include "shell/news/team_grid.h"
#include "shell/snapshot/batting_pitching_views.h"
#include "shell/snapshot/leaders_view.h"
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

// The thirty-team league after its whole season was autoplayed, with the
// sort tables as a league load builds them (all outside the timing).
void LoadPlayedSeason() {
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
}

// Every paint's reset, view and show of one view of the right half.
void PaintView(benchmark::State& state, void (*view)(SnapshotPanel&, int, int)) {
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  store::Folders().DataRoot = folder.Path();
  LoadPlayedSeason();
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
  test::ResetProgramState();
}

void BM_SnapshotViewAfterASeason(benchmark::State& state) { PaintView(state, DisplayOpeningSnapshot); }
void BM_SnapshotLeadersViewAfterASeason(benchmark::State& state) { PaintView(state, DisplayOpeningLeaders); }
void BM_SnapshotBattingViewAfterASeason(benchmark::State& state) { PaintView(state, DisplaySnapShotBatting); }
void BM_SnapshotPitchingViewAfterASeason(benchmark::State& state) { PaintView(state, DisplaySnapShotPitching); }
BENCHMARK(BM_SnapshotViewAfterASeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotLeadersViewAfterASeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotBattingViewAfterASeason)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SnapshotPitchingViewAfterASeason)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::shell
