/*
 * Times the removal of partial player records on a synthetic league. WriteTradedLeague lays down
 * the team and player files once, and the benchmark then keeps their bytes in memory. Before every
 * iteration those bytes are written back and the team records read again with the clock paused,
 * since the work changes the league it is given.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"
#include "support/test_league.h"
#include "teams/league_tools/partial_players.h"

namespace zephra::teams {
namespace {

constexpr int kTeams = 30;
constexpr int kRoster = 28;
constexpr int kPlayers = 20000;
constexpr int kTradedMen = 3000;  // each two partial records and a combined one

// 30 teams of 28 and a player file of 20,000 records: 3,000 traded men each
// stand three times (two partial records on teams, one combined in the pool).
void WriteTradedLeague(const std::filesystem::path& folder) {
  // Gives each team its own unbroken run of player numbers: team 1 has 1 to 28, team 2 has 29 to
  // 56, and team 30 ends at 840.
  for (int t = 1; t <= kTeams; ++t) test::WriteTestTeam(folder, t, (t - 1) * kRoster + 1, kRoster);
  std::vector<store::PlayerRecord> records;
  store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength).ReadAll(kPlayers, records);
  const int first = kTeams * kRoster + 1;
  for (int n = first; n <= kPlayers; ++n) {
    store::PlayerRecord& p = records[n - 1];
    const int k = n - first;
    const bool traded = k < 3 * kTradedMen;
    // The first 9,000 records after the rosters fall into three blocks of 3,000, and the remainder
    // gives a man the same number in each: k = 5, 3005 and 6005 are all man 5. From k = 9000 on,
    // each record is a man of his own.
    const int man = traded ? k % kTradedMen : k;
    p.FirstName = "First" + std::to_string(man);
    p.LastName = "Last" + std::to_string(man);
    p.Bats = "R";
    p.Throws = "R";
    p.Age = static_cast<std::uint8_t>(20 + man % 15);
    p.TeamMigrated = 251;
    const int part = traded ? k / kTradedMen : 2;
    // Blocks 0 and 1 are the partial records and block 2 goes to team 99. The step of 7 keeps a
    // man's two teams apart: man 5 is on team 6 at k = 5 and on team 13 at k = 3005.
    p.Team = static_cast<std::int16_t>(part == 2 ? 99 : 1 + (k + part * 7) % kTeams);
    // Spreads the at-bats from 50 to 349 by record number, so a man's records need not agree.
    p.Batting(1, 1).AB = static_cast<std::int16_t>(50 + (n * 13) % 300);
  }
  store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength)
      .RewriteAll<store::PlayerRecord>(records);
}

void BM_DeletePartialPlayers(benchmark::State& state) {
  test::TempFolder folder;
  store::ResetStoreState();
  store::Folders().LeagueFolder = folder.Path();
  WriteTradedLeague(folder.Path());
  // Taken once, after all the files are written, so that every iteration starts from identical
  // bytes.
  std::map<std::filesystem::path, std::string> league;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    league[file.path()] = test::ReadRaw(file.path());
  }
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& [path, bytes] : league) test::WriteRaw(path, bytes);
    // The team table in memory must follow the restored files, or it would still hold the previous
    // iteration's teams.
    for (int t = 1; t <= kTeams; ++t) store::ReadTeamRecord(t);
    state.ResumeTiming();
    DeletePartialPlayersAndPlaceWithMostCommonTeam(true);
  }
  state.SetItemsProcessed(state.iterations() * kPlayers);
  store::ResetStoreState();
}
BENCHMARK(BM_DeletePartialPlayers)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::teams
