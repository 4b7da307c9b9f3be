#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/website/team_charts.h"
#include "reports/website/team_pages.h"
#include "store/league/league_teams.h"
#include "support/store_test.h"

namespace zephra::reports {
namespace {

using test::StoreTest;

// A "HIDDEN" column leaves no trace, not even a separator; a value is put
// behind seven blanks and cut to its heading's width, so a one-character
// "VALUE" takes eight characters, and the slot column is never printed.
TEST(TeamPageText, GridColumnsTakeTheirHeadingsWidths) {
  TeamGrid grid;
  grid.Cells = {{"Riverton", "HR", "Hidden", "Value", "Avg", "OPS", ""},
                {"  Ames, Al  ", "123456", "secret", "7", ".301", ".850", "4"}};
  grid.Widths = {100, 10, 10, 10, 10, 10, 0};
  std::vector<std::string> out;
  AppendTeamGridText(grid, out);
  const std::vector<std::string> expected{
      "Riverton" + std::string(11, ' ') + "  HR" + "       Value" + "   Avg" + "    OPS",
      "Ames, Al" + std::string(11, ' ') + "3456" + "       7" + "  .301" + "   .850"};
  EXPECT_EQ(out, expected);
}

// The team charts: the city cut to 11, four characters under the narrow
// headings, five elsewhere; a longer figure keeps its last characters.
TEST(TeamPageText, ChartCellsKeepTheirLastCharacters) {
  TeamGrid grid;
  grid.Cells = {{"", "  HR", "    Avg"}, {"Fairport Harbor", "123456", ".301"}};
  grid.Widths = {100, 10, 10};
  std::vector<std::string> out;
  AppendChartText(grid, out);
  EXPECT_EQ(out, (std::vector<std::string>{std::string(11, ' ') + "  HR" + "  Avg", "Fairport Ha" + std::string("3456") + " .301"}));
}

// The title adds the nickname only when it differs from the city; the
// totals lines print ".000" rates for a team without at-bats.
TEST_F(StoreTest, TeamTitlesAndTotalsWithoutAtBats) {
  store::TeamRecord& t = store::Teams(7);
  t.City.Set("Riverton");
  t.Nickname.Set("Riverton");
  EXPECT_EQ(TeamPageTitle(7), "Riverton");
  t.Nickname.Set("Rivets");
  EXPECT_EQ(TeamPageTitle(7), "Riverton Rivets");
  const std::string batting = WebBattingTotalsLine(7);
  EXPECT_EQ(batting.substr(batting.size() - 18), "  .000  .000  .000");
  EXPECT_EQ(batting.size(), 19u + 5 * 3 + 4 * 3 + 5 * 5 + 1 + 4 + 3 + 3 + 4 + 3 + 18);
  const std::string pitching = WebPitchingTotalsLine(7);
  EXPECT_EQ(pitching.substr(pitching.size() - 15), "  .000  0   .00");
}

}  // namespace
}  // namespace zephra::reports
