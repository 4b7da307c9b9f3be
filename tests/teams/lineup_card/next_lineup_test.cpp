/*
 * Checks that a next lineup setting which points at an empty saved lineup moves on when the team
 * is loaded. The test writes a team into the fixture's league folder, loads it into side 1, edits
 * the players and the manager record, saves, and loads again, because the skip happens in the
 * load.
 */
#include <gtest/gtest.h>

#include "loading/team_load.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_file.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"
#include "support/test_league.h"

namespace zephra::teams {
namespace {

class NextLineupTest : public test::StoreTest {
 protected:
  static constexpr int kTeam = 5;
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    test::WriteTestTeam(folder_.Path(), kTeam, 1, 12);
  }
  void Load() {
    store::Cursor().CurrentTeam = kTeam;
    store::Cursor().CurrentSide = 1;
    store::Sides().SideTeam[1] = kTeam;
    loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
  }
};

TEST_F(NextLineupTest, AnEmptyNextLineupIsSkippedWhenTheTeamLoads) {
  Load();
  for (int slot = 1; slot <= 9; ++slot) {
    store::Sides().SidePlayers(1, slot).SavedLineupSpot[1] = static_cast<std::uint8_t>(slot);
    // Lineup 2 stays empty between two lineups of nine, so a next lineup of 2 has to become 3.
    store::Sides().SidePlayers(1, slot).SavedLineupSpot[2] = 0;
    store::Sides().SidePlayers(1, slot).SavedLineupSpot[3] = static_cast<std::uint8_t>(slot);
  }
  store::ManagerRecord& manager = store::Managers(kTeam);
  manager.NextLineupVsLeft = 2;
  manager.AdvanceNextLineup = 1;
  loading::SaveTeam(store::Cursor().CurrentSide);
  Load();
  EXPECT_EQ(store::Sides().SavedLineupFill(2, 1), 0);
  EXPECT_EQ(store::Sides().SavedLineupFill(3, 1), 9);
  EXPECT_EQ(store::Managers(kTeam).NextLineupVsLeft, 3);
}

}  // namespace
}  // namespace zephra::teams
