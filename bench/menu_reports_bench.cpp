/*
 * Times the database load and the top salary report over a league enlarged to a fixed number of
 * players. Both benchmarks build a BigLeague before their loop, so the enlarging is not timed, and
 * its destructor clears the shared program state for whatever runs next. The enlarged league is
 * put both in the store's tables and in the player files, so that code reading either one meets
 * the same players.
 */
#include <benchmark/benchmark.h>

#include "narration/startup_tables.h"
#include "shell/database_load.h"
#include "shell/menu_reports/player_value_reports.h"
#include "shell/service_install.h"
#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/demo_league.h"
#include "support/fixtures/store_test.h"
#include "support/files/temp_folder.h"

namespace zephra::shell {
namespace {

constexpr int kPlayers = 20000;

// The shipped demo league with its player files repeated to 20,000 players.
struct BigLeague {
  // Held as a member so that the league's files last as long as the object. It is removed only
  // after the destructor's body has reset the program state.
  test::TempFolder folder;
  BigLeague() {
    test::ResetProgramState();
    InstallServices();
    narration::LoadNameTables();
    narration::LoadStatNames();
    test::OpenShippedDemoLeague(folder.Path() / "drive");
    store::ReadLeaguePlayers();
    store::ReadLeaguePlayers2();
    store::LeaguePlayerTables& tables = store::PlayerTables();
    const std::size_t shipped = tables.Players.size();
    // The copies go round the shipped players in order: with 800 shipped, index 800 repeats index
    // 0 and index 801 repeats index 1. Both tables grow together, so an index means the same
    // player in each.
    for (std::size_t i = shipped; i < kPlayers; ++i) {
      tables.Players.push_back(tables.Players[i % shipped]);
      tables.Players2.push_back(tables.Players2[i % shipped]);
    }
    tables.LeaguePlayerCount = kPlayers;
    store::WriteLeaguePlayers();
    // The shipped records are already in this file, so only the added ones are written. Record
    // numbers run one ahead of the vector index, so the first added record is shipped + 1.
    store::RecordFile players2(store::Folders().LeagueFolder / store::kPlayerFile2, store::kPlayerRecord2Length);
    for (int n = static_cast<int>(shipped) + 1; n <= kPlayers; ++n) players2.Write(n, tables.LeaguePlayers2(n));
  }
  ~BigLeague() { test::ResetProgramState(); }
};

void BM_LoadDataBase(benchmark::State& state) {
  const BigLeague league;
  for (auto _ : state) LoadDataBase();
  state.counters["players/s"] = benchmark::Counter(static_cast<double>(kPlayers) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_LoadDataBase)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_TopPlayerSalaries(benchmark::State& state) {
  const BigLeague league;
  std::size_t lines = 0;
  for (auto _ : state) lines = TopPlayerSalaryLines().size();
  state.counters["lines"] = static_cast<double>(lines);
  state.counters["players/s"] = benchmark::Counter(static_cast<double>(kPlayers) * static_cast<double>(state.iterations()),
                                                   benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TopPlayerSalaries)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::shell
