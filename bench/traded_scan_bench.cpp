/*
 * Builds a synthetic league, writes it to a temporary player file, reads it back through the store
 * and times the scan over the loaded tables. The scan works on program-wide tables, so each
 * iteration first puts the loaded players back, outside the measured time.
 */
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "store/stats/teams/combo_player_scan.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/files/temp_folder.h"

namespace zephra::store {
namespace {

constexpr int kBenchPlayers = 20000;

// A 20,000-player league in which one player in ten has a second record
// for another team of his league.
std::vector<PlayerRecord> TradedLeague() {
  std::vector<PlayerRecord> players(kBenchPlayers);
  // 20,000 * 10 / 11 gives 18,181 persons; the 1,819 records after them are second ones, for
  // persons 0, 10, 20 and so on up to 18,180.
  const int persons = kBenchPlayers * 10 / 11;
  for (int i = 0; i < kBenchPlayers; ++i) {
    const bool secondRecord = i >= persons;
    const int person = secondRecord ? (i - persons) * 10 : i;
    PlayerRecord& p = players[static_cast<std::size_t>(i)];
    p.LastName.Set("Last" + std::to_string(person));
    p.FirstName.Set("First" + std::to_string(person % 97));
    p.Age = static_cast<std::uint8_t>(20 + person % 20);
    p.Season = 2000;
    // Person 10 has the records at index 10 and 18,182, with the same name, age and season but
    // teams 11 and 12.
    p.Team = static_cast<std::int16_t>((person % 40) + 1 + (secondRecord ? (person % 40 < 39 ? 1 : -1) : 0));
    p.BattingExtra[2].G = static_cast<std::int16_t>(20 + i % 60);
  }
  return players;
}

// The scan after a league's players are loaded, as the leader boards run it.
void BM_ScanComboPlayers(benchmark::State& state) {
  test::TempFolder folder;
  Folders().LeagueFolder = folder.Path();
  for (int t = 1; t <= 80; ++t) Teams(t).Abbreviation.Set("T" + std::to_string(t));
  RecordFile(folder / kPlayerFile, kPlayerRecordLength).RewriteAll<PlayerRecord>(TradedLeague());
  ReadLeaguePlayers();
  const std::vector<PlayerRecord> loaded = PlayerTables().Players;
  // One mark more than there are players, so index 20,000 is still valid.
  Combos().OnTeamRosterMarks.assign(kBenchPlayers + 1, 1);

  for (auto _ : state) {
    state.PauseTiming();
    PlayerTables().Players = loaded;
    state.ResumeTiming();
    ScanComboPlayers();
    benchmark::DoNotOptimize(PlayerTables().LeaguePlayerCount);
  }
  state.counters["combined"] = PlayerTables().LeaguePlayerCount - kBenchPlayers;
  state.SetItemsProcessed(state.iterations() * kBenchPlayers);
  ResetStoreState();
}
BENCHMARK(BM_ScanComboPlayers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zephra::store
