/*
 * Checks one club's record month by month: the clubs offered, the grid of games and runs, and the
 * text report taken from that grid. The tests write entries straight into the league's schedule,
 * build the grid for a club and a total width, and compare whole rows as text. Rows hidden in the
 * grid are missing from the report, so both are checked on the same data.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "season/archive/box_search_fixture.h"
#include "season/archive/month_records.h"

namespace zephra::season {
namespace {

class MonthRecordsTest : public test::PlayedGamesFixture {
 protected:
  // The count is raised before it is used as the index, so the first entry of an empty schedule is
  // number 1, not 0.
  static void Scheduled(int visitor, int home, int month, int vRuns, int hRuns, char status = 'P') {
    store::LeagueTables& league = store::League();
    store::ScheduleRecord& g = league.Schedule[++league.ScheduleCount];
    g.VisitorTeam = static_cast<std::uint8_t>(visitor);
    g.HomeTeam = static_cast<std::uint8_t>(home);
    g.Month = static_cast<std::uint8_t>(month);
    g.Day = 1;
    g.Runs[1] = static_cast<std::uint8_t>(vRuns);
    g.Runs[2] = static_cast<std::uint8_t>(hRuns);
    store::SetStatus(g, status);
  }
  static std::vector<std::string> Row(const store::GridTable& grid, int row) {
    std::vector<std::string> cells;
    for (int col = 0; col < grid.Cols(); ++col) cells.push_back(grid.Cell(row, col));
    return cells;
  }
};

TEST_F(MonthRecordsTest, ListsLeagueClubsWithACityByCharacterCodes) {
  Club(3, "apple", "APL");
  Club(4, "Zenith", "ZEN");
  store::Teams(4).InLeague = 0;
  // "apple" comes last because small letters have higher codes than capitals. Zenith has a city
  // but is left out, being no longer in the league.
  EXPECT_EQ(MonthRecordTeams(), (std::vector<int>{kHill, kLake, kRiver, 3}));
}

// Played entries only; a tie is a loss, at home a home loss; a month of
// losses leaves its W cells empty but the road W at 0; an entry whose
// month is outside 1..12 is not counted.
TEST_F(MonthRecordsTest, CountsByMonthHomeAndRoad) {
  Scheduled(kRiver, kLake, 4, 5, 2);   // road win
  Scheduled(kLake, kRiver, 4, 3, 3);   // home tie: a home loss
  Scheduled(kLake, kRiver, 5, 4, 1);   // home loss
  // Not played: had it counted, May would show two games and nine more runs each way.
  Scheduled(kRiver, kLake, 5, 9, 9, 'U');
  Scheduled(kRiver, kLake, 13, 7, 0);
  Scheduled(kRiver, kLake, 0, 7, 0);
  const store::GridTable grid = MonthRecordsGrid(kRiver, 18300);
  ASSERT_EQ(grid.Rows(), 14);
  ASSERT_EQ(grid.Cols(), 16);
  EXPECT_EQ(grid.Cell(0, 0), "Rivertown      ");
  EXPECT_EQ(grid.Cell(0, 1), " Total Games");
  // After the label come three groups of five, for all, home and road games: games, wins, losses,
  // runs scored, runs allowed. April's 5-2 on the road and 3-3 at home give 8 scored and 5
  // allowed.
  EXPECT_EQ(Row(grid, 4), (std::vector<std::string>{"Month4", "2", "1", "1", "8", "5", "1", "", "1", "3", "3", "1", "1",
                                                    "0", "5", "2"}));
  EXPECT_EQ(Row(grid, 5), (std::vector<std::string>{"Month5", "1", "", "1", "1", "4", "1", "", "1", "1", "4", "0", "0",
                                                    "0", "0", "0"}));
  // Runs add up to 5 + 3 + 1 = 9 scored and 2 + 3 + 4 = 9 allowed. The home wins read "0" here,
  // though the months above leave that cell empty.
  EXPECT_EQ(Row(grid, 13), (std::vector<std::string>{"Total", "3", "1", "2", "9", "9", "2", "0", "2", "4", "7", "1", "1",
                                                     "0", "5", "2"}));
  EXPECT_EQ(grid.RowHeight(4), grid.RowHeight(0));
  EXPECT_TRUE(grid.RowHidden(1));
  EXPECT_TRUE(grid.RowHidden(6));
  EXPECT_FALSE(grid.RowHidden(13));
  // Column 0 is 0.12 of the width, the wide columns 2.1 units, the others 1.
  EXPECT_EQ(grid.ColWidth(0), 2196);
  // Column 0 leaves 16104 of the 18300. Three wide columns and twelve single ones make 18.3 units,
  // so a unit is 880 and a wide column 1848.
  EXPECT_EQ(grid.ColWidth(1), 1848);
  EXPECT_EQ(grid.ColWidth(2), 880);

  const std::vector<std::string> report = MonthRecordsReport(grid);
  ASSERT_EQ(report.size(), 5u) << "headings, April, May, Total, an empty line";
  // A label of 16, three wide columns of 14 and twelve of 5 make 118.
  for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(report[i].size(), 118u);
  EXPECT_EQ(report[0].substr(0, 30), "Rivertown          Total Games");
  EXPECT_EQ(report[3].substr(0, 16 + 14 + 5), "Total                        3    1");
  EXPECT_EQ(report[4], "");
}

TEST_F(MonthRecordsTest, NoTeamOrNoGamesShowsLabelsAndZeroTotals) {
  const store::GridTable none = MonthRecordsGrid(0, 18300);
  EXPECT_EQ(none.Cell(0, 0), "Team");
  EXPECT_EQ(none.Cell(13, 0), "Total");
  // Without a team even the totals stay empty; a club that has not played gets zeros instead, as
  // the row below shows.
  EXPECT_EQ(none.Cell(13, 1), "");
  const store::GridTable idle = MonthRecordsGrid(kHill, 18300);
  for (int m = 1; m <= 12; ++m) EXPECT_TRUE(idle.RowHidden(m));
  EXPECT_EQ(Row(idle, 13), (std::vector<std::string>{"Total", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0", "0",
                                                     "0", "0", "0"}));
  // The headings, the Total row and the closing empty line; the twelve hidden months add nothing.
  EXPECT_EQ(MonthRecordsReport(idle).size(), 3u);
}

}  // namespace
}  // namespace zephra::season
