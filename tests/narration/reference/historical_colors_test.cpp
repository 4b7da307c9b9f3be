/*
 * Builds a small league and a colour file under the test's folder, runs ApplyHistoricalColors and
 * reads the team and manager records back from disk, so the checks see what was saved. Teams start
 * with a home colour of 77, which no row produces, so a 77 afterwards means the team was left
 * alone. Colours are stored as red + 256 * green + 65536 * blue. The messages shown are recorded,
 * and the last one gives the number of teams updated.
 */
#include "narration/reference/historical_colors.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "store/league/teams/league_teams.h"
#include "store/records/teams/manager_record.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/folders_state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"
#include "support/test_league.h"

namespace zephra::narration {
namespace {

namespace fs = std::filesystem;

class HistoricalColorsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_ / "league";
    store::Folders().ProgramFolder = folder_ / "program";
    // Both folders must exist before a test writes to them, since opening a file for writing does
    // not create its folder.
    fs::create_directories(store::Folders().LeagueFolder);
    fs::create_directories(store::Folders().ProgramFolder);
  }

  void AddTeam(int number, const std::string& city, int season, bool inLeague = true) {
    test::WriteTestTeam(store::Folders().LeagueFolder, number, 20 * number, 2);
    store::RecordFile teams(store::Folders().LeagueFolder / store::kTeamFile, store::kTeamRecordLength);
    // The record is read, changed and written back whole, so the fields not set here keep what the
    // test team was written with.
    store::TeamRecord team = teams.Read<store::TeamRecord>(number);
    team.City = city;
    team.Season = static_cast<std::int16_t>(season);
    team.InLeague = inLeague ? 1 : 0;
    team.HomeBackColor = 77;
    teams.Write(number, team);
  }

  // The rows, one a line, padded with a comment line to the file's usable size.
  static void WriteColors(const std::vector<std::string>& rows) {
    // Empty lines bring the text up to at least 600 bytes, because a file of 499 is turned away as
    // too short.
    std::string text;
    for (const std::string& row : rows) text += row + "\n";
    while (text.size() < 600) text += "\n";
    // Binary mode keeps each line end at one byte on Windows too, so the file is as long as the
    // text.
    std::ofstream(store::Folders().ProgramFolder / kHistoricalColorsFile, std::ios::binary) << text;
  }

  static store::TeamRecord StoredTeam(int number) {
    return store::RecordFile(store::Folders().LeagueFolder / store::kTeamFile, store::kTeamRecordLength)
        .Read<store::TeamRecord>(number);
  }
  static store::ManagerRecord StoredManager(int number) {
    return store::RecordFile(store::Folders().LeagueFolder / store::kManagerFile, store::kManagerRecordLength)
        .Read<store::ManagerRecord>(number);
  }

  test::RecordingDialogs dialogs_;
};

// A row: city, seasons, then five colours as red, green, blue.
std::string Row(const std::string& city, const std::string& first, const std::string& last,
                const std::string& homeBack) {
  // The home colour comes in as one string with its own commas, which lets a case pass odd parts
  // such as "-5,abc,". The other four colours are fixed as 1 to 12.
  return "\"" + city + "\"," + first + "," + last + "," + homeBack + ",1,2,3,4,5,6,7,8,9,10,11,12";
}

TEST_F(HistoricalColorsTest, AShortFileIsReportedAndNothingIsSaved) {
  AddTeam(5, "Boston (A)", 1950);
  // The whole team file as bytes, to compare after each run.
  const std::vector<std::uint8_t> before =
      store::RecordFile(store::Folders().LeagueFolder / store::kTeamFile, 1).ReadWhole();
  for (const std::size_t size : {std::size_t{0}, std::size_t{499}}) {
    const fs::path file = store::Folders().ProgramFolder / kHistoricalColorsFile;
    // Size 0 stands for a missing file, so nothing is written; the second pass replaces the empty
    // file left by the first with 499 blanks.
    if (size > 0) std::ofstream(file, std::ios::binary) << std::string(size, ' ');
    dialogs_.shown.clear();
    ApplyHistoricalColors();
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].text,
              "Unable to locate BBHistoricalColors.txt in " + store::Folders().ProgramFolder.string());
    EXPECT_TRUE(fs::exists(file)) << "a missing file is created empty";
    EXPECT_EQ(fs::file_size(file), size);
    EXPECT_EQ(store::RecordFile(store::Folders().LeagueFolder / store::kTeamFile, 1).ReadWhole(), before);
  }
}

