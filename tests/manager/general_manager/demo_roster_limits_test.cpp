/*
 * Runs the computer general manager over each team of the demo league and checks the resulting
 * roster against the day's limits. Each team in turn is loaded into side 1, so the limits, the
 * moves and the recount all work on that side, and their order matters.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "manager/general_manager/gm_state.h"
#include "manager/gm_roster_moves.h"
#include "manager/roster_counts.h"
#include "manager/state.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/open/roster_limits.h"
#include "store/league/teams/team_numbers.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::manager {
namespace {

class DemoRosterLimitsTest : public test::DataTreeTest {};

// Every demo team, loaded for a game of May 1 as autoplay loads it, leaves
// its general manager's moves within the day's active and pitcher limits.
TEST_F(DemoRosterLimitsTest, EveryDemoTeamMeetsItsLimitsAfterTheGeneralManagersMoves) {
  test::OpenShippedDemoLeague(drive_);
  game::GameState& g = game::Game();
  g.GameInProgress = true;
  g.CurrentMonth = 5;
  g.CurrentDay = 1;
  int teams = 0;
  for (int team = 1; team <= store::kMaxTeamNumber; ++team) {
    // The number is tested first, so the team table is read only for valid team numbers.
    if (!store::IsTeamNumber(team) || store::Teams(team).InLeague != 1) continue;
    ++teams;
    test::LoadTeamIntoSide(1, team);
    // Comes after the date and the team are set and before the limits are read.
    store::SetRosterLimits();
    const int activeLimit = store::League().ActiveRosterLimit;
    const int pitcherLimit = store::League().PitcherLimit;
    ASSERT_LT(activeLimit, 101) << "the demo league plays under a roster limit";
    GM().ApplyRosterLimits = true;
    ComputerGMRosterMoves();
    GM().ApplyRosterLimits = false;
    store::Cursor().CurrentSide = 1;
    // The moves change who is active, so the groups are counted again before Roster is read.
    CountRosterByGroup();
    const RosterCounts& r = Roster();
    EXPECT_LE(r.AvailablePlayerCount, activeLimit) << "team " << team;
    EXPECT_LE(r.AvailablePitcherCount, pitcherLimit) << "team " << team;
    // A roster deep enough fills the limit.
    if (r.TeamPlayerCount >= activeLimit) {
      EXPECT_EQ(r.AvailablePlayerCount, activeLimit) << "team " << team;
    }
  }
  // Guards against a loop that found no teams and so checked nothing.
  EXPECT_GT(teams, 1);
}

}  // namespace
}  // namespace zephra::manager
