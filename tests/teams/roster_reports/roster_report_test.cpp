/*
 * Checks the printed roster reports line by line: the roster list, its CSV rows, transactions,
 * injury history, saved lineups and replay starts. Grid-based reports get a hand-made table whose
 * first column holds the roster slot, through which they reach the player record; the others read
 * the shared store directly. Each test therefore overwrites the fields its report reads before
 * calling it, and then compares exact columns, since padding is part of the output.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "teams/roster/roster_screen_test.h"
#include "store/state/state.h"
#include "teams/roster_reports/lineup_reports.h"
#include "teams/roster_reports/roster_report.h"

namespace zephra::teams {
namespace {

using RosterReportTest = RosterScreenTest;

TEST(RosterColumnWidthTest, WidthsByHeading) {
  struct Case {
    const char* heading;
    int previous;
    bool secondTab;
    int width;
  };
  // Headings match without regard to case. An unknown heading, and RP, keep the width of the
  // column before, so RP gives 4 after 4 and 6 after 6. L is one wider on the second tab, and the
  // hidden sort column gets width 0 so that it is not printed.
  const Case cases[] = {
      {"Cons(Max)", 4, false, 7}, {"cons(max)", 4, false, 7}, {"Unknown", 4, false, 4}, {"RP", 4, false, 4},
      {"RP", 6, false, 6},        {"G", 4, false, 4},         {" ERA ", 4, false, 6},   {"L", 4, false, 2},
      {"L", 4, true, 3},          {"Hidden Salary So We Sort By This One", 4, false, 0},
      {"Position Depth", 4, false, 30},
  };
  for (const Case& c : cases) EXPECT_EQ(RosterColumnWidth(c.heading, c.previous, c.secondTab), c.width) << c.heading;
}

// Gives every column the same width of 500; the reports under test take their text widths from the
// headings instead.
RosterGridTable Grid(const std::vector<std::string>& headings, const std::vector<std::vector<std::string>>& rows) {
  return {headings, std::vector<int>(headings.size(), 500), {}, rows};
}

TEST_F(RosterReportTest, RosterReportPrintsNamesAndRightAlignedColumns) {
  const std::string city = store::Teams(kTeam).City.Str();
  EXPECT_EQ(RosterReport(Grid({"", "", "Name", "G"}, {}), 1, kTeam, 0),
            (std::vector<std::string>{city, "", "Name                   G"}));
  const int slot = TeamSlots(1)[0];
  const store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  // The name comes from the record found by the slot in the first cell, so the "x" in the Name
  // cell must not appear. RP has no width of its own and takes the 4 of G. The nine digits under
  // Cons(Max) exceed its width of 7 and lose their first two.
  const auto lines = RosterReport(Grid({"", "", "Name", "G", "RP", "Cons(Max)"},
                                       {{std::to_string(slot), "", "x", "12", "3", "123456789"}}),
                                  1, kTeam, 0);
  ASSERT_EQ(lines.size(), 4u);
  // The name is cut to 19 characters and padded to 20, so at least one space always parts it from
  // the next column.
  std::string name = (p.LastName.Str() + "," + p.FirstName.Str()).substr(0, 19);
  name.resize(20, ' ');
  EXPECT_EQ(lines[3], name + "  12   3" + "3456789");
}

TEST_F(RosterReportTest, CsvRowsCarryTheStoredLastName) {
  const int slot = TeamSlots(1)[0];
  const auto rows = RosterCsvRows(Grid({"", "", "Name"}, {{std::to_string(slot), "", "shown"}}), 1);
  ASSERT_EQ(rows.size(), 2u);
  // The CSV takes the raw field with its padding, 15 characters long, in place of the "shown" text
  // of the grid.
  EXPECT_EQ(rows[1][2], std::string(store::Sides().SidePlayers(1, slot).LastName.Raw()));
  EXPECT_EQ(rows[1][2].size(), 15u);
}

TEST_F(RosterReportTest, TransactionsListAvailabilityAndOutPeriods) {
  const int slot = TeamSlots(1)[0];
  store::PlayerRecord& p = store::Sides().SidePlayers(1, slot);
  p.AvailableFromMonth = 4;
  p.AvailableFromDay = 1;
  p.AvailableToMonth = 9;
  p.AvailableToDay = 30;
  // A month of 0 marks an unused out period. All five are emptied so that the first report ends
  // right after the availability dates.
  for (int k = 1; k <= 5; ++k) p.InactiveFromMonth[k] = 0;
  const RosterGridTable grid = Grid({"", "", "Name"}, {{std::to_string(slot), "", ""}});
  auto lines = TransactionsReport(grid, 1, kTeam);
  ASSERT_EQ(lines.size(), 4u);
  EXPECT_EQ(lines[2].substr(26), "   Available           Out");
  EXPECT_EQ(lines[3].substr(26), "Apr 1 to Sep 30");
  // Only the second period is filled. It still prints at column 49, under the Out heading (26 +
  // 23), so the empty first period takes up no room.
  p.InactiveFromMonth[2] = 5;
  p.InactiveFromDay[2] = 3;
  p.InactiveToMonth[2] = 5;
  p.InactiveToDay[2] = 20;
  lines = TransactionsReport(grid, 1, kTeam);
  EXPECT_EQ(lines[3].substr(49), "May 3 to May 20   ");
}

TEST_F(RosterReportTest, InjuryHistoryMatchesTheBlankPaddedCity) {
  const std::string city(store::Teams(kTeam).City.Raw());
  // An entry is an eight-character date, the city padded to its full field width, then the text,
  // with commas between entries. The raw city is needed here, while the report's title uses the
  // trimmed one.
  const std::string item = "05/03/26" + city + "Smith sprained ankle";
  // The stream is a temporary, so the file is flushed and closed at the end of this statement,
  // before the report reads it.
  std::ofstream(store::Folders().LeagueFolder / "BBInjuryHistory.txt")
      << item << ",05/04/26" << std::string(15, 'Q') << "Other\r\n";
  const auto lines = InjuryHistoryReport(kTeam);
  EXPECT_EQ(lines, (std::vector<std::string>{store::Teams(kTeam).City.Str() + " Injury History", item}));
}

TEST_F(RosterReportTest, SavedLineupsListEverySpotHolderInItsColumn) {
  const std::vector<int> slots = TeamSlots(2);
  // Clears every lineup of every slot first, because any other holder of a spot would be printed
  // as well.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    for (int k = 1; k <= 10; ++k) store::Sides().SidePlayers(1, slot).SavedLineupSpot[k] = 0;
  }
  store::Sides().SidePlayers(1, slots[0]).LastName.Set("Al");
  store::Sides().SidePlayers(1, slots[1]).LastName.Set("Bo");
  for (int slot : slots) {
    store::Sides().SidePlayers(1, slot).SavedLineupSpot[2] = 1;
    store::Sides().SidePlayers(1, slot).SavedLineupPosition[2] = 6;
  }
  const auto lines = SavedLineupsReport(1, kTeam);
  ASSERT_EQ(lines.size(), 23u);
  EXPECT_EQ(lines[2].substr(0, 20), "vs Left 1          v");
  // Both players hold spot 1 of lineup 2, so both stand in the second column, one straight after
  // the other, and neither replaces the other.
  EXPECT_EQ(lines[3], "1                  1 Al SSBo SS        1                   1                   1" + std::string(19, ' '));
  EXPECT_EQ(lines[13].rfind("vs Right 1", 0), 0u);
}

TEST_F(RosterReportTest, ReplayStartsListOnlyPlayersWithStarts) {
  const std::vector<int> slots = TeamSlots(2);
  // Starts at the nine positions and as DH are kept in different records; both must be zero or
  // further players would be listed.
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    for (int position = 1; position <= 9; ++position) store::Sides().SidePlayers(1, slot).Fielding(position, 2).GS = 0;
    store::Sides().SidePlayers2(1, slot).DHStarts[2] = 0;
  }
  store::Sides().SidePlayers(1, slots[0]).Fielding(6, 2).GS = 90;
  store::Sides().SidePlayers(1, slots[1]).Fielding(6, 2).GS = 12;
  const auto lines = ReplayStartsReport(1, kTeam);
  const store::PlayerRecord& first = store::Sides().SidePlayers(1, slots[0]);
  const auto at = std::find(lines.begin(), lines.end(), " 90 " + first.FirstName.Str() + " " + first.LastName.Str());
  ASSERT_NE(at, lines.end());
  EXPECT_EQ(*(at - 1), "    " + narration::Names().PositionNames[6]);
  EXPECT_EQ((at + 1)->substr(0, 4), " 12 ");
  // Two lines at the top, two for each of ten positions whether or not anyone started there, and
  // one for each of the two players.
  EXPECT_EQ(lines.size(), 2u + 10u * 2u + 2u);
}

}  // namespace
}  // namespace zephra::teams