TEST_F(HistoricalColorsTest, MatchingRowsColorTheTeams) {
  struct Case {
    const char* what;
    int team;
    const char* city;
    int season;
    std::int32_t homeBack;  // 77: not matched
  };
  // Detroit in 1955 falls in both 1901-1960 and 1950-9999, and the later row wins: 255 * 65536 =
  // 16711680. In 1940 just the first fits, giving 255 * 256 = 65280. A last season of 0 leaves the
  // range open. Letter case is ignored for a plain city but counts for an alias, so "Boston (N)"
  // stays at 77 where "BOSTON (N)" gets 2.
  const Case cases[] = {
      {"an open-ended range", 1, "Boston (A)", 2010, 255},
      {"the last matching row", 2, "Detroit", 1955, 16711680},
      {"the earlier row alone", 3, "Detroit", 1940, 65280},
      {"an alias", 4, "New York (Y)", 1930, 1},
      {"an alias written in another case", 6, "Boston (N)", 1930, 77},
      {"an alias in its own case", 7, "BOSTON (N)", 1930, 2},
      {"a city in other letters", 8, "detroit", 1940, 65280},
      {"a component above 255", 41, "Clamp High", 1950, 255 + 256 * 255},
      {"components below 0 or not numbers", 42, "Clamp Low", 1950, 0},
      {"a season outside", 43, "Clamp High", 1949, 77},
  };
  for (const Case& c : cases) AddTeam(c.team, c.city, c.season);
  // The same city and season as team 2, so being outside the league is what keeps it at 77.
  AddTeam(44, "Detroit", 1955, false);
  WriteColors({
      Row("Boston (A)", "1901", "0", "255,0,0"),
      Row("Detroit", "1901", "1960", "0,255,0"),
      Row("Detroit", "1950", "9999", "0,0,255"),
      Row("NEW YORK(A)", "1920", "1939", "1,0,0"),
      Row("BOSTON(N)", "1920", "1939", "2,0,0"),
      Row("Clamp High", "1950", "1950", "300,255.4,0"),
      Row("Clamp Low", "1950", "1950", "-5,abc,"),
  });
  ApplyHistoricalColors();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(StoredTeam(c.team).HomeBackColor, c.homeBack);
  }
  EXPECT_EQ(StoredTeam(44).HomeBackColor, 77) << "a team outside the league is not loaded";
  // The fixed numbers of the row land in order: 1, 2, 3 in the home fore colour, then the two road
  // colours, and the last three in the manager's record.
  EXPECT_EQ(StoredTeam(1).HomeForeColor, 1 + 256 * 2 + 65536 * 3);
  EXPECT_EQ(StoredTeam(1).RoadBackColor, 4 + 256 * 5 + 65536 * 6);
  EXPECT_EQ(StoredTeam(1).RoadForeColor, 7 + 256 * 8 + 65536 * 9);
  EXPECT_EQ(StoredManager(1).ThirdColor, 10 + 256 * 11 + 65536 * 12);
  // Stops the test here if nothing was shown, as back() on an empty list is undefined.
  ASSERT_FALSE(dialogs_.shown.empty());
  // Ten cases less the two left at 77. Detroit in 1955 matches two rows but counts once.
  EXPECT_EQ(dialogs_.shown.back().text, "8 teams found and updated!");
}

TEST_F(HistoricalColorsTest, OnlyTheFirstHundredRowsAreRead) {
  AddTeam(1, "Row 100", 1950);
  AddTeam(2, "Row 101", 1950);
  std::vector<std::string> rows;
  // Each row names its own city, so a team can be coloured by one row alone, and row 101 is the
  // first past the limit.
  for (int i = 1; i <= 101; ++i) rows.push_back(Row("Row " + std::to_string(i), "1900", "0", "9,0,0"));
  WriteColors(rows);
  ApplyHistoricalColors();
  EXPECT_EQ(StoredTeam(1).HomeBackColor, 9);
  EXPECT_EQ(StoredTeam(2).HomeBackColor, 77);
  EXPECT_EQ(dialogs_.shown.back().text, "1 teams found and updated!");
}

}  // namespace
}  // namespace zephra::narration
