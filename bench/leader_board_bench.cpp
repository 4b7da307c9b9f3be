#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "reports/leader_boards/awards/award_races.h"
#include "reports/leader_boards/boards/batting_grids.h"
#include "reports/leader_boards/board_choices.h"
#include "reports/leader_boards/board_state.h"
#include "season/autoplay/autoplay_run.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/schedule/schedule.h"
#include "store/league/league_players.h"
#include "store/basics/random.h"
#include "store/setup/folders_state.h"
#include "store/setup/shipped_files.h"
#include "support/demo_league_tree.h"
#include "support/recording/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/source_folders.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::reports {
namespace {

// The thirty-team league after its whole season was autoplayed (outside
// the timing), its players in memory and the board set up on replay
// statistics; the opening screen's batter table as the batting candidates:
// every player with an at-bat or a walk.
std::vector<int> LeagueAfterASeason() {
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
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
  std::vector<int> candidates;
  store::LeaguePlayerTables& all = store::PlayerTables();
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    const store::PlayerRecord& p = all.LeaguePlayers(n);
    if (p.Batting(2, 1).AB + p.Batting(2, 2).AB + p.Batting(2, 1).BB + p.Batting(2, 2).BB > 0) candidates.push_back(n);
  }
  LoadLeaderBoard();
  LeaderBoardSetup();
  Board().Zlist.Index = 1;
  return candidates;
}

// The "Batting" view's ranking: every batter with a plate appearance
// through the main list and the 36 categories.
void BM_BattingViewAfterASeason(benchmark::State& state) {
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  store::Folders().DataRoot = folder.Path();
  const std::vector<int> candidates = LeagueAfterASeason();
  for (auto _ : state) {
    BattingGrids(candidates);
    benchmark::DoNotOptimize(Board().BattingGridRows.size());
  }
  state.counters["candidates"] = static_cast<double>(candidates.size());
  state.counters["ranked"] = static_cast<double>(Board().BattingGridRows.size() - 1);
  test::ResetProgramState();
}
BENCHMARK(BM_BattingViewAfterASeason)->Unit(benchmark::kMillisecond);

// The "MVP" view's races: an award score for every candidate of both races
// and the lines of the top 100 of each, their rates worked out in memory.
void BM_MvpViewAfterASeason(benchmark::State& state) {
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  store::Folders().DataRoot = folder.Path();
  LeagueAfterASeason();
  for (auto _ : state) {
    DisplayMvpAndQuillonLeaders();
    benchmark::DoNotOptimize(Board().MvpGridRows.size());
  }
  state.counters["mvp"] = static_cast<double>(Board().MvpGridRows.size() - 1);
  state.counters["quillon"] = static_cast<double>(Board().QuillonGridRows.size() - 1);
  test::ResetProgramState();
}
BENCHMARK(BM_MvpViewAfterASeason)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::reports
