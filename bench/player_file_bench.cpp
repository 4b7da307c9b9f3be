/*
 * Times loading a full player file from disk into the store's tables. The file is written once
 * into a temporary league folder, and each iteration reads it again through the store's own folder
 * setting.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "store/league/league_players.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/files/temp_folder.h"

namespace zephra::store {
namespace {

constexpr int kBenchPlayers = 20000;

// Reads a league's whole "BBPLAYER" of 20,000 players into LeaguePlayers.
void BM_ReadLeaguePlayers(benchmark::State& state) {
  test::TempFolder folder;
  Folders().LeagueFolder = folder.Path();
  std::vector<PlayerRecord> players(kBenchPlayers);
  for (int i = 0; i < kBenchPlayers; ++i) {
    players[i].LastName.Set("Player" + std::to_string(i + 1));
    // Teams run from 1 to 80: index 79 gives 80, index 80 gives 1 again.
    players[i].Team = static_cast<std::int16_t>(i % 80 + 1);
    players[i].Batting(2, 2).AB = static_cast<std::int16_t>(i % 600);
  }
  // Must land in the folder set as LeagueFolder above, before the timed loop starts reading.
  RecordFile(folder / kPlayerFile, kPlayerRecordLength).RewriteAll<PlayerRecord>(players);

  for (auto _ : state) {
    ReadLeaguePlayers();
    benchmark::DoNotOptimize(PlayerTables().Players.data());
  }
  state.SetItemsProcessed(state.iterations() * kBenchPlayers);
  state.SetBytesProcessed(state.iterations() * kBenchPlayers * static_cast<std::int64_t>(kPlayerRecordLength));
  ResetStoreState();
}
BENCHMARK(BM_ReadLeaguePlayers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::store
