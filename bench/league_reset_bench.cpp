/*
 * Times ZeroStats on a generated league whose files are written once into a temporary folder.
 * Their bytes are kept in memory after that, because a reset league would leave the next pass
 * nothing like a played season to clear. Before each pass, with the clock stopped, the files are
 * written back and the team records read again, so that each pass starts from the same league on
 * disk.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/records/league/game_score_record.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/players/player_record3.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"
#include "support/test_league.h"
#include "teams/stat_resets.h"

namespace zephra::teams {
namespace {

constexpr int kTeams = 30;
constexpr int kRoster = 28;
constexpr int kFreeAgents = 2000;
constexpr int kPlayedGames = 2430;

// A league of 30 teams and 2,000 free agents, every player with replay
// lines, and a season of played games.
void WriteSeasonLeague(const std::filesystem::path& folder) {
  // Player numbers run on from team to team: team 1 has 1 to 28, team 30 has 813 to 840, and the
  // free agents follow as 841 to 2,840.
  for (int t = 1; t <= kTeams; ++t) test::WriteTestTeam(folder, t, (t - 1) * kRoster + 1, kRoster);
  const int players = kTeams * kRoster + kFreeAgents;
  std::vector<store::PlayerRecord> records;
  // The loop below indexes up to players - 1, so the read has to leave a record for every number
  // asked for, the free agents' included.
  store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength).ReadAll(players, records);
  for (int n = 1; n <= players; ++n) {
    store::PlayerRecord& p = records[n - 1];
    if (n > kTeams * kRoster) {
      p.LastName = "Agent" + std::to_string(n);
      p.Team = 99;
    }
    // The values follow from the player number: player 841 gets 341 at-bats and 241 outs.
    p.Batting(2, 2).AB = static_cast<std::int16_t>(n % 500);
    p.Pitching[2].Outs = static_cast<std::int16_t>(n % 300);
  }
  store::RecordFile(folder / store::kPlayerFile, store::kPlayerRecordLength)
      .RewriteAll<store::PlayerRecord>(records);
  store::RecordFile extended(folder / store::kPlayerFile2, store::kPlayerRecord2Length);
  store::RecordFile opponents(folder / store::kPlayerFile3, store::kPlayerRecord3Length);
  store::PlayerRecord3 perOpponent;
  perOpponent.OppAB[5] = 12;
  // The highest number is written first in both files; the loop then gives every third player, 1,
  // 4, 7 up to 2,839, a line against opponent 5.
  opponents.Write(players, store::PlayerRecord3{});
  extended.Write(players, store::PlayerRecord2{});
  for (int n = 1; n <= players; n += 3) opponents.Write(n, perOpponent);
  store::RecordFile scores(folder / store::kGameScoresFile, store::kGameScoreRecordLength);
  std::vector<store::GameScoreRecord> games(kPlayedGames);
  for (int k = 1; k <= kPlayedGames; ++k) {
    games[k - 1].Game.VisitorTeam = static_cast<std::uint8_t>(1 + k % kTeams);
    // The two teams are always seven apart around the circle of 30, so no team meets itself: game
    // 25 has visitor 26 and home team 3.
    games[k - 1].Game.HomeTeam = static_cast<std::uint8_t>(1 + (k + 7) % kTeams);
    // 2,430 / 420 is 5, so the months stay within April to September, and days up to 28 exist in
    // all of them.
    games[k - 1].Game.Month = static_cast<std::uint8_t>(4 + k / 420);
    games[k - 1].Game.Day = static_cast<std::uint8_t>(1 + k % 28);
    games[k - 1].ClearedMarker = 99;
    games[k - 1].Game.BoxFile.Set("BOX" + std::to_string(k));
  }
  scores.RewriteAll<store::GameScoreRecord>(games);
}

// The whole league reset of a played season, its files put back before each run.
void BM_ZeroStatsSeason(benchmark::State& state) {
  test::TempFolder folder;
  store::ResetStoreState();
  // The folder is set after the state reset and before the team records are read in the loop.
  store::Folders().LeagueFolder = folder.Path();
  WriteSeasonLeague(folder.Path());
  std::map<std::filesystem::path, std::string> played;
  for (const auto& file : std::filesystem::directory_iterator(folder.Path())) {
    played[file.path()] = test::ReadRaw(file.path());
  }
  for (auto _ : state) {
    state.PauseTiming();
    for (const auto& [path, bytes] : played) test::WriteRaw(path, bytes);
    // This comes after the files are back, so that the records are read from the played season and
    // not from what the last pass left.
    for (int t = 1; t <= kTeams; ++t) store::ReadTeamRecord(t);
    state.ResumeTiming();
    ZeroStats();
  }
  // Items are players, 2,840 a pass with the free agents, so the reported rate is players reset
  // per second.
  state.SetItemsProcessed(state.iterations() * (kTeams * kRoster + kFreeAgents));
  store::ResetStoreState();
}
BENCHMARK(BM_ZeroStatsSeason)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
}  // namespace zephra::teams
