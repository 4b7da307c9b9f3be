#include <gtest/gtest.h>

#include "store/league/teams/team_numbers.h"

namespace zephra::store {
namespace {

TEST(TeamLeaguesTest, LeagueOfEachNumberForm) {
  struct Case {
    int number;
    int league;
  };
  const Case cases[] = {
      {1, 1},   {40, 1},  {41, 2},  {80, 2},  {201, 1}, {220, 1}, {221, 2}, {240, 2},
      // "+100" forms of a player's team number find the same league.
      {101, 1}, {140, 1}, {141, 2}, {150, 2}, {180, 2}, {301, 1}, {320, 1}, {330, 2}, {340, 2},
      // Combined lines of players who played for several teams.
      {701, 1}, {702, 2},
      // Not teams.
      {0, 0},   {81, 0},  {99, 0},  {181, 0}, {200, 0}, {241, 0}, {300, 0}, {341, 0}, {777, 0}, {-5, 0},
  };
  for (const Case& c : cases) EXPECT_EQ(TeamLeagueByNumber(c.number), c.league) << "team number " << c.number;
  EXPECT_EQ(TeamLeagueByNumber(150), TeamLeagueByNumber(50));
}

TEST(TeamLeaguesTest, DivisionsOfTenByNumber) {
  struct Case {
    int team;
    int division;
  };
  const Case cases[] = {{1, 1},   {10, 1},  {11, 2},  {40, 4},  {41, 5},  {71, 8},  {80, 8},
                        {201, 9}, {210, 9}, {211, 10}, {231, 12}, {240, 12}, {0, 0},  {81, 0}, {241, 0}};
  for (const Case& c : cases) EXPECT_EQ(TeamDivision(c.team), c.division) << "team " << c.team;
  // Every team's division belongs to the team's own league.
  for (int t : kTeamNumbers) EXPECT_EQ(DivisionLeague(TeamDivision(t)), TeamLeagueByNumber(t)) << "team " << t;
}

TEST(TeamLeaguesTest, TeamsRunOneToEightyThenTwoHundredOneToTwoForty) {
  EXPECT_EQ(kTeamNumbers.front(), 1);
  EXPECT_EQ(kTeamNumbers[79], 80);
  EXPECT_EQ(kTeamNumbers[80], 201);
  EXPECT_EQ(kTeamNumbers.back(), 240);
  for (int t : kTeamNumbers) EXPECT_TRUE(IsTeamNumber(t));
  for (int n : {0, 81, 99, 150, 200, 241}) EXPECT_FALSE(IsTeamNumber(n));
}

}  // namespace
}  // namespace zephra::store
