/*
 * Tests the walk that loads every in-league club onto a side, lets the caller change it and saves
 * it again. One pass proves the order, the save and the return of the cursor.
 */
#include <gtest/gtest.h>

#include <vector>

#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/league_tools/league_tools_test.h"
#include "tools/data/kit/club_walk.h"

namespace zephra::tools::data {
namespace {

class ClubWalkTest : public test::LeagueToolsTest {};

TEST_F(ClubWalkTest, InLeagueClubsAreLoadedChangedAndSavedInTeamNumberOrder) {
  std::vector<int> clubs = InLeagueClubs();
  ASSERT_GE(clubs.size(), 2u);
  const int skipped = clubs.front();
  ChangeTeam(skipped, [](store::TeamRecord& t) { t.InLeague = 0; });
  // Club 201 joins while the first club drops out, so the expected list loses its front and gains
  // an end.
  ChangeTeam(201, [](store::TeamRecord& t) { t.InLeague = 1; });
  clubs.erase(clubs.begin());
  clubs.push_back(201);
  EXPECT_EQ(InLeagueClubs(), clubs);

  const int changed = clubs.front();
  const int player = FirstRostered(changed);
  int slot = 1;
  while (Team(changed).Roster[slot] != player) ++slot;
  // A position the walk has to put back afterwards.
  store::PointCursorAt(7, 2);
  std::vector<int> visited;
  ForEachClubLoaded(LeagueFolder(), 1, [&](int team, int side) {
    visited.push_back(team);
    EXPECT_EQ(side, 1);
    EXPECT_EQ(store::Cursor().CurrentTeam, team);
    EXPECT_EQ(store::Cursor().CurrentSide, 1);
    // Changed in memory only; the check below finds it through the save.
    if (team == changed) store::Sides().SidePlayers(1, slot).Age = 44;
  });
  EXPECT_EQ(visited, clubs);
  EXPECT_EQ(Player(player).Age, 44);
  EXPECT_EQ(store::Cursor().CurrentTeam, 7);
  EXPECT_EQ(store::Cursor().CurrentSide, 2);
}

}  // namespace
}  // namespace zephra::tools::data
