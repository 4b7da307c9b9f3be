/*
 * Changes the lineup rules of a side and reads them back from the league folder, so a choice held
 * only in memory would fail. The fixture points that folder at a temporary one.
 */
#include "teams/manager_settings/lineup_rule_choices.h"

#include <gtest/gtest.h>

#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/manager_roster_test.h"

namespace zephra::teams {
namespace {

class LineupRuleChoicesTest : public test::ManagerRosterTest {
 protected:
  void SetUp() override {
    ManagerRosterTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
  }
  // The team's records as the league file holds them.
  store::ManagerRecord Reread() {
    // The blank record makes sure that the values returned were loaded and are not left over in
    // memory.
    store::Managers(kTeam) = store::ManagerRecord{};
    store::LoadManagerRecords(kTeam);
    return store::Managers(kTeam);
  }
};

TEST_F(LineupRuleChoicesTest, EachChoiceReachesTheLeagueFileAtOnce) {
  SetSubForTiredPlayers(kSide, true);
  SetSubForPaceOverRealUsage(kSide, true);
  ChooseNextLineup(kSide, 1, 2);
  // List index 4 of the second hand is lineup 6 + 4 = 10; for the first hand, index 2 is lineup 1
  // + 2 = 3.
  ChooseNextLineup(kSide, 2, 4);
  store::ManagerRecord saved = Reread();
  EXPECT_EQ(saved.SubForTiredPlayers, 1);
  EXPECT_EQ(saved.SubForPaceOverRealUsage, 1);
  EXPECT_EQ(saved.NextLineupVsLeft, 3);
  EXPECT_EQ(saved.NextLineupVsRight, 10);
  SetSubForTiredPlayers(kSide, false);
  // Index 5 is past the five lineups of a hand, so the stored 10 stays.
  ChooseNextLineup(kSide, 2, 5);
  saved = Reread();
  EXPECT_EQ(saved.SubForTiredPlayers, 0);
  EXPECT_EQ(saved.NextLineupVsRight, 10);
}

}  // namespace
}  // namespace zephra::teams
