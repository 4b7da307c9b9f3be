/*
 * Checks when manual entry can be on and which controls the game screen shows for it. Tests set
 * the league rule, the managers, the internet flags or the layout, then call the switch's click
 * handler or LocateManualEntryPictureAndButton and read the control table. The placement routine
 * does more than place: it also clears ManualEntryOn when the game no longer allows entry. In
 * these checks the entry switch and BoxCommand are never visible together.
 */
#include <gtest/gtest.h>

#include "gamescreen/drawing_test.h"
#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/manual_entry_placement.h"
#include "gamescreen/screen_services.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen {
namespace {

class ManualEntryPlacementTest : public test::DrawingTest {
 protected:
  // Starts from a game that allows entry: the rule on, people on both sides, no internet play. The
  // tests then take one of these away.
  void SetUp() override {
    DrawingTest::SetUp();
    store::League().LeagueRules.AllowManualEntry = 1;
    game::GameState& g = game::Game();
    g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Human;
    g.IsInternetHost = g.IsInternetClient = false;
    ScreenServiceTable().FillManualResultList = [] { ++fills; };
    fills = 0;
  }
  void TearDown() override {
    ScreenServiceTable() = ScreenServices{};
    DrawingTest::TearDown();
  }
  // Static so that the lambda, which captures nothing, can reach it; it outlives a single test, so
  // SetUp sets it back to 0.
  static inline int fills = 0;
};

TEST_F(ManualEntryPlacementTest, TheSwitchTurnsEntryOnAndLeavesBothSidesToPeople) {
  game::GameState& g = game::Game();
  g.SideManagerType[2] = game::ManagerType::Computer;
  ManualEntrySwitchClicked();
  EXPECT_TRUE(g.Manual.ManualEntryOn);
  EXPECT_EQ(GameScreen().Get("ManualEntryOnOffCommand").Caption, "ME: On");
  EXPECT_TRUE(GameScreen().Get("ManualEntryPicture").Visible);
  EXPECT_FALSE(GameScreen().Get("PlayCallPicture").Visible);
  EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Human);
  EXPECT_GE(fills, 1);
  ManualEntrySwitchClicked();
  EXPECT_FALSE(g.Manual.ManualEntryOn);
  EXPECT_EQ(GameScreen().Get("ManualEntryOnOffCommand").Caption, "ME: Off");
  EXPECT_FALSE(GameScreen().Get("ManualEntryPicture").Visible);
  // Switching off leaves the sides to people for the rest of the game.
  EXPECT_EQ(g.SideManagerType[2], game::ManagerType::Human);
}

TEST_F(ManualEntryPlacementTest, TwoComputerSidesAndInternetGamesTurnEntryOff) {
  game::GameState& g = game::Game();
  g.Manual.ManualEntryOn = true;
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
  LocateManualEntryPictureAndButton();
  EXPECT_FALSE(g.Manual.ManualEntryOn);
  EXPECT_FALSE(GameScreen().Get("ManualEntryPicture").Visible);
  EXPECT_TRUE(GameScreen().Get("ManualEntryOnOffCommand").Visible);
  EXPECT_FALSE(GameScreen().Get("BoxCommand").Visible);

  // Both sides are still computers, which alone turns entry off. What the host flag adds is that
  // the switch disappears and BoxCommand returns.
  g.Manual.ManualEntryOn = true;
  g.IsInternetHost = true;
  LocateManualEntryPictureAndButton();
  EXPECT_FALSE(g.Manual.ManualEntryOn);
  EXPECT_FALSE(GameScreen().Get("ManualEntryOnOffCommand").Visible);
  EXPECT_TRUE(GameScreen().Get("BoxCommand").Visible);
}

// The rule turned off during a game gives the box score's button back and,
// with entry on, switches entry off and gives the play box back.
TEST_F(ManualEntryPlacementTest, TheRuleTurnedOffGivesThePlayBoxBack) {
  struct Case {
    bool entryOn;
    bool playBoxAfter;
  };
  for (const Case& c : {Case{false, false}, Case{true, true}}) {
    // The round before ended with the rule off, so it is turned on again first.
    store::League().LeagueRules.AllowManualEntry = 1;
    game::Game().Manual.ManualEntryOn = c.entryOn;
    LocateManualEntryPictureAndButton();
    EXPECT_FALSE(GameScreen().Get("BoxCommand").Visible) << c.entryOn;
    EXPECT_EQ(GameScreen().Get("PlayCallPicture").Visible, !c.entryOn) << c.entryOn;
    // Hidden by hand so that the last check shows what the routine itself does: with entry off the
    // play box stays hidden, because the routine leaves it alone, and with entry on the routine
    // makes it visible again.
    GameScreen().SetVisible("PlayCallPicture", false);
    store::League().LeagueRules.AllowManualEntry = 0;
    LocateManualEntryPictureAndButton();
    EXPECT_TRUE(GameScreen().Get("BoxCommand").Visible) << c.entryOn;
    EXPECT_FALSE(GameScreen().Get("ManualEntryOnOffCommand").Visible) << c.entryOn;
    EXPECT_FALSE(GameScreen().Get("ManualEntryPicture").Visible) << c.entryOn;
    EXPECT_FALSE(game::Game().Manual.ManualEntryOn) << c.entryOn;
    EXPECT_EQ(GameScreen().Get("PlayCallPicture").Visible, c.playBoxAfter) << c.entryOn;
  }
}

TEST_F(ManualEntryPlacementTest, TheFullLayoutPutsThePanelInABottomCorner) {
  game::Game().Manual.ManualEntryOn = true;
  store::Setup().DiamondSize = 1;
  store::Setup().OrientationChoice = 1;
  LocateManualEntryPictureAndButton();
  // A copy, so the second placement has to be read afresh. In a window 10000 wide the panel is
  // 2920 wide: orientation 1 puts its left edge at 0, orientation 0 puts it at 7080 so that the
  // right edges meet.
  const TwipsRect panel = GameScreen().Get("ManualEntryPicture").Rect;
  EXPECT_DOUBLE_EQ(panel.Left, 0);
  EXPECT_DOUBLE_EQ(panel.Top + panel.Height, Screen().WindowHeight);
  EXPECT_DOUBLE_EQ(panel.Width, 0.292 * Screen().WindowWidth);
  store::Setup().OrientationChoice = 0;
  LocateManualEntryPictureAndButton();
  EXPECT_DOUBLE_EQ(GameScreen().Get("ManualEntryPicture").Rect.Right(), Screen().WindowWidth);
}

}  // namespace
}  // namespace zephra::gamescreen
