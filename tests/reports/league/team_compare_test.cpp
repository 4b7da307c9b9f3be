#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "reports/league/team_compare.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

class TeamCompareTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    LeagueReports() = LeagueReportsState{};
  }

  static store::TeamRecord& Team(int t, const char* city, int w, int l) {
    store::TeamRecord& r = store::Teams(t);
    r.InLeague = 1;
    r.City.Set(city);
    r.Wins = static_cast<std::int16_t>(w);
    r.Losses = static_cast<std::int16_t>(l);
    r.RealWins = static_cast<std::int16_t>(w + 1);
    r.RealLosses = static_cast<std::int16_t>(l + 1);
    return r;
  }

  static int Column(const std::string& key) {
    const TeamGrid& grid = LeagueReports().Grid;
    for (int c = 0; c < grid.Cols(); ++c) {
      if (grid.HeadingKey(c) == key) return c;
    }
    return -1;
  }
  static std::string Cell(const std::string& city, const std::string& key) {
    const TeamGrid& grid = LeagueReports().Grid;
    for (int r = 1; r < grid.Rows(); ++r) {
      if (grid.Cell(r, 0).starts_with(city)) return grid.Cell(r, Column(key));
    }
    return "(no row)";
  }
  static std::vector<std::string> Text() {
    std::vector<std::string> lines;
    PrintTeamCompare(lines);
    return lines;
  }
};

// Real statistics have no starter and reliever split: the two columns are
// hidden on screen and left out of the text, whose widths come from the
// exact headings.
TEST_F(TeamCompareTest, RealPitchingHidesTheStarterAndRelieverColumnsEverywhere) {
  store::TeamRecord& t = Team(1, "Elmwood", 10, 5);
  t.PitchingTotals[1].ER = 4;  // earned runs without an out
  t.PitchingTotals[1].StarterReliefStamp = 99;
  LeagueReports().ReportIndex = static_cast<int>(CompareKind::Pitching);
  LeagueReports().StatsIndex = 0;
  DISPLAYgrid([](int, int) {});
  const TeamGrid& grid = LeagueReports().Grid;
  ASSERT_EQ(grid.Cols(), 24);
  EXPECT_EQ(grid.Widths[static_cast<std::size_t>(Column("ERA-SP"))], 0);
  EXPECT_EQ(grid.Widths[static_cast<std::size_t>(Column("ERA-RP"))], 0);
  EXPECT_EQ(Cell("Elmwood", "ERA"), "36.00");
  EXPECT_EQ(Cell("Elmwood", "G"), "17");  // real games: 11 + 6
  const std::vector<std::string> text = Text();
  // A heading longer than its print width keeps its last characters.
  EXPECT_EQ(text[0].find("RA-SP"), std::string::npos);
  // "ERA" takes 9 characters, "SH" 4, the city column 21.
  EXPECT_EQ(text[1].substr(text[1].size() - 9), "    36.00");
  EXPECT_EQ(text[1].substr(0, 21), "Elmwood              ");

  LeagueReports().StatsIndex = 1;
  DISPLAYgrid([](int, int) {});
  EXPECT_GT(LeagueReports().Grid.Widths[static_cast<std::size_t>(Column("ERA-SP"))], 10);
  EXPECT_NE(Text()[0].find("RA-SP"), std::string::npos);
}

// Counting footers average per team, rates come from the league's sums, and
// a team without at-bats shows zero rates; "League Total" prints no footer.
TEST_F(TeamCompareTest, FooterAveragesCountsAndRecomputesRates) {
  store::TeamRecord& a = Team(1, "Elmwood", 10, 5);
  store::TeamBatting(a, 2, 2).AB = 100;
  store::TeamBatting(a, 2, 2).H = 30;
  store::TeamBatting(a, 1, 2).HR = 3;
  Team(2, "Fairport", 4, 11);
  LeagueReports().ReportIndex = static_cast<int>(CompareKind::Batting);
  DISPLAYgrid([](int, int) {});
  EXPECT_EQ(Cell("Fairport", "AVG"), ".000");
  EXPECT_EQ(Cell("Elmwood", "AVG"), ".300");
  const TeamGrid& grid = LeagueReports().Grid;
  EXPECT_EQ(grid.Cell(1, 0), "Elmwood");  // sorted by Avg, best first; no record padding
  EXPECT_EQ(grid.Footer[0], "Average");
  EXPECT_EQ(grid.Footer[static_cast<std::size_t>(Column("AB"))], "50");
  EXPECT_EQ(grid.Footer[static_cast<std::size_t>(Column("AVG"))], ".300");
  EXPECT_EQ(grid.Footer[static_cast<std::size_t>(Column("HR"))], "2");  // 1.5 rounds half away
  const std::vector<std::string> text = Text();
  ASSERT_EQ(text.size(), 5u);
  EXPECT_EQ(text[3], "");
  EXPECT_TRUE(text[4].starts_with("Average              "));

  LeagueReports().TotalsIndex = 1;
  DISPLAYgrid([](int, int) {});
  EXPECT_EQ(LeagueReports().Grid.Footer[static_cast<std::size_t>(Column("AB"))], "100");
  EXPECT_EQ(Text().size(), 3u);
}

