#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

#include "shell/news/news_tables.h"
#include "shell/news/set_news.h"
#include "shell/state.h"
#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/state/state.h"
#include "support/demo_league.h"
#include "support/files/temp_folder.h"

namespace zephra::shell {
namespace {

constexpr int kLargeLeague = 20000;

// The demo league as the active one of the recent-leagues list; with
// `players` above its own, its players copied round until the files hold
// that many, the copies beyond the demo's free agents.
void OpenLeague(const test::TempFolder& folder, int players) {
  const std::filesystem::path drive = folder / "drive";
  setenv("ZEPHRA_ROOT", drive.c_str(), 1);
  store::ResetStoreState();
  ResetShellState();
  test::OpenShippedDemoLeague(drive);
  store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
  store::SaveRecentLeagues();
  if (players == 0) return;
  store::ReadLeaguePlayers();
  store::ReadLeaguePlayers2();
  store::LeaguePlayerTables& all = store::PlayerTables();
  const int demo = all.LeaguePlayerCount;
  std::vector<store::PlayerRecord> records(all.Players.begin(), all.Players.begin() + demo);
  std::vector<store::PlayerRecord2> records2(all.Players2.begin(), all.Players2.begin() + demo);
  for (int n = demo; n < players; ++n) {
    records.push_back(all.Players[n % demo]);
    records.back().Team = 99;
    records2.push_back(all.Players2[n % demo]);
  }
  const std::filesystem::path league = store::Folders().LeagueFolder;
  store::RecordFile(league / store::kPlayerFile, store::kPlayerRecordLength).RewriteAll<store::PlayerRecord>(records);
  store::RecordFile(league / store::kPlayerFile2, store::kPlayerRecord2Length)
      .RewriteAll<store::PlayerRecord2>(records2);
}

// The opening screen's league load after a window closes: the first call
// reads and ranks every player (arg 0), a repeat call with nothing changed
// keeps them (arg 1).
void SetNewsOn(benchmark::State& state, int players) {
  const test::TempFolder folder;
  OpenLeague(folder, players);
  const bool repeat = state.range(0) == 1;
  LoadLeagueForNews();
  for (auto _ : state) {
    if (!repeat) NewsView().BuiltFrom.reset();
    LoadLeagueForNews();
    benchmark::DoNotOptimize(News().BatterGrid.Rows());
  }
  state.counters["players"] = store::PlayerTables().LeaguePlayerCount;
  ResetShellState();
  store::ResetStoreState();
}

void BM_SetNewsDemo(benchmark::State& state) { SetNewsOn(state, 0); }
void BM_SetNews20000(benchmark::State& state) { SetNewsOn(state, kLargeLeague); }
BENCHMARK(BM_SetNewsDemo)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SetNews20000)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::shell
