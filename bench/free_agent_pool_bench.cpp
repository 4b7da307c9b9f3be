#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/state.h"
#include "support/files/temp_folder.h"
#include "tools/data/free_agents/free_agent_pool.h"

namespace zephra::tools::data {
namespace {

constexpr int kOldLeaguePlayers = 9999;

// An old season of 9,999 stints: one player in eight played for two clubs,
// one in twenty-five for three.
std::vector<store::PlayerRecord> OldSeason() {
  std::vector<store::PlayerRecord> players(kOldLeaguePlayers);
  for (int i = 0; i < kOldLeaguePlayers; ++i) {
    const int person = i % 25 == 0 ? i - 2 : (i % 8 == 0 ? i - 1 : i);
    store::PlayerRecord& p = players[static_cast<std::size_t>(i)];
    p.LastName.Set("Last" + std::to_string(person));
    p.FirstName.Set("First" + std::to_string(person % 131));
    p.Bats.Set("R");
    p.Throws.Set("R");
    p.Age = static_cast<std::uint8_t>(20 + person % 18);
    p.Season = 1950;
    p.League = 1 + i % 2;
    p.OldTeamNumber = static_cast<std::uint8_t>(1 + i % 80);
    p.PlayerId = static_cast<std::int16_t>(i + 1);
    p.BattingExtra[1].G = static_cast<std::int16_t>(10 + i % 140);
    p.Batting(1, 1).AB = static_cast<std::int16_t>(3 * (i % 140));
    p.Pitching[1].G = static_cast<std::uint8_t>(i % 7 == 0 ? 30 : 0);
    p.Fielding(1 + i % 9, 1).G = static_cast<std::uint8_t>(10 + i % 140);
  }
  return players;
}

// The automatic build of an old unplayed league's pool, from its player file
// as the season import leaves it (one-byte team numbers not yet migrated).
void BM_BuildOldLeaguePool(benchmark::State& state) {
  test::TempFolder folder;
  store::Folders().LeagueFolder = folder.Path();
  const std::vector<store::PlayerRecord> season = OldSeason();
  store::RecordFile file(folder / store::kPlayerFile, store::kPlayerRecordLength);
  for (auto _ : state) {
    state.PauseTiming();
    file.RewriteAll<store::PlayerRecord>(season);
    state.ResumeTiming();
    CreateFreeAgents(store::Folders().LeagueFolder);
    benchmark::DoNotOptimize(store::PlayerTables().LeaguePlayerCount);
  }
  state.counters["free agents"] = store::PlayerTables().LeaguePlayerCount - kOldLeaguePlayers;
  state.SetItemsProcessed(state.iterations() * kOldLeaguePlayers);
  store::ResetStoreState();
}
BENCHMARK(BM_BuildOldLeaguePool)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::tools::data
