#include <gtest/gtest.h>

#include "loading/team_load.h"
#include "store/state/cursors.h"
#include "store/setup/screen_state.h"
#include "store/state/sides.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"
#include "support/test_league.h"

namespace zephra::store {
namespace {

class TeamLoadRefreshTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Folders().LeagueFolder = folder_.Path();
    test::WriteTestTeam(folder_.Path(), kTeam, 1, 12);
    Cursor().CurrentTeam = kTeam;
    Cursor().CurrentSide = 1;
    Sides().SideTeam[1] = kTeam;
  }
  static constexpr int kTeam = 5;
};

// The opening screen holds off its repaint in one flag, which loading or
// saving a team clears.
TEST_F(TeamLoadRefreshTest, LoadingOrSavingATeamLetsTheOpeningScreenRepaint) {
  for (void (*step)() : {+[] { loading::LoadTeam(kTeam, 1); }, +[] { loading::SaveTeam(1); }}) {
    Screen().RefreshBlocked = true;
    step();
    EXPECT_FALSE(Screen().RefreshBlocked);
  }
}

}  // namespace
}  // namespace zephra::store
