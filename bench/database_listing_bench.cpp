#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "narration/report_names.h"
#include "narration/startup_tables.h"
#include "reports/database/database_layouts.h"
#include "reports/database/display_data.h"
#include "shell/service_install.h"
#include "store/league/league_players.h"
#include "store/setup/setup_state.h"
#include "store/stats/combo_tables.h"
#include "support/demo_league.h"
#include "support/store_test.h"
#include "support/temp_folder.h"

namespace zephra::reports {
namespace {

constexpr int kPlayers = 35000;

// The shipped demo league (its era table and teams) with its player file
// repeated to 35,000 players, every team chosen.
struct BigLeague {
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
    view.RefreshRequested = true;
    DisplayData(view, store::Setup());
  }
  state.counters["rows"] = static_cast<double>(view.FoundPlayers.size());
  state.counters["players/s"] = benchmark::Counter(static_cast<double>(kPlayers) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DatabaseExpandedBattingWithValues)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::reports
