/*
 * Checks which team numbers a layout of leagues, divisions and teams per division takes up, and
 * what creating those teams leaves in memory and in the team file. The numbering is a pure
 * function and is tested without a league. The creation tests run on a tiny league that is opened
 * and loaded first, then compare the loaded teams with records read straight from the file.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "store/league/open/league_opening.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "support/files/raw_file.h"
#include "support/fixtures/tiny_league_test.h"
#include "teams/blank_teams.h"

namespace zephra::teams {
namespace {

// Both ends are included; a first number above the last gives an empty list.
std::vector<int> Range(int first, int last) {
  std::vector<int> numbers;
  for (int t = first; t <= last; ++t) numbers.push_back(t);
  return numbers;
}

std::vector<int> Joined(std::initializer_list<std::vector<int>> parts) {
  std::vector<int> all;
  for (const auto& part : parts) all.insert(all.end(), part.begin(), part.end());
  return all;
}

// Divisions start 10 numbers apart and leagues 40 apart: in {2, 2, 8} the second division of
// league 2 starts at 40 + 10 + 1 = 51 and ends at 58. A layout that does not fit gives an empty
// list, while a single league may go on past 40, as {1, 6, 1} does with 51.
TEST(BlankTeamNumbersTest, EachLayoutNumbersItsTeams) {
  struct Case {
    BlankTeamLayout Layout;
    std::vector<int> Numbers;
  };
  const Case cases[] = {
      {{2, 2, 8, 2017}, Joined({Range(1, 8), Range(11, 18), Range(41, 48), Range(51, 58)})},
      {{1, 1, 1, 2017}, {1}},
      {{2, 4, 10, 2017}, Joined({Range(1, 40), Range(41, 80)})},
      {{1, 6, 1, 2017}, {1, 11, 21, 31, 41, 51}},
      {{2, 5, 1, 2017}, {}},  // league 1's fifth division would take league 2's numbers
      {{2, 6, 10, 2017}, {}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(BlankTeamNumbers(c.Layout), c.Numbers) << c.Layout.Leagues << "/" << c.Layout.Divisions;
  }
}

class BlankTeamsTest : public test::TinyLeagueTest {
 protected:
  // The league has to be open before its teams can be loaded, and the tests change the loaded
  // teams.
  void SetUp() override {
    TinyLeagueTest::SetUp();
    store::OpenLeague();
    store::LoadLeagueTeams();
  }
};

TEST_F(BlankTeamsTest, TheTeamsAreNamedInOrderWithTheirColoursAndSaved) {
  // Team 80 lies outside the layout and is changed in memory alone, so finding "Kept" in the file
  // at the end shows that the save also wrote this team.
  store::Teams(80).City.Set("Kept");
  store::Teams(80).InLeague = 1;
  ASSERT_TRUE(CreateBlankTeams({2, 2, 8, 1999}));
  const std::vector<int> numbers = BlankTeamNumbers({2, 2, 8, 1999});
  store::RecordFile file(leagueFolder_ / store::kTeamFile, store::kTeamRecordLength);
  for (std::size_t i = 0; i < numbers.size(); ++i) {
    const store::TeamRecord team = file.Read<store::TeamRecord>(numbers[i]);
    // Names count the teams in order and skip the gaps in the numbers: the 32nd number is 58, so
    // team 58 is "Team32".
    const std::string n = std::to_string(i + 1);
    EXPECT_EQ(team.City.Str(), "Team" + n);
    EXPECT_EQ(team.Nickname.Str(), "Team" + n);
    EXPECT_EQ(team.Abbreviation.Str(), "T" + n);
    EXPECT_EQ(team.InLeague, 1);
    EXPECT_EQ(team.Season, 1999);
    EXPECT_EQ(team.HomeForeColor, 16777215);
    EXPECT_GE(team.HomeBackColor, 4);
    EXPECT_LE(team.HomeBackColor, 4 * 32000);
    EXPECT_EQ(team.RoadForeColor, team.HomeBackColor);
    EXPECT_EQ(team.RoadBackColor, team.HomeForeColor);
  }
  EXPECT_EQ(file.Read<store::TeamRecord>(9).City.Str(), "") << "a team outside the layout is left alone";
  EXPECT_EQ(store::Teams(58).City.Str(), "Team32") << "the league's teams are loaded again";
  EXPECT_EQ(file.Read<store::TeamRecord>(80).City.Str(), "Kept");
}

TEST_F(BlankTeamsTest, AnOverlappingLayoutIsRefusedBeforeAnythingChanges) {
  const std::string before = test::ReadRaw(leagueFolder_ / store::kTeamFile);
  const std::string city = store::Teams(1).City.Str();
  // Drops whatever was said during set-up, so that the count of one below belongs to the refusal.
  dialogs_.shown.clear();
  EXPECT_FALSE(CreateBlankTeams({2, 5, 8, 2017}));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Two leagues hold at most 4 divisions each!");
  EXPECT_EQ(store::Teams(1).City.Str(), city);
  EXPECT_EQ(test::ReadRaw(leagueFolder_ / store::kTeamFile), before);
}

}  // namespace
}  // namespace zephra::teams
