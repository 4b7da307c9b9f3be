/*
 * Checks the opponent-by-opponent batting and pitching grids of the player card. The fixture puts
 * the player's side on team 5 and blanks his PlayerRecord3, so the counters come from the test
 * alone. A test writes them at store::OpponentIndex(team), calls DisplayVsTeam and then reads the
 * named grids as text.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "store/league/teams/team_numbers.h"
#include "teams/card/card_test.h"
#include "teams/card/season_lines/versus_teams.h"

namespace zephra::teams {
namespace {

constexpr int kOwnTeam = 5;
constexpr int kNotATeam = 150;
constexpr int kExtraTeam = 201;

class VersusTeamsTest : public PlayerCardTest {
 protected:
  void SetUp() override {
    PlayerCardTest::SetUp();
    store::Sides().SideTeam[1] = kOwnTeam;
    store::Sides().SidePlayers3(1, slot_) = store::PlayerRecord3{};
    store::Cursor().PlayerSlot = slot_;
  }
  store::PlayerRecord3& Record3() { return store::Sides().SidePlayers3(1, slot_); }

  static std::vector<std::string> Column(const CardGrid& grid, int col) {
    std::vector<std::string> cells;
    // Row 0 is skipped because it is the heading row.
    for (int row = 1; row < grid.Rows(); ++row) cells.push_back(grid.Cell(row, col));
    return cells;
  }
};

TEST_F(VersusTeamsTest, EveryOtherLeagueTeamOnceSortedByCity) {
  store::Teams(kNotATeam).InLeague = 1;  // a number that is no team has no entry
  store::Teams(kExtraTeam).InLeague = 1;
  // Aardvark is meant to sort ahead of the other cities, which puts the extra team in row 1.
  store::Teams(kExtraTeam).City = "Aardvark";
  std::vector<std::pair<std::string, int>> expected;
  for (int team : store::kTeamNumbers) {
    // The player's own team gets counters too, so its absence from the grid can't come from empty
    // counts.
    Record3().OppAB[store::OpponentIndex(team)] = 4;
    Record3().OppH[store::OpponentIndex(team)] = 1;
    if (store::Teams(team).InLeague == 1 && team != kOwnTeam) {
      expected.emplace_back(store::Teams(team).City.Str(), team);
    }
  }
  ASSERT_GT(expected.size(), 2u);
  // The stable sort keeps teams of the same city in kTeamNumbers order, and the grid has to match
  // that.
  std::stable_sort(expected.begin(), expected.end(),
                   [](const auto& a, const auto& b) { return a.first < b.first; });
  DisplayVsTeam();
  const CardGrid& grid = Grid("vsTeamBatGrid");
  std::vector<std::string> teams;
  for (const auto& [city, team] : expected) teams.push_back(std::to_string(team));
  EXPECT_EQ(Column(grid, 0), teams);
  EXPECT_EQ(grid.Cell(1, 0), std::to_string(kExtraTeam)) << "an extra team keeps its entry";
  // The name has eight letters, so the cell must still hold its padding.
  EXPECT_EQ(grid.Cell(1, 1).size(), 15u) << "the city as stored";
  EXPECT_EQ(grid.Cell(1, 13), ".250");
  EXPECT_EQ(grid.Heights[0], 0) << "the headings live in the strip";
  EXPECT_EQ(Grid("HeaderVsTeamBatGrid").Cell(0, 4), "   H");
  EXPECT_EQ(Grid("HeaderVsTeamBatGrid").Widths, grid.Widths);
}

TEST_F(VersusTeamsTest, PitchingInningsAndEraFromOuts) {
  const int team = kOwnTeam == 1 ? 2 : 1;
  store::Teams(team).InLeague = 1;
  const int e = store::OpponentIndex(team);
  Record3().OppABAgainst[e] = 3;
  Record3().OppHAllowed[e] = 1;
  Record3().OppOuts[e] = 2;
  Record3().OppER[e] = 1;
  DisplayVsTeam();
  const CardGrid& grid = Grid("vsTeamPitchGrid");
  // The heading and one opponent: league teams he has no counts against get no pitching row.
  ASSERT_EQ(grid.Rows(), 2);
  // Two outs are no full inning and two thirds, written 0.2.
  EXPECT_EQ(grid.Cell(1, 4), "0.2");
  EXPECT_EQ(grid.Cell(1, 14), "13.50") << "27 x 1 / 2";
  EXPECT_EQ(grid.Cell(1, 13), ".333");
}

TEST_F(VersusTeamsTest, StripClicksSortNumbersByValueAndCitiesAsText) {
  std::vector<int> teams;
  for (int team : store::kTeamNumbers) {
    if (store::Teams(team).InLeague == 1 && team != kOwnTeam && teams.size() < 3) teams.push_back(team);
  }
  ASSERT_EQ(teams.size(), 3u);
  // Descending text order would give 9, 2, 10, so only a comparison by value yields 10, 9, 2.
  const int hits[] = {9, 10, 2};
  for (std::size_t i = 0; i < teams.size(); ++i) {
    const int e = store::OpponentIndex(teams[i]);
    Record3().OppAB[e] = 30;
    Record3().OppH[e] = static_cast<std::uint8_t>(hits[i]);
  }
  DisplayVsTeam();
  const std::vector<std::string> byCity = Column(Grid("vsTeamBatGrid"), 1);
  EXPECT_TRUE(std::is_sorted(byCity.begin(), byCity.end()));
  HeaderVsTeamBatGridClick(4);
  EXPECT_EQ(Column(Grid("vsTeamBatGrid"), 4), (std::vector<std::string>{"10", "9", "2"})) << "by value, descending";
  HeaderVsTeamBatGridClick(1);
  EXPECT_EQ(Column(Grid("vsTeamBatGrid"), 1), byCity);
}

}  // namespace
}  // namespace zephra::teams
