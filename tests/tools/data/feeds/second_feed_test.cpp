/*
 * Checks the import of the second feed, six CSV exports of one season that are joined into the
 * league's player, extended and club files. WriteFeed lays down a small set with known figures,
 * Run queues a yes and imports, and the tests read the files back. Numbers follow the batting
 * export first: Tom's three lines are players 1 to 3 and Al is 4. Pat and Rel, who appear only
 * among the pitchers, follow as 5 and 6.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "store/files/file_names.h"
#include "store/league/league_players.h"
#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"
#include "store/records/record_codec.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "tools/data/feeds/second_feed.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

// Used both for the names of the files written and for the season imported; the two have to agree
// or the tool would not find the exports.
constexpr int kYear = store::EditionYear;

std::string Line(int items, const std::map<int, std::string>& columns) {
  // The width is a parameter because each export has its own number of columns. A value given for
  // a column beyond it is dropped without notice.
  std::string line;
  for (int c = 1; c <= items; ++c) {
    if (c > 1) line += ',';
    if (const auto found = columns.find(c); found != columns.end()) line += found->second;
  }
  return line + "\n";
}

// Only the first column gets a heading, so the tests rely on columns being found by position and
// not by title.
std::string Header(int items) { return Line(items, {{1, "id"}}); }

// Uniform is in column 5, age in 6, games in 9 and at-bats in 10. Column 11 is a quarter of the
// at-bats, rounded down: 350 gives 87.
std::string Batting(const std::string& first, const std::string& last, const std::string& code, int g, int ab) {
  return Line(32, {{2, first}, {3, last}, {4, code}, {5, "12"}, {6, "29"}, {9, std::to_string(g)},
                   {10, std::to_string(ab)}, {11, std::to_string(ab / 4)}});
}

// Column 10 names the split and decides which batting line the at-bats in column 12 go to.
std::string Split(const std::string& first, const std::string& last, const std::string& code,
                  const std::string& split, int ab) {
  return Line(24, {{2, first}, {3, last}, {4, code}, {10, split}, {12, std::to_string(ab)}});
}

// Innings are decimal here, with thirds written out: "100.333" is 100 innings and one out.
std::string Pitching(const std::string& first, const std::string& last, const std::string& code,
                     const std::string& innings) {
  return Line(34, {{2, first}, {3, last}, {4, code}, {5, "40"}, {6, "31"}, {9, "20"}, {10, "5"}, {13, innings},
                   {14, "300"}});
}

// One line per player and position, with the position number in column 9, games in 10 and innings
// in 12.
std::string Fielding(const std::string& first, const std::string& last, const std::string& code, int position,
                     const std::string& innings) {
  return Line(19, {{2, first}, {3, last}, {4, code}, {9, std::to_string(position)}, {10, "40"}, {12, innings},
                   {13, "60"}, {14, "100"}});
}

// Height is in inches in column 4, weight in 5 and the hands in 6 and 7. The "B" in column 6 is
// stored as "S".
std::string Person(const std::string& first, const std::string& last, int inches, const std::string& kind) {
  return Line(9, {{2, first}, {3, last}, {4, std::to_string(inches)}, {5, "200"}, {6, "B"}, {7, "R"}, {9, kind}});
}

class SecondFeedTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    folder_ = store::Folders().LeagueFolder;
  }

  // Asking SecondFeedFile for the path keeps folder and file name the same as the tool's. The
  // folders are made first, as a stream cannot create them.
  void Write(const char* prefix, const std::string& text) {
    const fs::path file = SecondFeedFile(prefix, kYear);
    fs::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << text;
  }

  // Tom has a line for each of two clubs and a "TOT" line that adds them up: 50 + 40 games and 200
  // + 150 at-bats. Pat and Rel have no batting line, and Rel is missing from the "Players_" export
  // too. Extra batting lines go last, so they do not shift the numbers of the others.
  void WriteFeed(const std::string& extraBatting = "") {
    Write("Players_", Header(9) + Person("Tom", "Trade", 74, "B") + Person("Al", "Alone", 70, "B") +
                          Person("Pat", "Pitcher", 76, "P"));
    Write("Batting_", Header(32) + Batting("Tom", "Trade", "HBC", 50, 200) + Batting("Tom", "Trade", "NGT", 40, 150) +
                          Batting("Tom", "Trade", "TOT", 90, 350) + Batting("Al", "Alone", "HBC", 60, 100) +
                          extraBatting);
    // The two splits differ only in their capitals, which is how the import tells them apart.
    Write("BattingLR_", Header(24) + Split("Al", "Alone", "HBC", "vs r", 30) + Split("Al", "Alone", "HBC", "Vs R", 70));
    Write("Pitching_", Header(34) + Pitching("Pat", "Pitcher", "NGT", "100.333") +
                           Pitching("Rel", "Iever", "HBC", "7.667"));
    Write("PitchingLR_", Header(24));
    Write("Fielding_", Header(19) + Fielding("Al", "Alone", "HBC", 6, "350.6") + Fielding("Al", "Alone", "HBC", 12, "9"));
  }

  // For an import that is agreed to; a test of the refusal has to call ImportSecondFeed itself.
  void Run() {
    talk_.Answers.push_back(true);
    ImportSecondFeed(LeagueFolder(), talk_, kYear);
  }

  // Serves the main and the extended player file alike. The caller has to pass the length that
  // belongs to Record, and player n comes back at index n - 1.
  template <class Record>
  std::vector<Record> Read(const char* name, std::size_t length) const {
    const store::RecordFile file(store::ResolveFileName(folder_, name), length);
    std::vector<Record> records;
    file.ReadAll(file.CountRecordsRounded(), records);
    return records;
  }

  store::TeamRecord Team(int team) const {
    return store::RecordFile(folder_ / store::kTeamFile, store::kTeamRecordLength).Read<store::TeamRecord>(team);
  }

  // Counts instead of stopping at the first hit, so a player listed twice on one roster is
  // noticed.
  static int Slots(const store::TeamRecord& t, int number) {
    int slots = 0;
    for (int slot = 1; slot <= 100; ++slot) slots += t.Roster[slot] == number ? 1 : 0;
    return slots;
  }

  fs::path folder_;
};

TEST_F(SecondFeedTest, ATradedPlayerHasARecordPerClubAndOneSeasonTotal) {
  WriteFeed();
  Run();
  // Three records for Tom and one each for Al, Pat and Rel.
  EXPECT_EQ(talk_.Said.back().Text, "DataCt: 6");
  const auto players = Read<store::PlayerRecord>(store::kPlayerFile, store::kPlayerRecordLength);
  const auto extended = Read<store::PlayerRecord2>(store::kPlayerFile2, store::kPlayerRecord2Length);
  ASSERT_EQ(players.size(), 6u);
  ASSERT_EQ(extended.size(), 6u);
  // The clubs of Tom's lines in order: "HBC" is club 1, "NGT" is club 2, and the season total goes
  // to 99.
  const int teams[] = {1, 2, 99};
  for (int n = 0; n < 3; ++n) {
    EXPECT_EQ(players[n].LastName.Str(), "Trade");
    EXPECT_EQ(players[n].Team, teams[n]);
    // Tom's 74 inches are 6 * 12 + 2. His one line in "Players_" has to reach all three of his
    // records.
    EXPECT_EQ(extended[n].HeightFeet, 6);
    EXPECT_EQ(extended[n].HeightInches, 2);
    EXPECT_EQ(extended[n].Weight, 200);
    EXPECT_EQ(extended[n].Stamp4316, 88);
    EXPECT_EQ(extended[n].Field3920, 111);
    EXPECT_EQ(players[n].Bats.Str(), "S");
  }
  // The total of 350 belongs to the third record, the one made from the "TOT" line.
  EXPECT_EQ(players[2].SeasonBatting.AB, 350);
  EXPECT_EQ(Slots(Team(1), 1), 1);
  EXPECT_EQ(Slots(Team(2), 2), 1);
  for (const int team : {1, 2, 3, 4, 11, 41}) EXPECT_EQ(Slots(Team(team), 3), 0) << team;  // "TOT" on no roster
  EXPECT_EQ(Team(1).Season, kYear);
  EXPECT_EQ(players[0].PhotoFile.Str(), "Tom_Trade.jpg");
  EXPECT_EQ(players[0].Season, kYear);
  EXPECT_EQ(players[0].PlayerId, 1);
  EXPECT_EQ(players[0].Uniform, 12);
  EXPECT_EQ(players[0].Age, 29);
}

TEST_F(SecondFeedTest, SplitsInningsAndFieldingGoWhereTheirColumnsSay) {
  WriteFeed();
  Run();
  const auto players = Read<store::PlayerRecord>(store::kPlayerFile, store::kPlayerRecordLength);
  const auto extended = Read<store::PlayerRecord2>(store::kPlayerFile2, store::kPlayerRecord2Length);
  ASSERT_EQ(players.size(), 6u);
  const store::PlayerRecord& alone = players[3];
  EXPECT_EQ(alone.Batting(1, 1).AB, 30);  // "vs r" is not "Vs R"
  EXPECT_EQ(alone.Batting(1, 2).AB, 70);
  // Innings at a position are rounded to whole ones, so 350.6 becomes 351.
  EXPECT_EQ(alone.InningsAtPosition[6], 351);
  EXPECT_EQ(alone.Fielding(6, 1).G, 40);
  EXPECT_EQ(alone.Fielding(6, 1).A, 100);
  // 70 inches are 5 * 12 + 10.
  EXPECT_EQ(extended[3].HeightFeet, 5);
  EXPECT_EQ(extended[3].HeightInches, 10);
  // Listed only in the pitching export: made from it, on his club.
  const store::PlayerRecord& pitcher = players[4];
  EXPECT_EQ(pitcher.LastName.Str(), "Pitcher");
  EXPECT_EQ(pitcher.Team, 2);
  EXPECT_EQ(pitcher.Uniform, 40);
  // 100 * 3 + 1 = 301 outs from "100.333". Read in the first feed's notation, the digits after the
  // point would count outs instead of thirds.
  EXPECT_EQ(pitcher.Pitching[1].Outs, 301);
  EXPECT_EQ(pitcher.DisplayWithPitchers, 1);
  EXPECT_EQ(pitcher.DisplayWithBatters, 0);
  // Records made from a batting line carry 111 here; one made from the pitching export keeps 0.
  EXPECT_EQ(extended[4].Field3920, 0);
  // "7.667" is 7 * 3 + 2 = 23 outs. Rel has no line in "Players_", yet he still gets his record.
  EXPECT_EQ(players[5].Pitching[1].Outs, 23);
}

// Both tables hold the feed's players, the extended records as written.
TEST_F(SecondFeedTest, TheExtendedTableHoldsTheNewPlayersRecords) {
  store::LeaguePlayerTables& tables = store::PlayerTables();
  store::ReadLeaguePlayers();
  // Marks each old row, so one left in the table would differ from the new record on file.
  for (int n = 1; n <= tables.LeaguePlayerCount; ++n) tables.LeaguePlayers2(n).Nickname.Set("Replaced");
  WriteFeed();
  Run();
  const auto extended = Read<store::PlayerRecord2>(store::kPlayerFile2, store::kPlayerRecord2Length);
  ASSERT_EQ(tables.LeaguePlayerCount, 6);
  ASSERT_EQ(extended.size(), 6u);
  EXPECT_EQ(tables.Players2.size(), 6u);
  for (int n = 1; n <= 6; ++n) {
    // The table counts players from 1 and the list from 0, hence the - 1. Comparing encoded
    // records covers all the stored fields at once.
    EXPECT_EQ(store::EncodeRecord(tables.LeaguePlayers2(n)),
              store::EncodeRecord(extended[static_cast<std::size_t>(n) - 1]))
        << n;
  }
}

TEST_F(SecondFeedTest, AnUnknownTeamCodeStopsTheToolBeforeAnyWrite) {
  // The bad line comes after good ones, so the test also shows that records already built from
  // those are not written.
  WriteFeed(Batting("Zed", "Nowhere", "XYZ", 10, 20));
  // Both files are kept byte for byte before the run, because a changed record would leave a
  // file's size the same.
  const std::string players = test::ReadRaw(store::ResolveFileName(folder_, store::kPlayerFile));
  const std::string clubs = test::ReadRaw(store::ResolveFileName(folder_, store::kTeamFile));
  Run();
  EXPECT_EQ(talk_.Said.back().Text, "XYZ Missing!");
  EXPECT_EQ(test::ReadRaw(store::ResolveFileName(folder_, store::kPlayerFile)), players);
  EXPECT_EQ(test::ReadRaw(store::ResolveFileName(folder_, store::kTeamFile)), clubs);
}

TEST_F(SecondFeedTest, NoChangesNothing) {
  WriteFeed();
  const std::string players = test::ReadRaw(store::ResolveFileName(folder_, store::kPlayerFile));
  talk_.Answers.push_back(false);
  ImportSecondFeed(LeagueFolder(), talk_, kYear);
  // Ends the test if the question is missing, since the next line reads message 0.
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Text, "Import the second feed's data for " + std::to_string(kYear) + "?");
  EXPECT_EQ(test::ReadRaw(store::ResolveFileName(folder_, store::kPlayerFile)), players);
}

}  // namespace
}  // namespace zephra::tools::data
