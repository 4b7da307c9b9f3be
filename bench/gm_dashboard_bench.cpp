#include <benchmark/benchmark.h>

#include <filesystem>

#include "support/source_folders.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/league/open/league_opening.h"
#include "store/setup/folders_state.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/shipped_files.h"
#include "support/demo_league_tree.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"
#include "teams/transactions/dashboard.h"

namespace zephra::teams {
namespace {

// The dashboard's grid of a thirty-team league: each team loaded for its
// next game and counted when the window opens (cold), and the grid filled
// again after a toggle of a general manager, which reuses those loads (warm).
void OpenThirtyTeamLeague(const test::TempFolder& folder) {
  test::ResetProgramState();
  store::Folders().DataRoot = folder.Path();
  store::Folders().LeagueFolder = test::BuildThirtyTeamLeagueTree(folder / "Seasons");
  store::InstallShippedProgramFiles(zephra::test::ShippedDataFolder() / "program", store::Folders().ProgramFolder);
  store::LoadEraTable();
  store::LoadParks();
  store::OpenLeague();
  store::LoadLeagueTeams();
  store::LoadSchedule();
}

void BM_DashboardActivation(benchmark::State& state) {
  const test::TempFolder folder;
  test::RecordingDialogs dialogs;
  OpenThirtyTeamLeague(folder);
  std::size_t teams = 0;
  for (auto _ : state) {
    ForgetDashboardLoads();
    teams = DashboardRows().size();
  }
  state.counters["teams"] = static_cast<double>(teams);
  test::ResetProgramState();
}
BENCHMARK(BM_DashboardActivation)->Unit(benchmark::kMillisecond);

void BM_DashboardRefreshAfterToggle(benchmark::State& state) {
  const test::TempFolder folder;
  test::RecordingDialogs dialogs;
  OpenThirtyTeamLeague(folder);
  const int team = DashboardRows().front().Team;
  for (auto _ : state) {
    ToggleGeneralManager(team);
    benchmark::DoNotOptimize(DashboardRows());
  }
  test::ResetProgramState();
}
BENCHMARK(BM_DashboardRefreshAfterToggle)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::teams
