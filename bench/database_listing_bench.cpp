/*
 * Times the database screen's listing over a league grown to 35,000 players, once with the
 * expanded batting layout and its value columns and once each for two layouts found by name.
 * BigLeague prepares the shared program state and resets it when it goes, so it must outlive the
 * view's use of that state. Every iteration raises the refresh request and calls DisplayData, and
 * the counters report the rows found and the players handled per second.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "narration/vocabulary/report_names.h"
#include "narration/startup_tables.h"
#include "reports/database/database_layouts.h"
#include "reports/database/display_data.h"
#include "shell/service_install.h"
#include "store/league/league_players.h"
#include "store/setup/setup_state.h"
#include "store/stats/teams/combo_tables.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::reports {
namespace {

constexpr int kPlayers = 35000;

// The shipped demo league (its era table and teams) with its player file
// repeated to 35,000 players, every team chosen.
struct BigLeague {
  // As a member, the folder lasts as long as the league. The destructor's body runs before members
  // are destroyed, so the program state is reset while the folder still exists.
  test::TempFolder folder;
  BigLeague() {
    test::ResetProgramState();
    shell::InstallServices();
    narration::LoadNameTables();
    narration::LoadStatNames();
    test::OpenShippedDemoLeague(folder.Path() / "drive");
    narration::LoadReportNames();
    store::ReadLeaguePlayers();
    store::ReadLeaguePlayers2();
    store::LeaguePlayerTables& tables = store::PlayerTables();
    const std::size_t shipped = tables.Players.size();
    // The shipped players are repeated in order: with 800 of them, index 800 copies index 0 and
    // index 1,700 copies index 100. Both tables copy from the same index, which keeps a player's
    // two records together. The shipped table must not be empty, because its size is the divisor.
    for (std::size_t i = shipped; i < kPlayers; ++i) {
      tables.Players.push_back(tables.Players[i % shipped]);
      tables.Players2.push_back(tables.Players2[i % shipped]);
    }
    tables.LeaguePlayerCount = kPlayers;
    for (int code = 1; code <= 340; ++code) store::Combos().TeamSelectFlags[code] = 1;
  }
  ~BigLeague() { test::ResetProgramState(); }
};

void BM_DatabaseExpandedBattingWithValues(benchmark::State& state) {
  const BigLeague league;
  DatabaseView view;
  view.WindowWidth = view.DesignWidth = 100;
  view.Boxes.Rating = view.Boxes.Value = view.Boxes.War = true;
  ChooseLayout(view, store::Setup(), 1);
  for (auto _ : state) {
    // The request is raised again before each call, so no iteration depends on what the last call
    // left in the flag.
    view.RefreshRequested = true;
    DisplayData(view, store::Setup());
  }
  state.counters["rows"] = static_cast<double>(view.FoundPlayers.size());
  // With kIsRate the total is divided by the elapsed time; three iterations count as 105,000
  // players.
  state.counters["players/s"] = benchmark::Counter(static_cast<double>(kPlayers) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DatabaseExpandedBattingWithValues)->Unit(benchmark::kMillisecond)->Iterations(3);

// Searches by the shown name and returns -1 when no layout carries it, which ListLayout turns into
// a skipped benchmark.
int LayoutNamed(const std::string& name) {
  for (int n = 0; n < kDatabaseLayouts; ++n)
    if (LayoutName(store::Setup(), n) == name) return n;
  return -1;
}

// A layout whose cells work something out per player: the outfield range
// through the fielding formula, the plus cells through the park factors.
void ListLayout(benchmark::State& state, const std::string& name) {
  const BigLeague league;
  DatabaseView view;
  view.WindowWidth = view.DesignWidth = 100;
  // Both entries get the same rates.
  view.ReplayRates[1] = view.ReplayRates[2] = {0.260, 0.330, 0.410, 4.10};
  const int layout = LayoutNamed(name);
  if (layout < 0) {
    state.SkipWithError("no such layout");
    return;
  }
  ChooseLayout(view, store::Setup(), layout);
  for (auto _ : state) {
    view.RefreshRequested = true;
    DisplayData(view, store::Setup());
  }
  state.counters["rows"] = static_cast<double>(view.FoundPlayers.size());
  // Rows whose first statistic cell was worked out.
  int filled = 0;
  // Row 0 is left out of the count. Each comparison adds 1 for a cell with text and 0 for an empty
  // one.
  for (int r = 1; r < view.DataGrid.Rows(); ++r) filled += !view.DataGrid.Cell(r, 3).empty();
  state.counters["filled"] = filled;
  state.counters["players/s"] = benchmark::Counter(static_cast<double>(kPlayers) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}

void BM_DatabaseFieldingRange(benchmark::State& state) { ListLayout(state, "Fielding Range"); }
BENCHMARK(BM_DatabaseFieldingRange)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_DatabaseBattingPlus(benchmark::State& state) { ListLayout(state, "Batting+"); }
BENCHMARK(BM_DatabaseBattingPlus)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::reports
