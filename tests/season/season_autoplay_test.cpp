/*
 * Plays a tiny league through its season and playoffs with the real autoplay commands and checks
 * that the results agree wherever they are kept: schedule, score file, box files, team records,
 * standings report and player lines. The commands change the shared league tables and the files in
 * the league folder, and the tests read both back. A counting file layer can be put over the disk
 * to measure the traffic of each date. Clock and random seed are fixed before any game, which lets
 * a second run be compared byte for byte.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/state.h"
#include "manager/general_manager/gm_state.h"
#include "reports/standings_report.h"
#include "season/autoplay/game_marking.h"
#include "season/playoffs/playoff_bracket.h"
#include "season/playoffs/playoff_games.h"
#include "store/eras_parks/era_table_loader.h"
#include "store/eras_parks/park_loader.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/league/teams/team_files.h"
#include "store/basics/random.h"
#include "store/records/league/game_score_record.h"
#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "store/basics/report_file.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "support/files/passing_file_layer.h"
#include "support/fixed_clock.h"
#include "tiny_season_test.h"

namespace zephra::season {
namespace {

namespace fs = std::filesystem;

// The disk, with the bytes read and written through it counted.
class CountingFiles : public test::PassingFileLayer {
 public:
  explicit CountingFiles(store::FileLayer& disk) : PassingFileLayer(disk) {}
  // Counts the size of the buffer after the call, not the number of bytes asked for.
  store::ReadStatus Read(const fs::path& p, std::uint64_t offset, std::size_t count,
                         std::vector<std::uint8_t>& bytes) override {
    const store::ReadStatus status = disk_.Read(p, offset, count, bytes);
    read += bytes.size();
    return status;
  }
  // The writer adds to this object's total through a reference, so this object must outlive the
  // writers it hands out.
  std::unique_ptr<store::FileWriter> OpenForWriting(const fs::path& p) override {
    return std::make_unique<CountingWriter>(disk_.OpenForWriting(p), written);
  }
  void Replace(const fs::path& p, std::span<const std::uint8_t> bytes) override {
    written += bytes.size();
    disk_.Replace(p, bytes);
  }

  // Both totals only grow; a caller takes the difference between two readings to get the traffic
  // of one step.
  std::uint64_t read = 0;
  std::uint64_t written = 0;

 private:
  class CountingWriter : public store::FileWriter {
   public:
    CountingWriter(std::unique_ptr<store::FileWriter> inner, std::uint64_t& written)
        : inner_(std::move(inner)), written_(written) {}
    void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
      written_ += bytes.size();
      inner_->WriteAt(offset, bytes);
    }

   private:
    std::unique_ptr<store::FileWriter> inner_;
    std::uint64_t& written_;
  };
};

// The seed every store test starts from, with which the tiny league is built.
constexpr std::uint32_t kTreeSeed = 20261213;

class SeasonAutoplayTest : public test::TinySeasonTest {
 protected:
  // The counting layer is a local of its test. A fatal assertion can leave that test early with
  // the layer still installed, so it is removed here before the base class cleans up.
  void TearDown() override {
    store::InstallFileLayer(nullptr);
    TinySeasonTest::TearDown();
  }

  // The schedule's dates in order, each once.
  static std::vector<int> Dates() {
    // A date is month * 100 + day, so 15 April is 415, and callers split it again with / 100 and %
    // 100. Entries without a visitor and games not marked 'U' are left out.
    std::vector<int> dates;
    const store::LeagueTables& league = store::League();
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& g = league.Schedule[n];
      if (g.VisitorTeam != 0 && store::HasStatus(g, 'U')) dates.push_back(g.Month * 100 + g.Day);
    }
    // std::unique removes only neighbouring duplicates, hence the sort first.
    std::ranges::sort(dates);
    dates.erase(std::unique(dates.begin(), dates.end()), dates.end());
    return dates;
  }

  // Returns the raw bytes, so that two runs can be compared exactly.
  std::vector<std::uint8_t> File(const char* name) const {
    std::ifstream in(store::ResolveFileName(leagueFolder_, name), std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }

  std::vector<store::GameScoreRecord> PlayedGames() const {
    store::RecordFile file(leagueFolder_ / store::kGameScoresFile, store::kGameScoreRecordLength);
    std::vector<store::GameScoreRecord> games;
    // The count is rounded up, so a partial record at the end still counts: with records of 100
    // bytes, a file of 250 would give 3. Stray bytes then show up as a wrong number of games.
    file.ReadAll(static_cast<int>((file.ByteLength() + store::kGameScoreRecordLength - 1) / store::kGameScoreRecordLength), games);
    return games;
  }
};

TEST_F(SeasonAutoplayTest, ASeededSeasonPlaysThroughAndAgreesWithItself) {
  test::FixedClock clock(2026, 10, 1);
  store::SeedRandom(59);
  // Wraps the layer in use at this moment, so it has to be made before it is installed itself.
  CountingFiles files(store::Files());
  store::InstallFileLayer(&files);

  store::LeagueTables& league = store::League();
  int scheduled = 0;
  // Counted before play starts, since playing a game changes its 'U' to 'P'.
  for (int n = 1; n <= league.ScheduleCount; ++n) scheduled += league.Schedule[n].VisitorTeam != 0 && store::HasStatus(league.Schedule[n], 'U');
  ASSERT_GE(scheduled, 12);

  // Date by date, as "Play Day" does: the traffic of each game.
  std::vector<double> bytesPerGame;
  // The dates are collected once, before the first game, so the changing marks do not disturb the
  // loop.
  for (int date : Dates()) {
    const std::uint64_t before = files.read + files.written;
    int games = 0;
    // The games of the date must be counted while they still carry 'U'. Each date in the list has
    // at least one such game, so the division below never meets zero.
    for (int n = 1; n <= league.ScheduleCount; ++n) games += league.Schedule[n].Month * 100 + league.Schedule[n].Day == date && store::HasStatus(league.Schedule[n], 'U');
    PlayDayCommand(PlayDayChoice::Day, date / 100, date % 100);
    bytesPerGame.push_back(static_cast<double>(files.read + files.written - before) / games);
  }
  // Counting ends here, so the files read by the checks below do not go through the counter.
  store::InstallFileLayer(nullptr);

  // Every game was played, posted once, and has its box score.
  std::map<int, int> wins;
  std::map<int, int> losses;
  std::map<int, int> runs;
  int played = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    // Empty entries and those marked 'D' are no games to be played; every other entry must have
    // reached 'P'.
    if (g.VisitorTeam == 0 || store::HasStatus(g, 'D')) continue;
    ASSERT_TRUE(store::HasStatus(g, 'P')) << "game " << n;
    ++played;
    EXPECT_TRUE(fs::exists(store::ResolveFileName(leagueFolder_, g.BoxFile.Str() + ".BOX"))) << g.BoxFile.Str();
    // Runs[1] belongs to the visitors and Runs[2] to the home team. The tallies made from them are
    // the yardstick for the team records and the standings below.
    const bool homeWon = g.Runs[2] > g.Runs[1];
    ++wins[homeWon ? g.HomeTeam : g.VisitorTeam];
    ++losses[homeWon ? g.VisitorTeam : g.HomeTeam];
    runs[g.VisitorTeam] += g.Runs[1];
    runs[g.HomeTeam] += g.Runs[2];
  }
  EXPECT_EQ(played, scheduled);
  const std::vector<store::GameScoreRecord> scores = PlayedGames();
  ASSERT_EQ(static_cast<int>(scores.size()), played);
  for (const store::GameScoreRecord& score : scores) {
    const int n = score.ScheduleGameNumber;
    // The number comes from a file, so its range is asserted before it is used as an index into
    // the schedule.
    ASSERT_GE(n, 1);
    ASSERT_LE(n, league.ScheduleCount);
    const store::ScheduleRecord& g = league.Schedule[n];
    EXPECT_EQ(score.Game.VisitorTeam, g.VisitorTeam) << n;
    EXPECT_EQ(score.Game.Runs[1], g.Runs[1]) << n;
    EXPECT_EQ(score.Game.Runs[2], g.Runs[2]) << n;
    EXPECT_EQ(score.Game.BoxFile.Str(), g.BoxFile.Str()) << n;
  }

  // The records and the standings agree with the scores.
  store::LoadLeagueTeams();
  // The teams have just been loaded again, so these figures come from the league's files and not
  // from what play left in memory.
  for (int t : LeagueTeams()) {
    EXPECT_EQ(store::Teams(t).Wins, wins[t]) << t;
    EXPECT_EQ(store::Teams(t).Losses, losses[t]) << t;
    EXPECT_EQ(store::Teams(t).BattingTotals[2].R, runs[t]) << t;
  }
  reports::Standings() = reports::StandingsRequest{};
  reports::Standings().View = reports::StandingsView::Replay;
  store::Setup().StandingsNameStyle = 0;
  // The standings are appended; every caller empties the report file first.
  std::ofstream(store::ResolveFileName(leagueFolder_, store::kReportFile), std::ios::binary | std::ios::trunc);
  reports::DisplayStandings();
  std::ifstream report(store::ResolveFileName(leagueFolder_, store::kReportFile), std::ios::binary);
  const std::string text{std::istreambuf_iterator<char>(report), std::istreambuf_iterator<char>()};
  for (int t : LeagueTeams()) {
    const std::string city = store::Teams(t).City.Str();
    const std::size_t found = text.find(city);
    ASSERT_NE(found, std::string::npos) << city;
    // The columns below are counted from the start of the line, two characters before the city.
    // Wins are read from column 19 and losses from column 23; stoi skips the padding blanks.
    const std::size_t at = found - 2;  // the clinch mark comes first
    const std::string line = text.substr(at, text.find('\r', at) - at);
    EXPECT_EQ(std::stoi(line.substr(19, 3)), wins[t]) << line;
    EXPECT_EQ(std::stoi(line.substr(23, 4)), losses[t]) << line;
  }

  // The players' season lines add up to their team's.
  std::vector<store::PlayerRecord> players;
  store::RecordFile playerFile(leagueFolder_ / store::kPlayerFile, store::kPlayerRecordLength);
  playerFile.ReadAll(playerFile.CountRecordsWhole(), players);
  for (int t : LeagueTeams()) {
    // The totals are kept separately for hands 1 and 2, so an entry posted under the wrong hand
    // shows even if the sum is right.
    for (int hand = 1; hand <= 2; ++hand) {
      int atBats = 0;
      int hits = 0;
      for (const store::PlayerRecord& p : players) {
        if (p.Team != t) continue;
        atBats += p.Batting(2, hand).AB;
        hits += p.Batting(2, hand).H;
      }
      EXPECT_EQ(atBats, store::TeamBatting(store::Teams(t), hand, 2).AB) << t << " " << hand;
      EXPECT_EQ(hits, store::TeamBatting(store::Teams(t), hand, 2).H) << t << " " << hand;
    }
  }

  // A game's file traffic stays the same from the first dates to the last.
  ASSERT_GE(bytesPerGame.size(), 8u);
  // The busiest of the first four dates is compared with the busiest of the last four; the minimum
  // of eight dates keeps the two groups apart. The later one may be a quarter higher, so 100000
  // bytes per game allow 125000, while traffic that grows with the games already played would
  // exceed it.
  const double early = *std::max_element(bytesPerGame.begin(), bytesPerGame.begin() + 4);
  const double late = *std::max_element(bytesPerGame.end() - 4, bytesPerGame.end());
  EXPECT_LE(late, early * 1.25) << "early " << early << " late " << late;

  // The same seed and date give the same played games.
  const std::vector<std::uint8_t> firstRun = File(store::kGameScoresFile);
  // The first run's bytes are already in memory, so the program state can be reset and the folder
  // changed. The league is built again from its own seed in a new folder, and the play seed is set
  // only after opening it, as building and opening may draw random numbers.
  test::ResetProgramState();
  store::SeedRandom(kTreeSeed);
  store::Folders().DataRoot = DataRoot();
  leagueFolder_ = folder_.Path() / "again" / "Tiny League";
  test::BuildDemoLeagueTree(folder_.Path() / "again" / "program", leagueFolder_, shape_);
  OpenTinyLeague();
  store::SeedRandom(59);
  for (int date : Dates()) PlayDayCommand(PlayDayChoice::Day, date / 100, date % 100);
  EXPECT_TRUE(File(store::kGameScoresFile) == firstRun);
}

TEST_F(SeasonAutoplayTest, QuickPlayBracketCrownsAChampion) {
  test::FixedClock clock(2026, 10, 1);
  store::SeedRandom(14);
  ASSERT_EQ(LeagueTeams().size(), 4u);
  // `b` refers to the live bracket, so the wins read after play are the ones the command recorded.
  const store::PlayoffsRecord& b = SeedSemiFinals(2);
  dialogs_.yesNoAnswers = {true};
  QuickPlayBracket();
  const int champion = SeriesWinner(b, 15);
  EXPECT_NE(champion, 0);
  EXPECT_EQ(dialogs_.shown.back().text, "Bracket Complete!");
  int playoffGames = 0;
  // Playoff games go to the same score file as season games, so they are picked out by their
  // record.
  for (const store::GameScoreRecord& score : PlayedGames()) playoffGames += store::IsPlayoffGame(score);
  const int seriesGames = b.SeriesWinsA[13] + b.SeriesWinsB[13] + b.SeriesWinsA[14] + b.SeriesWinsB[14] +
                          b.SeriesWinsA[15] + b.SeriesWinsB[15];
  EXPECT_EQ(playoffGames, seriesGames);
  // Two semifinals and a final, each won with two games, take at least 3 * 2 = 6.
  EXPECT_GE(seriesGames, 6);
}

// "Auto" on a series tied 3-3 plays game 7 alone; on a decided one it says so.
TEST_F(SeasonAutoplayTest, AutoPlaysWhatIsLeftOfASeries) {
  test::FixedClock clock(2026, 10, 1);
  store::SeedRandom(3);
  const std::vector<int> teams = LeagueTeams();
  store::PlayoffsRecord& b = CurrentPlayoffs();
  b.Seeds[1] = static_cast<std::uint8_t>(teams[0]);
  b.Seeds[2] = static_cast<std::uint8_t>(teams[1]);
  b.Seeds[9] = static_cast<std::uint8_t>(teams[2]);
  for (int round = 1; round <= 4; ++round) b.RoundWins[round] = 4;
  // The pairings are derived from the seeds, so the seeds must be in place first.
  SetPairings();
  b.SeriesWinsA[13] = 3;
  b.SeriesWinsB[13] = 3;
  dialogs_.yesNoAnswers = {true};
  AutoPlayCommand(13);
  // 3 + 3 wins and one more game make 7, with four wins deciding the series.
  EXPECT_EQ(b.SeriesWinsA[13] + b.SeriesWinsB[13], 7);
  EXPECT_NE(SeriesWinner(b, 13), 0);
  EXPECT_EQ(static_cast<int>(PlayedGames().size()), 1);
  EXPECT_EQ(dialogs_.shown.back().text, "Series Complete!");

  // The series is now decided, so the command must report that and leave the score file at one
  // game.
  dialogs_.yesNoAnswers = {false};
  AutoPlayCommand(13);
  EXPECT_EQ(dialogs_.shown.back().text, "This series has been played!");
  EXPECT_EQ(static_cast<int>(PlayedGames().size()), 1);
}

// Rosters far over a small limit make the general manager ask for the limits
// to be applied; the request ends with the game set-up that made it.
TEST_F(SeasonAutoplayTest, TheGameSetUpEndsTheRosterLimitRequest) {
  test::FixedClock clock(2026, 10, 1);
  store::SeedRandom(5);
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  rules.ComputerGMOn = 1;
  // All three choices are set alike, so the test does not depend on which of them applies on the
  // date played.
  rules.RosterLimitChoice = rules.MidSeasonRosterLimitChoice = rules.SeptemberRosterLimitChoice = 1;
  // The flag is written back to each team's file, so that it survives if the records are loaded
  // again during set-up.
  for (int team : LeagueTeams()) {
    store::LoadManagerRecords(team);
    store::Managers(team).ComputerGM = 1;
    store::WriteManagerRecord(team);
  }
  // Starts from a known state, so a request left over from elsewhere cannot affect the check at
  // the end.
  manager::GM().ApplyRosterLimits = false;
  const int date = Dates().front();
  PlayDayCommand(PlayDayChoice::Day, date / 100, date % 100);
  const store::LeagueTables& league = store::League();
  int played = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    played += g.Month * 100 + g.Day == date && store::HasStatus(g, 'P');
  }
  // At least one finished game shows that a game set-up really ran before the request is checked.
  EXPECT_GE(played, 1);
  EXPECT_FALSE(manager::GM().ApplyRosterLimits);
}

}  // namespace
}  // namespace zephra::season