// The playoff view loads each chosen team once, keeps only teams with
// playoff games, writes their totals to "TeamPlf" and leaves the league's
// team table as it was.
TEST_F(TeamCompareTest, PlayoffViewListsOnlyPlayoffTeamsAndKeepsTheTeamTable) {
  Team(1, "Elmwood", 10, 5);
  Team(2, "Fairport", 8, 7);
  store::Managers(1).PlayoffWins = 3;
  store::Managers(1).PlayoffLosses = 1;
  const store::TeamRecord before = store::Teams(1);
  std::vector<int> loads;
  const auto load = [&loads](int team, int side) {
    store::Sides().SideTeam[side] = team;
    loads.push_back(team);
    store::PlayerRecord& p = store::Sides().SidePlayers(1, 1);
    p = store::PlayerRecord{};
    p.Team = static_cast<std::int16_t>(team);
    store::Sides().SidePlayoffStats(1, 1) = store::PlayoffStatsRecord{};
    store::Sides().SidePlayoffStats(1, 1).PlayoffBatting[2].AB = 12;
    store::Sides().SidePlayoffStats(1, 1).PlayoffBatting[2].H = 6;
  };
  LeagueReports().SeasonIndex = 1;
  DISPLAYgrid(load);
  EXPECT_EQ(loads, (std::vector<int>{1, 2}));
  const TeamGrid& grid = LeagueReports().Grid;
  ASSERT_EQ(grid.Rows(), 2);
  EXPECT_EQ(Cell("Elmwood", "G"), "4");
  EXPECT_EQ(Cell("Elmwood", "AVG"), ".500");
  EXPECT_EQ(store::EncodeRecord(store::Teams(1)), store::EncodeRecord(before));
  store::RecordFile file(folder_.Path() / "TeamPlf", store::kTeamRecordLength);
  EXPECT_EQ(file.Read<store::TeamRecord>(1).BattingTotals[2].G, 4);
  EXPECT_EQ(file.Read<store::TeamRecord>(1).City.Str(), "Elmwood");
}

// "Batting+" always shows the replay season and only teams that have
// played a replay game; a click sorts, alternating the direction.
TEST_F(TeamCompareTest, BattingPlusShowsReplayTeamsAndClicksAlternateTheSort) {
  store::TeamRecord& a = Team(1, "Elmwood", 10, 5);
  store::TeamBatting(a, 1, 2).AB = 40;
  store::TeamBatting(a, 1, 2).H = 10;
  a.HomeBatting.AB = 20;
  a.HomeBatting.H = 8;
  store::TeamRecord& b = Team(2, "Fairport", 3, 2);
  store::TeamBatting(b, 2, 2).AB = 10;
  store::TeamBatting(b, 2, 2).H = 4;
  Team(3, "Glenview", 0, 0);
  LeagueReports().ReportIndex = static_cast<int>(CompareKind::BattingPlus);
  LeagueReports().StatsIndex = 0;
  DISPLAYgrid([](int, int) {});
  EXPECT_EQ(LeagueReports().StatsIndex, 1);
  const TeamGrid& grid = LeagueReports().Grid;
  ASSERT_EQ(grid.Rows(), 3);
  EXPECT_EQ(grid.Cell(1, 0).substr(0, 8), "Fairport");
  EXPECT_EQ(Cell("Elmwood", "VS L"), ".250");
  EXPECT_EQ(Cell("Elmwood", "HOME"), ".400");
  EXPECT_EQ(Cell("Elmwood", "ROAD"), ".100");
  EXPECT_EQ(grid.Footer[1], ".280");
  SortCompareGrid(1);
  EXPECT_EQ(LeagueReports().Grid.Cell(1, 0).substr(0, 7), "Elmwood");
  EXPECT_EQ(LeagueReports().LastSortOrder, 1);
  SortCompareGrid(1);
  EXPECT_EQ(LeagueReports().Grid.Cell(1, 0).substr(0, 8), "Fairport");
  EXPECT_EQ(LeagueReports().LastSortOrder, 2);
}

// The team list: all teams, a league, or a division (league 2's divisions
// 5..8 then 11 and 12 follow league 1's).
TEST_F(TeamCompareTest, TeamListChoosesLeaguesAndDivisions) {
  Team(1, "Elmwood", 1, 0);
  Team(45, "Harbor", 1, 0);
  Team(231, "Inlet", 1, 0);
  const struct {
    int entry;
    int rows;
  } cases[] = {{0, 3}, {1, 1}, {2, 2}, {3, 1}, {9, 1}, {13, 0}, {14, 1}};
  for (const auto& c : cases) {
    LeagueReports().TeamsIndex = c.entry;
    DISPLAYgrid([](int, int) {});
    EXPECT_EQ(LeagueReports().Grid.Rows() - 1, c.rows) << "entry " << c.entry;
  }
  EXPECT_EQ(LeagueListEntries().size(), 15u);
}

}  // namespace
}  // namespace zephra::reports
