/*
 * Checks the team list of the database and the marks that choosing an entry sets. BuildTeamList
 * turns the stored teams into texts and a matching list of team numbers; SelectTeams takes that
 * list with an entry's index and marks the codes that pass in the shared combo tables.
 */
#include "reports/database/team_filter.h"

#include <gtest/gtest.h>

#include "database_test.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/stats/teams/combo_tables.h"

namespace zephra::reports {
namespace {

class TeamFilterTest : public DatabaseTest {
 protected:
  void SetUp() override {
    DatabaseTest::SetUp();
    store::League().LeagueRules.League1Name = "North";
    store::League().LeagueRules.League2Name = "South";
    const std::pair<int, const char*> teams[] = {{3, "Zeta"}, {45, "Alpha"}, {205, "Mid"}, {230, "Beta"}};
    for (const auto& [team, city] : teams) {
      store::Teams(team).City = city;
      store::Teams(team).InLeague = 1;
      store::Teams(team).Season = 1990;
    }
  }
  static bool Marked(int code) { return store::Combos().TeamSelectFlags[code] == 1; }
};

TEST_F(TeamFilterTest, EntriesListTheLeaguesAndTheTeamsByCity) {
  const TeamList list = BuildTeamList(true);
  EXPECT_EQ(list.Texts, (std::vector<std::string>{"All Teams", "Lg 1: North", "Lg 2: South", "Alpha", "Beta", "Mid",
                                                  "Zeta", "Free Agents Only"}));
  // The numbers run parallel to the texts from index 3 on, after the three entries for all teams
  // and the leagues.
  EXPECT_EQ(list.ListedTeams, (std::vector<int>{45, 230, 205, 3}));
  EXPECT_EQ(BuildTeamList(false).Texts[1], "North");
}

// Each league's entry passes that league's teams, extra teams, partial
// lines and combined line, and no other.
TEST_F(TeamFilterTest, LeagueEntriesFollowTheLeagueTable) {
  const TeamList list = BuildTeamList(true);
  struct Case {
    int index;
    std::vector<int> passed;
    std::vector<int> refused;
  };
  // Index 7 is the free agents' entry: three leading entries plus four teams. Index 3 is Alpha,
  // team 45, which also passes 145, its number plus 100.
  const Case cases[] = {
      {0, {701, 702, 777, 1, 80, 180, 201, 240, 301, 340}, {99, 0}},
      {1, {701, 1, 40, 140, 201, 220, 301, 320}, {702, 41, 141, 221, 321, 99}},
      {2, {702, 41, 80, 141, 180, 221, 240, 321, 340}, {701, 1, 201, 220, 320, 99}},
      {7, {99}, {701, 1, 45}},
      {3, {45, 145}, {3, 99, 701}},
  };
  for (const Case& c : cases) {
    // The marks are shared by all cases, so the refused codes also show that an earlier choice is
    // cleared: 701 passes for index 1 and must be off for index 2.
    SelectTeams(list, c.index);
    for (const int code : c.passed) EXPECT_TRUE(Marked(code)) << c.index << " " << code;
    for (const int code : c.refused) EXPECT_FALSE(Marked(code)) << c.index << " " << code;
  }
}

}  // namespace
}  // namespace zephra::reports
