/*
 * Checks what the user can do with a filled player grid: sort it by its headings, print it, and
 * release or delete the players it found. The sorting and printing tests put rows straight into
 * view_, so they need no league and no listing. The question tests script the user's answers
 * through a dialog recorder and read back what was shown. The release tests go through files: they
 * write two teams to the test folder, run the tool, and read the records again before checking
 * them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database_test.h"
#include "reports/database/database_report.h"
#include "reports/database/found_player_tools.h"
#include "reports/database/grid_sort.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/records/teams/daily_lineup_entries.h"
#include "store/setup/data_folders.h"
#include "support/recording/recording_dialogs.h"
#include "support/test_league.h"

namespace zephra::reports {
namespace {

class DatabaseCommandsTest : public DatabaseTest {
 protected:
  // A grid of number, name, team, two statistics and the player number.
  void Grid(const std::vector<std::vector<std::string>>& rows) {
    store::GridTable& grid = view_.DataGrid;
    // Starting over from one heading row drops earlier rows, so a test can call Grid again inside
    // a loop.
    grid = store::GridTable(1, 6, 1);
    view_.HeaderDataGrid = store::GridTable(1, 6, 1);
    // Column 5 has no heading because it carries the player number, which the report must leave
    // out.
    const std::vector<std::string> headings = {"", "", "Team", "  HR", "Salary", ""};
    for (int c = 0; c < 6; ++c) grid.Cell(0, c) = view_.HeaderDataGrid.Cell(0, c) = headings[static_cast<std::size_t>(c)];
    for (const auto& cells : rows) {
      const int r = grid.AddRow();
      for (int c = 0; c < 6; ++c) grid.Cell(r, c) = cells[static_cast<std::size_t>(c)];
    }
  }
  // Starts at row 1, as row 0 holds the headings.
  std::vector<std::string> Column(int col) const {
    std::vector<std::string> out;
    for (int r = 1; r < view_.DataGrid.Rows(); ++r) out.push_back(view_.DataGrid.Cell(r, col));
    return out;
  }
  using Cells = std::vector<std::string>;
};

TEST_F(DatabaseCommandsTest, HeadingClicksSortAndAreRemembered) {
  Grid({{"1", "Baker,Al", "AAA", "12", "100", "1"},
        {"2", "Able,Bo", "BBB", "30", "90", "2"},
        {"3", "Cole,Cy", "CCC", "5", "80", "3"}});
  view_.CurrentLayout = 50;
  view_.GridSortColumn = 0;
  HeaderClick(view_, store::Setup(), 3);
  // The cells compare as numbers: as text, descending order would be 5, 30, 12.
  EXPECT_EQ(Column(3), (Cells{"30", "12", "5"}));
  // The row numbers do not travel with their players. Able came in as number 2 and is now first,
  // yet column 0 still reads 1, 2, 3.
  EXPECT_EQ(Column(0), (Cells{"1", "2", "3"}));
  EXPECT_EQ(store::Setup().DatabaseGridOption1[50], 3);
  // Direction 2 is descending, as the order 30, 12, 5 above shows. Column and direction are stored
  // under the current layout, here 50.
  EXPECT_EQ(store::Setup().DatabaseGridOption2[50], 2);
  HeaderClick(view_, store::Setup(), 3);
  EXPECT_EQ(Column(3), (Cells{"5", "12", "30"}));
  // The name sorts ascending whatever the toggle says, twice over.
  for (int i = 0; i < 2; ++i) {
    HeaderClick(view_, store::Setup(), 1);
    EXPECT_EQ(Column(1), (Cells{"Able,Bo", "Baker,Al", "Cole,Cy"}));
  }
  // The salary is not sorted; nothing while the lists fill.
  HeaderClick(view_, store::Setup(), 4);
  // These are the salaries in the name order left by the last sort: Able 90, Baker 100, Cole 80. A
  // salary sort would give 80, 90, 100 or the reverse.
  EXPECT_EQ(Column(4), (Cells{"90", "100", "80"}));
  view_.Loading = true;
  HeaderClick(view_, store::Setup(), 3);
  EXPECT_EQ(Column(1), (Cells{"Able,Bo", "Baker,Al", "Cole,Cy"}));
}

// Restoring must not act like a heading click. A click on the column already sorted flips the
// direction, while here the grid comes back descending and the direction is still 2 afterwards.
TEST_F(DatabaseCommandsTest, RememberedSortComesBackAfterARelisting) {
  Grid({{"1", "A", "T", "1", "", "1"}, {"2", "B", "T", "3", "", "2"}, {"3", "C", "T", "2", "", "3"}});
  view_.RestoreSortColumn = 3;
  view_.RestoreSortDirection = 2;
  view_.GridSortDirection = 2;
  DataGridDisplayClick(view_, store::Setup(), 3);
  EXPECT_EQ(Column(3), (Cells{"3", "2", "1"}));
  // The remembered column is used up by this one call.
  EXPECT_EQ(view_.RestoreSortColumn, 0);
  EXPECT_EQ(view_.GridSortDirection, 2);
}

TEST_F(DatabaseCommandsTest, ReportPrintsTheHeadingAndUpToTheMaximum) {
  Grid({{"1", "Longnamedplayer,Maximilian", "ABCDEFGHI", "12", "1,000", "7"},
        {"2", "B", "T", "3", "5", "8"},
        {"3", "C", "T", "2", "5", "9"},
        {"4", "D", "T", "1", "5", "10"}});
  const std::vector<std::string> ten = DatabaseReportLines(view_.DataGrid, "My Layout", 10);
  // One heading line and four players.
  ASSERT_EQ(ten.size(), 5u);
  // Positions 1, 5, 24 and 31; "HR" prints in 3, "SALARY" in 7; the player
  // number column is left out.
  EXPECT_EQ(ten[0], std::string("    My Layout") + std::string(10, ' ') + "Team   " + " HR Salary");
  // The name has positions 5 to 23 but is cut to 17 characters, which leaves two spaces before the
  // team. The team is cut to 7 characters, so ABCDEFGHI prints as ABCDEFG and the statistics still
  // start at 31.
  EXPECT_EQ(ten[1], std::string("  1 Longnamedplayer,M  ABCDEFG 12  1,000"));
  // The maximum counts players and not the heading, so 2 gives three lines. A maximum of 0 means
  // no limit.
  EXPECT_EQ(DatabaseReportLines(view_.DataGrid, "My Layout", 2).size(), 3u);
  EXPECT_EQ(DatabaseReportLines(view_.DataGrid, "My Layout", 0).size(), 5u);
}

TEST_F(DatabaseCommandsTest, ReportRowNumbersPrintWholeAndTheColumnsKeepTheirPlaces) {
  struct Case {
    const char* number;
    const char* start;
  };
  // A row number is right-aligned in three places. A longer one prints in full and pushes the name
  // to the right: with 1000 the name starts at position 6 instead of 5. The gap after the name
  // takes up the difference, so the team does not move.
  const Case cases[] = {{"7", "  7 B"}, {"999", "999 B"}, {"1000", "1000 B"}, {"12345", "12345 B"}};
  for (const Case& c : cases) {
    Grid({{c.number, "B", "T", "3", "5", "8"}});
    const std::vector<std::string> lines = DatabaseReportLines(view_.DataGrid, "My Layout", 0);
    ASSERT_EQ(lines.size(), 2u) << c.number;
    const std::string& line = lines[1];
    EXPECT_EQ(line.substr(0, std::string(c.start).size()), c.start) << line;
    // The team still prints at position 24 and the statistics from 31.
    EXPECT_EQ(line.substr(23, 1), "T") << line;
    // The 3 fills three places and the 5 fills seven. The comparison runs to the end of the line,
    // so it also proves that player number 8 is not printed.
    EXPECT_EQ(line.substr(30), "  3      5") << line;
  }
}

TEST_F(DatabaseCommandsTest, QuestionsAskTwiceAndStopOnNo) {
  EXPECT_EQ(FoundPlayersQuestion(FoundPlayersTool::Release, 1), "Release 1 player to the free agent pool?");
  EXPECT_EQ(FoundPlayersQuestion(FoundPlayersTool::Release, 3), "Release 3 players to the free agent pool?");
  EXPECT_EQ(FoundPlayersQuestion(FoundPlayersTool::Delete, 3), "Delete 3 players?");
  // The recorder is not passed to the function under test; it receives the dialogs simply by
  // existing in this scope.
  test::RecordingDialogs dialogs;
  dialogs.yesNoAnswers = {true, true};
  EXPECT_TRUE(ConfirmFoundPlayersTool(FoundPlayersTool::Release, 1));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_EQ(dialogs.shown[0].text, "Release 1 player to the free agent pool?");
  EXPECT_EQ(dialogs.shown[0].title, dialogs.shown[0].text);
  EXPECT_EQ(dialogs.shown[1].text, "Confirm. Release 1 player to the free agent pool?");
  dialogs.shown.clear();
  // Yes to the first question and no to the second must still refuse.
  dialogs.yesNoAnswers = {true, false};
  EXPECT_FALSE(ConfirmFoundPlayersTool(FoundPlayersTool::Delete, 2));
  dialogs.shown.clear();
  // With a count of 0 no question is asked. One message says that no players were found, and the
  // result is false.
  EXPECT_FALSE(ConfirmFoundPlayersTool(FoundPlayersTool::Delete, 0));
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].text, kNoPlayersFound);
}

TEST_F(DatabaseCommandsTest, BothQuestionsCarryTheErrorIconAndTheirTextAsTitle) {
  struct Case {
    FoundPlayersTool tool;
    int count;
    const char* question;
  };
  const Case cases[] = {
      {FoundPlayersTool::Delete, 2, "Delete 2 players?"},
      {FoundPlayersTool::Release, 1, "Release 1 player to the free agent pool?"},
  };
  for (const Case& c : cases) {
    // A new recorder for each case starts with an empty list and a full set of answers, so indexes
    // 0 and 1 are this case's two questions.
    test::RecordingDialogs dialogs;
    dialogs.yesNoAnswers = {true, true};
    EXPECT_TRUE(ConfirmFoundPlayersTool(c.tool, c.count));
    ASSERT_EQ(dialogs.shown.size(), 2u) << c.question;
    const std::string texts[] = {c.question, std::string("Confirm. ") + c.question};
    for (std::size_t i = 0; i < 2; ++i) {
      EXPECT_EQ(dialogs.shown[i].kind, "yesno") << texts[i];
      EXPECT_EQ(dialogs.shown[i].text, texts[i]);
      EXPECT_EQ(dialogs.shown[i].title, texts[i]);
      EXPECT_EQ(dialogs.shown[i].icon, platform::DialogIcon::Critical) << texts[i];
    }
  }
}

class ReleaseTest : public DatabaseCommandsTest {
 protected:
  // Team 5 gets players 1 to 20 and team 205 gets players 21 to 35, in slot order. The league
  // folder is set and both teams are written before ReadLeaguePlayers, which loads the result into
  // the shared tables.
  void SetUp() override {
    DatabaseCommandsTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    test::WriteTestTeam(folder_.Path(), 5, 1, 20);
    test::WriteTestTeam(folder_.Path(), 205, 21, 15);
    store::ReadLeaguePlayers();
  }
  // Daily lineups naming slots 12 and 13 on two dates.
  static void Lineups(int team) {
    store::LoadManagerRecords(team);
    store::ManagerRecord& m = store::Managers(team);
    store::TeamLineupRecord& l = store::TeamLineups(team);
    for (const int month : {4, 11}) {
      // Slot 12 is marked 6 and slot 13 is marked 4, so the marks that remain after a release tell
      // whose entries were kept.
      store::DailyLineupSlot(m, l, month, 3, 2, 1) = 12;
      store::DailyLineupMark(m, l, month, 3, 2, 1) = 6;
      store::DailyLineupSlot(m, l, month, 3, 3, 1) = 13;
      store::DailyLineupMark(m, l, month, 3, 3, 1) = 4;
    }
    // The entries are changed in the shared tables and must be saved, because SlotEntries loads
    // the records again.
    store::SaveManagerRecords(team);
  }
  // Returns the mark of each daily entry that names the slot, so the length of the result is also
  // the number of entries left.
  static std::vector<int> SlotEntries(int team, int slot) {
    store::LoadManagerRecords(team);
    std::vector<int> marks;
    store::ForEachDailyEntry(store::Managers(team), store::TeamLineups(team),
                             [&](std::uint8_t& entry, std::uint8_t& mark) {
                               if (entry == slot) marks.push_back(mark);
                             });
    return marks;
  }
};

TEST_F(ReleaseTest, ReleaseEmptiesTheSlotAndItsDailyLineups) {
  for (const int team : {5, 205}) {
    Lineups(team);
    // Team 205 starts at player 21, so its slot 12 holds 21 + 11 = 32.
    const int player = team == 5 ? 12 : 32;  // slot 12 of each team
    ApplyFoundPlayersTool(FoundPlayersTool::Release, {player});
    // Team code 99 marks a free agent.
    EXPECT_EQ(store::ReadPlayer(player).Team, 99) << team;
    store::ReadTeamRecord(team);
    EXPECT_EQ(store::Teams(team).Roster[12], 0) << team;
    const int last = team == 5 ? 20 : 15;
    // The players behind the gap do not move up. For team 205, slot 13 still holds 32 + 13 - 12 =
    // 33, so lineup entries that name slots stay right.
    for (int slot = 13; slot <= last; ++slot) EXPECT_EQ(store::Teams(team).Roster[slot], player + slot - 12) << team;
    EXPECT_TRUE(SlotEntries(team, 12).empty()) << team;
    // One entry for each of the two dates, with its mark unchanged.
    EXPECT_EQ(SlotEntries(team, 13), (std::vector<int>{4, 4})) << team;
  }
}

// Deleting differs from releasing in the team code, 0 instead of 99. The player's record stays
// readable under its number, name included.
TEST_F(ReleaseTest, DeleteSetsTeamCodeZeroAndKeepsTheRecord) {
  ApplyFoundPlayersTool(FoundPlayersTool::Delete, {3, 4});
  EXPECT_EQ(store::ReadPlayer(3).Team, 0);
  EXPECT_EQ(store::ReadPlayer(4).LastName.Str(), "Player4");
  EXPECT_EQ(store::ReadPlayer(5).Team, 5);
  store::ReadTeamRecord(5);
  EXPECT_EQ(store::Teams(5).Roster[3], 0);
  EXPECT_EQ(store::Teams(5).Roster[4], 0);
  // In team 5 slot and player number are equal, so the neighbour behind the two emptied slots is
  // player 5, still in place.
  EXPECT_EQ(store::Teams(5).Roster[5], 5);
}

}  // namespace
}  // namespace zephra::reports
