#include <benchmark/benchmark.h>

#include "loading/team_load.h"
#include "narration/startup_tables.h"
#include "reports/team/team_reports_actions.h"
#include "reports/team/team_reports_state.h"
#include "store/league/league_players.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::reports {
namespace {

// "View/Print" of "All Teams" over the demo league with every kind ticked,
// replay statistics: each club loaded once, its nine kinds written to the
// report file.
void BM_AllTeamsViewPrint(benchmark::State& state) {
  test::TempFolder folder;
  test::ResetProgramState();
  test::RecordingDialogs dialogs;
  narration::LoadNameTables();
  test::OpenShippedDemoLeague(folder.Path() / "drive");
  store::ReadLeaguePlayers();
  for (auto _ : state) {
    TeamReportsState& reports = TeamReports();
    reports.TeamListNumbers = TeamListOrder();
    reports.Include.fill(true);
    reports.AllTeams = true;
    reports.StatSetChoice = 2;
    ViewPrintTeamReport([](int team, int side) { loading::LoadTeam(team, side); });
  }
  state.counters["clubs"] = static_cast<double>(TeamReports().TeamListNumbers.size());
  test::ResetProgramState();
}
BENCHMARK(BM_AllTeamsViewPrint)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::reports
