#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/website/team_charts.h"
#include "reports/website/team_pages.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/store_test.h"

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

// The "Standard" grids' headings, the city first and the slot column last.
TeamGrid Headed(std::vector<std::string> headings) {
  TeamGrid grid;
  headings.insert(headings.begin(), "Riverton");
  headings.emplace_back();
  grid.Widths.assign(headings.size(), 100);
  grid.Cells.push_back(std::move(headings));
  return grid;
}

TeamGrid StandardBatters() {
  return Headed({"  G", " PA", " AB", "  H", " 2B", " 3B", " HR", "  TB", "  R", "  RBI", " BB", "  K", " IB", " SH",
                 " SF", " SB", " CS", "  Avg", "   OB", "   Slg", " OPS"});
}

TeamGrid StandardPitchers() {
  return Headed({"   G", "  GS", "  CG", "       IP", "   H", "   R", "  ER", "  HR", "  SH", "  SF", "  HP", "  BB",
                 "    K", "   IB", "    W", "    L", "     Pct", "  Sv", "SHO", "  WHIP", "    ERA"});
}

// Where each blank-separated figure of a line ends.
std::vector<std::size_t> FigureEnds(const std::string& line) {
  std::vector<std::size_t> ends;
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != ' ' && (i + 1 == line.size() || line[i + 1] == ' ')) ends.push_back(i);
  }
  return ends;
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
  const std::string batting = WebBattingTotalsLine(7, StandardBatters());
  EXPECT_EQ(batting.substr(batting.size() - 25), "  .000  .000  .000   .000");
  const std::string pitching = WebPitchingTotalsLine(7, StandardPitchers());
  EXPECT_EQ(pitching.substr(pitching.size() - 27), "  .000  0   0    .000   .00");
}

// Every figure of a totals line ends under its column's heading: games,
// plate appearances and at-bats under "G", "PA" and "AB"; the pitchers'
// starts, intentional walks, shutouts and WHIP under theirs, the ERA last.
TEST_F(StoreTest, TotalsStandUnderTheirColumns) {
  store::TeamRecord& t = store::Teams(7);
  t.Wins = 52;
  t.Losses = 48;
  for (int hand : {1, 2}) {
    store::TeamBattingLine& b = store::TeamBatting(t, hand, 2);
    b.AB = 1700;
    b.H = 450;
    b.Doubles = 90;
    b.Triples = 9;
    b.HR = 60;
    b.BB = 160;
    b.K = 350;
    b.RBI = 210;
    b.IBB = 12;
    b.HBP = 20;
    b.SH = 15;
    b.SF = 14;
    store::TeamOpponentBatting(t, hand, 2) = b;
  }
  t.BattingTotals[2].R = 440;
  t.BattingTotals[2].SB = 55;
  t.BattingTotals[2].CS = 21;
  store::TeamPitchingTotals& p = t.PitchingTotals[2];
  p.CG = 5;
  p.Outs = 2700;
  p.R = 400;
  p.ER = 370;
  p.Sv = 30;
  p.ShO = 8;
  struct Case {
    TeamGrid grid;
    std::string totals;
    std::string expected;
  };
  const TeamGrid batters = StandardBatters();
  const TeamGrid pitchers = StandardPitchers();
  const Case cases[] = {
      {batters, WebBattingTotalsLine(7, batters),
       std::string(19, ' ') + "  100 3818 3400  900 180  18 120 1476  440  420  320  700   24 30 28  55 21  .265  .333  .434   .767"},
      {pitchers, WebPitchingTotalsLine(7, pitchers),
       std::string(19, ' ') + "  100  100  5   900  900  400  370 120 30 28  40  320  700   24  52  48  .520 30   8   1.356  3.70"},
  };
  for (const Case& c : cases) {
    std::vector<std::string> heading;
    AppendTeamGridText(c.grid, heading);
    ASSERT_EQ(heading.size(), 1u);
    std::vector<std::size_t> columns = FigureEnds(heading[0]);
    columns.erase(columns.begin());  // the city
    EXPECT_EQ(FigureEnds(c.totals), columns) << heading[0] << "\n" << c.totals;
    EXPECT_EQ(c.totals, c.expected);
  }
}

}  // namespace
}  // namespace zephra::reports
