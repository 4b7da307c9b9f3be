/*
 * Runs one table of numbers, mostly taken at the edges of the ranges, through three team number
 * lookups.
 */
#include <gtest/gtest.h>

#include "store/league/teams/team_numbers.h"

namespace zephra::store {
namespace {

TEST(TeamNumbersTest, NumbersMapToTeamsAndOpponentEntries) {
  struct Case {
    int team;
    bool isTeam;
    // 101 to 180 and 301 to 340 drop 100, so 340 gives 240; other numbers come back unchanged,
    // even -3.
    int club;
    // Entries run on without a gap: 201 follows 80 as 81, so 215 gives 215 - 120 = 95. Numbers
    // that are no team give 0.
    int opponent;
  };
  const Case cases[] = {
      {0, false, 0, 0},       {1, true, 1, 1},          {80, true, 80, 80},     {81, false, 81, 0},
      {99, false, 99, 0},     {101, false, 1, 0},       {180, false, 80, 0},    {181, false, 181, 0},
      {200, false, 200, 0},   {201, true, 201, 81},     {215, true, 215, 95},   {240, true, 240, 120},
      {241, false, 241, 0},   {301, false, 201, 0},     {340, false, 240, 0},   {341, false, 341, 0},
      {701, false, 701, 0},   {-3, false, -3, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsTeamNumber(c.team), c.isTeam) << c.team;
    EXPECT_EQ(ClubOfTeamNumber(c.team), c.club) << c.team;
    EXPECT_EQ(OpponentIndex(c.team), c.opponent) << c.team;
  }
}

}  // namespace
}  // namespace zephra::store
