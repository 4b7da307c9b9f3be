/*
 * Covers three tools around the historical database: one creates the season folders, one turns a
 * people file into free-agent player records, and one condenses a player file into short entries
 * indexed by season. The tests place small input files where the tools look for them, run the
 * command with queued answers, and inspect the folders or records that result. The database tool
 * needs the people file and three statistics files before it writes, so tests of a full run must
 * supply them all.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "store/records/players/player_record.h"
#include "store/records/record_file.h"
#include "tools/data/history/history_database.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/history/history_snips.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"
#include "tools/data/seasons/season_tool_test.h"

namespace zephra::tools::data {
namespace {

namespace fs = std::filesystem;

class HistoryToolsTest : public SeasonToolTest {
 protected:
  // A people row of the file's 24 items.
  static std::string Person(const std::string& key, const std::string& first, const std::string& last,
                            const std::string& bats, const std::string& throws) {
    // Six empty items follow the city, which puts the first name at item 14, the last name at 15,
    // and bats and throws at 19 and 20. Adding or dropping a comma would move the later items to
    // the wrong place.
    return key + ",1950,1,2,USA,NY,Utica,,,,,,," + first + "," + last + ",Given,180,72," + bats + "," + throws +
           ",4/10/1972,9/1/1980,r1,b1\n";
  }
  static std::string PeopleHeader() {
    return "playerID,birthYear,birthMonth,birthDay,birthCountry,birthState,birthCity,deathYear,deathMonth,"
           "deathDay,deathCountry,deathState,deathCity,nameFirst,nameLast,nameGiven,weight,height,bats,throws,"
           "debut,finalGame,retroID,bbrefID\n";
  }
  // The files need to exist for the database tool to run to its end, but one line of filler is
  // enough. Tests that leave this call out get a ToolStop.
  void WriteStatistics() {
    const fs::path input = InputFolder(InputSet::HistoricalDatabase);
    WriteText(input / "batting.csv", "a\n");
    WriteText(input / "pitching.csv", "a\n");
    WriteText(input / "fielding.csv", "a\n");
  }
};

TEST_F(HistoryToolsTest, TheFolderToolRunTwiceLeavesTheFoldersAsTheyWere) {
  MkDirDebutSubFoldersCommandClick(talk_);
  const fs::path master = SliceSetFolder(2026, "-Master");
  // Written between the two runs, so a second run that emptied or rebuilt the folder would lose
  // it.
  WriteText(master / "BBPlayer", "kept");
  MkDirDebutSubFoldersCommandClick(talk_);
  int folders = 0;
  for (const auto& entry : fs::directory_iterator(ToolSeasonsFolder())) folders += entry.is_directory() ? 1 : 0;
  // The 14 are the debut sets: one for the years before 1900 and thirteen decades from the 1900s
  // to the 2020s. The total also catches a folder created under a second name.
  EXPECT_EQ(folders, 4 + 3 + 14 + 12);
  for (const char* name : {"BBHistory", "BBPlayer-Catalog", "BBPlayer-Career", "BBPlayer-CareerSlice",
                           "BBHistory2026-Debut-Pre-1900", "BBHistory2026-Debut-1900s", "BBHistory2026-Debut-2020s",
                           "BBHistory2026-Dominican Republic", "BBHistory2026-500PA-200IP-50GP"}) {
    EXPECT_TRUE(fs::is_directory(ToolSeasonsFolder() / name)) << name;
  }
  // Four bytes is the length of the text written before the second run.
  EXPECT_EQ(fs::file_size(master / "BBPlayer"), 4u);
  ASSERT_EQ(talk_.Said.size(), 2u);
  EXPECT_EQ(talk_.Said[1].Text, "DONE!");
}

TEST_F(HistoryToolsTest, DebutYearsFindTheirSets) {
  // The cases stand at the edges of the decades. Years outside 1900 to 2029 fall back to the
  // oldest set, so 2030 and an unknown year of 0 land there together with 1899.
  const std::pair<int, const char*> cases[] = {
      {1899, "-Debut-Pre-1900"}, {1900, "-Debut-1900s"}, {2029, "-Debut-2020s"}, {2030, "-Debut-Pre-1900"},
      {0, "-Debut-Pre-1900"},    {1955, "-Debut-1950s"}};
  for (const auto& [year, suffix] : cases) EXPECT_EQ(DebutSetSuffix(year), suffix) << year;
}

TEST_F(HistoryToolsTest, ThePeopleFileGivesOneFreeAgentRecordPerPerson) {
  WriteText(InputFolder(InputSet::HistoricalDatabase) / "people.csv",
            PeopleHeader() + Person("aaronha01", "Hank", "Aaron", "R", "R") +
                Person("longname01", "Al", "Abcdefghijklmnopqrst", "B", "L"));
  WriteStatistics();
  talk_.Answers = {true};
  BaseballHistoryCommand1Click(talk_);
  const std::vector<store::PlayerRecord> records = Players(ToolSeasonsFolder() / "BBHistory");
  ASSERT_EQ(records.size(), 2u);
  for (int n = 1; n <= 2; ++n) {
    // Player numbers follow the order of the rows and start at 1, so record n sits at index n - 1.
    const store::PlayerRecord& r = records[static_cast<std::size_t>(n - 1)];
    EXPECT_EQ(r.PlayerId, n);
    EXPECT_EQ(r.Season, 2011);
    EXPECT_EQ(r.Team, 99);
    EXPECT_EQ(r.TeamMigrated, 251) << "read as a free agent by every loader";
    EXPECT_EQ(r.League, 1);
    EXPECT_EQ(r.HomePark, 1);
    EXPECT_EQ(r.OriginalTeamMarker, 99);
    EXPECT_EQ(r.VelocityMarker, 123);
  }
  EXPECT_EQ(records[0].FirstName.Str(), "Hank");
  EXPECT_EQ(records[0].LastName.Str(), "Aaron");
  EXPECT_EQ(records[1].LastName.Str(), "Abcdefghijklmno") << "cut to 15";
  EXPECT_EQ(records[1].Bats.Str(), "S");
  EXPECT_EQ(records[1].Throws.Str(), "L");
  // A run that goes well says two things, the question and the closing message; a warning in
  // between would raise the count.
  ASSERT_EQ(talk_.Said.size(), 2u);
  EXPECT_EQ(talk_.Said[0].Text, "This is LONG! Continue?");
  EXPECT_EQ(talk_.Said[1].Text, "Finished!");
}

TEST_F(HistoryToolsTest, AMissingStatisticsFileStopsTheToolBeforeItWrites) {
  WriteText(InputFolder(InputSet::HistoricalDatabase) / "people.csv",
            PeopleHeader() + Person("a", "A", "B", "R", "R"));
  talk_.Answers = {true};
  // The command is called without RunTool, so the stop reaches the test as an exception instead of
  // being turned into a message.
  EXPECT_THROW(BaseballHistoryCommand1Click(talk_), ToolStop);
  EXPECT_FALSE(fs::exists(HistoryDatabaseFile()));
  talk_.Answers = {false};
  // With the statistics in place nothing but the No can prevent the file, which keeps this half
  // apart from the missing-file case above.
  WriteStatistics();
  BaseballHistoryCommand1Click(talk_);
  EXPECT_FALSE(fs::exists(HistoryDatabaseFile())) << "No changes nothing";
}

TEST_F(HistoryToolsTest, SnipsBoundEachSeasonsRecordsAndKeepTheirLines) {
  std::vector<store::PlayerRecord> records(3);
  // Records of one season lie next to each other, which is what lets a first and a last number
  // describe the whole season.
  records[0].Season = 1990;
  records[1].Season = 1990;
  records[2].Season = 1991;
  records[0].SeasonBatting.AB = 500;
  records[0].SeasonBatting.BB = 60;
  // Positions 6 and 8 share the highest count, 120 games, and position 4 has fewer, so the result
  // shows both that the maximum wins and that a tie goes to the lower position.
  records[0].Fielding(4, 1).G = 20;
  records[0].Fielding(6, 1).G = 120;
  records[0].Fielding(8, 1).G = 120;
  records[0].OriginalTeam.Set("R");
  records[1].Pitching[1].G = 30;
  records[1].Pitching[1].GS = 29;
  // 601 outs are 200 innings and one out; the entry keeps whole innings, so the odd out is
  // dropped.
  records[1].Pitching[1].Outs = 601;
  const fs::path file = folder_.Path() / "BBPlayer";
  store::RecordFile(file, store::kPlayerRecordLength).RewriteAll<store::PlayerRecord>(records);

  const HistorySnips snips = LoadHistorySnip(file);
  ASSERT_EQ(snips.SnipRecordCount, 3);
  // The arrays are indexed by the year itself and hold record numbers that start at 1, with the
  // last one included. That leaves 0 free to mean a season without records.
  EXPECT_EQ(snips.FirstRecord[1990], 1);
  EXPECT_EQ(snips.LastRecord[1990], 2);
  EXPECT_EQ(snips.FirstRecord[1991], 3);
  EXPECT_EQ(snips.LastRecord[1991], 3);
  for (int year = kFirstSnipSeason; year <= kLastSnipSeason; ++year) {
    if (year == 1990 || year == 1991) continue;
    EXPECT_EQ(snips.FirstRecord[year] + snips.LastRecord[year], 0) << year;
  }
  // 500 at-bats plus 60 walks.
  EXPECT_EQ(snips.Snips[0].PlateAppearances, 560);
  EXPECT_EQ(snips.Snips[0].MainPosition, 6) << "the first of a tie";
  EXPECT_EQ(snips.Snips[0].OriginalTeamLetter, 'R');
  EXPECT_EQ(snips.Snips[1].Innings, 200);
  EXPECT_EQ(snips.Snips[1].GamesStarted, 29);
  EXPECT_EQ(snips.Snips[2].MainPosition, 9) << "no fielding games";
  // A file that does not exist gives an empty result, not a stop.
  EXPECT_EQ(LoadHistorySnip(folder_.Path() / "missing").SnipRecordCount, 0);
}

}  // namespace
}  // namespace zephra::tools::data
