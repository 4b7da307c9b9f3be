#include <benchmark/benchmark.h>

#include <filesystem>

#include "reports/leader_boards/batting_grids.h"
#include "reports/leader_boards/board_choices.h"
#include "reports/leader_boards/board_state.h"
#include "season/autoplay_run.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/league_team_loader.h"
#include "store/league/schedule.h"
#include "store/league/league_players.h"
#include "store/random.h"
#include "store/setup/folders_state.h"
#include "store/setup/shipped_files.h"
#include "support/demo_league_tree.h"
#include "support/recording_dialogs.h"
#include "support/season_fidelity.h"
#include "support/source_folders.h"
#include "support/store_test.h"
#include "support/temp_folder.h"

namespace zephra::reports {
namespace {

// The "Batting" view's ranking on the thirty-team league after its whole
// season was autoplayed (outside the timing): every batter with a plate
// appearance through the main list and the 36 categories.
void BM_BattingViewAfterASeason(benchmark::State& state) {
  const test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  store::Folders().DataRoot = folder.Path();
  store::Folders().LeagueFolder = test::BuildThirtyTeamLeagueTree(folder.Path() / "Seasons");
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
  // The opening screen's batter table: every player with an at-bat or a walk.
  std::vector<int> candidates;
  store::LeaguePlayerTables& all = store::PlayerTables();
  for (int n = 1; n <= all.LeaguePlayerCount; ++n) {
    const store::PlayerRecord& p = all.LeaguePlayers(n);
    if (p.Batting(2, 1).AB + p.Batting(2, 2).AB + p.Batting(2, 1).BB + p.Batting(2, 2).BB > 0) candidates.push_back(n);
  }
  LoadLeaderBoard();
  LeaderBoardSetup();
  Board().Zlist.Index = 1;
  for (auto _ : state) {
    BattingGrids(candidates);
    benchmark::DoNotOptimize(Board().BattingGridRows.size());
  }
  state.counters["candidates"] = static_cast<double>(candidates.size());
  state.counters["ranked"] = static_cast<double>(Board().BattingGridRows.size() - 1);
  test::ResetProgramState();
}
BENCHMARK(BM_BattingViewAfterASeason)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::reports
