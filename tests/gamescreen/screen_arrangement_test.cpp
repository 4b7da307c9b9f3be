/*
 * Arranges the game screen for several window sizes and setup choices and checks where the
 * controls end up. DiamondSize picks the layout: 0 is the three-quarter park with boxes beside and
 * below it, 1 the full-screen park with boxes over it. Each test sets the window and the choices
 * first, calls ArrangeGameScreen and then reads rectangles from the screen table. The play-by-play
 * row count, the lineup panels, the freeze during a zoom and the animation's height scale are
 * covered too.
 */
#include "gamescreen/drawing/screen_arrangement.h"

#include <gtest/gtest.h>

#include <cmath>
#include <utility>

#include "game/state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/eras_parks/park_tables.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen {
namespace {

// Last row count passed to the SetPlayByPlayRows stub. It sits outside the fixture so that the
// captureless lambda can write it, and SetUp clears it for each test.
int reportedRows = 0;

class ScreenArrangementTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ResetScreenState();
    reportedRows = 0;
    ScreenServiceTable().SetPlayByPlayRows = [](int rows) { reportedRows = rows; };
  }
  void TearDown() override {
    // Puts back an empty service table, as the stub installed in SetUp would otherwise stay in the
    // global one.
    ScreenServiceTable() = ScreenServices{};
    StoreTest::TearDown();
  }

  static void Window(double width, double height) {
    Screen().WindowWidth = width;
    Screen().WindowHeight = height;
  }
  static TwipsRect Rect(const char* name) { return GameScreen().Get(name).Rect; }
};

TEST_F(ScreenArrangementTest, ThreeQuarterParkPictureTakesItsShareOfAWideWindow) {
  struct Case {
    double ratio;  // width over height
    double share;
  };
  // At 1.85 and below the park takes 0.71 of the window, and at 1.9 it is down to 0.7029. Width
  // and height shrink by the same share: 20520 by 10800 gives about 14424 by 7591.
  for (const Case c : {Case{1.9, 0.7029}, Case{1.85, 0.71}, Case{4.0 / 3.0, 0.71}}) {
    Window(10800 * c.ratio, 10800);
    store::Setup().DiamondSize = 0;
    ArrangeGameScreen();
    EXPECT_NEAR(Rect("ParkImage").Width / (10800 * c.ratio), c.share, 1e-9) << c.ratio;
    EXPECT_NEAR(Rect("ParkImage").Height / 10800, c.share, 1e-9) << c.ratio;
    EXPECT_EQ(Rect("ParkImage").Left, 0) << c.ratio;
  }
}

TEST_F(ScreenArrangementTest, ThreeQuarterBoxesStandBesideAndBelowThePark) {
  Window(14400, 10800);
  store::Setup().OrientationChoice = 1;  // play-call box on the left
  ArrangeGameScreen();
  const TwipsRect park = Rect("ParkImage");
  // With the box on the left the park moves to the right edge. Its width is 0.71 x 14400 = 10224,
  // so it starts at 4176 and leaves the box 4176 - 100 = 4076.
  EXPECT_EQ(park.Left, 14400 - park.Width);
  const TwipsRect box = Rect("PlayCallPicture");
  EXPECT_EQ(box.Left, 10);
  EXPECT_DOUBLE_EQ(box.Width, 14400 - park.Width - 100);
  EXPECT_DOUBLE_EQ(box.Top, park.Bottom() + 40);
  // The batter line and the play-by-play box under the park, at its left.
  EXPECT_EQ(Rect("BatterLabel2011").Left, park.Left);
  EXPECT_DOUBLE_EQ(Rect("PbpPicture").Top, Rect("BatterLabel2011").Bottom() + 10);
  EXPECT_NEAR(Rect("PbpPicture").Width, 5210, 0.01);
  // The 10 is the gap between the batter line and the play-by-play box, so the play-call box is as
  // tall as both of them together with that gap.
  EXPECT_DOUBLE_EQ(box.Height, Rect("PbpPicture").Height + Rect("BatterLabel2011").Height + 10);
  // Every play button lies inside the box.
  for (int i = 1; i <= 8; ++i) {
    const TwipsRect button = Rect(Item("Command2", i).c_str());
    // Button rectangles are relative to the box that holds them, so they are compared with its
    // width and height and not with its place on the screen.
    EXPECT_LE(button.Right(), box.Width) << i;
    EXPECT_LE(button.Bottom(), box.Height) << i;
  }
}

// The shares of the park, the batter line and the play-by-play box add up to
// a little more than the window's height: both boxes below the park end at
// its bottom edge, their controls inside them.
TEST_F(ScreenArrangementTest, ThreeQuarterBoxesEndInsideTheWindow) {
  store::Setup().DiamondSize = 0;
  // Three proportions, from 1.33 to about 1.54: 14400 by 10800, 15360 by 11190 and 18000 by 11670.
  for (const auto& [width, height] : {std::pair{14400.0, 10800.0}, {1024 * 15.0, 746 * 15.0}, {1200 * 15.0, 778 * 15.0}}) {
    Window(width, height);
    ArrangeGameScreen();
    for (const char* name : {"PlayCallPicture", "PbpPicture"}) {
      EXPECT_LE(Rect(name).Bottom(), height) << name << " " << width;
    }
    const TwipsRect box = Rect("PlayCallPicture");
    for (const char* name : {"Command2(4)", "Command2(8)", "ExtraOutfieldLabel", "DateLabel"}) {
      EXPECT_LE(Rect(name).Bottom(), box.Height) << name << " " << width;
    }
  }
}

TEST_F(ScreenArrangementTest, FullScreenPlayByPlayLinesFollowSizeAndPark) {
  struct Case {
    int size;
    int adjustment;
    int lines;
  };
  Window(14400, 10800);
  store::Setup().DiamondSize = 1;
  store::Ballparks().CurrentPark = 3;
  // The park's option matters at size 4, where 1 gives 9 lines and 2 gives 11, but not at size 0,
  // where both give 4.
  for (const Case c : {Case{0, 1, 4}, Case{4, 1, 9}, Case{2, 1, 5}, Case{0, 2, 4}, Case{4, 2, 11}}) {
    store::Setup().FullScreenPlayByPlaySizeChoice = static_cast<std::uint8_t>(c.size);
    store::Parks(3).LayoutOptions[1] = static_cast<std::uint8_t>(c.adjustment);
    ArrangeGameScreen();
    EXPECT_EQ(Screen().PbpLineCount, c.lines) << c.size << "/" << c.adjustment;
    // The count has to reach both the screen state and the service, or the list would hold a
    // different number of rows than its box has room for.
    EXPECT_EQ(reportedRows, c.lines) << c.size << "/" << c.adjustment;
    // Four lines give 0.55 x 4 x 518.33 = 1140.33, floored to 1140; eleven give 3135. The
    // comparison is exact, so the rounding down is part of what is checked.
    EXPECT_EQ(Rect("PbpPicture").Height, std::floor(0.55 * 10800 * c.lines * (1555.0 / 3) / 10800));
  }
}

TEST_F(ScreenArrangementTest, FullScreenPlayCallSizeScalesBoxAndFonts) {
  struct Case {
    int size;
    double scale;
    double fontShift;
  };
  Window(14400, 10800);
  store::Setup().DiamondSize = 1;
  // Each size step away from 3 changes the scale by 0.2 and the font by one point. Size 1 gives 8
  // - 2 = 6 points and a width of 5210 x 0.6 x 0.66, about 2063.
  for (const Case c : {Case{1, 0.6, -2}, Case{3, 1.0, 0}, Case{5, 1.4, 2}}) {
    store::Setup().PlayCallBoxSizeChoice = static_cast<std::uint8_t>(c.size);
    ArrangeGameScreen();
    EXPECT_NEAR(Screen().PlayCallScale, c.scale, 1e-12) << c.size;
    EXPECT_NEAR(GameScreen().Get("Command2(1)").FontSize, 8 + c.fontShift, 1e-12) << c.size;
    EXPECT_NEAR(Rect("PlayCallPicture").Width, 0.36180556 * 14400 * c.scale * 0.66, 1e-6) << c.size;
  }
  // The three-quarter layout keeps its own scale.
  store::Setup().DiamondSize = 0;
  // The last full-screen pass left the scale at 1.4, so this shows that the three-quarter layout
  // sets it back to 1.
  ArrangeGameScreen();
  EXPECT_EQ(Screen().PlayCallScale, 1);
}

TEST_F(ScreenArrangementTest, FullScreenScoreboardSitsAtTheParksSpot) {
  Window(14400, 10800);
  store::Setup().DiamondSize = 1;
  store::Ballparks().CurrentPark = 4;
  store::Parks(4).LayoutPositions[11] = 31;
  // Both position bytes are percentages of the window. A y of 10 gives 1080, while 2 and 3 snap to
  // the top edge instead of giving 216 and 324.
  for (const auto& [y, top] : {std::pair{2, 0.0}, std::pair{3, 0.0}, std::pair{10, 1080.0}}) {
    store::Parks(4).LayoutPositions[12] = static_cast<std::uint8_t>(y);
    ArrangeGameScreen();
    EXPECT_EQ(Rect("ScorePicture").Top, top) << y;
    // 31 percent of 14400 is 4464, half the 5413.2 wide board adds 2706.6, and the sum is floored
    // to 7170.
    EXPECT_EQ(Rect("ScorePicture").Left, std::floor(0.31 * 14400 + 0.3759167 * 14400 / 2)) << y;
  }
}

TEST_F(ScreenArrangementTest, LineupPanelsWaitForThePitchersAndFollowTheChoice) {
  Window(14400, 10800);
  game::GameState& g = game::Game();
  store::Setup().DiamondSize = 1;
  store::Setup().FullScreenLineupDisplayChoice = 1;
  g.Counts.BattingSide = 0;
  ArrangeGameScreen();
  EXPECT_FALSE(GameScreen().Get("TeamBox(1)").Visible);
  EXPECT_FALSE(GameScreen().Get("TeamBox(2)").Visible);

  // A nonzero entry for side 1's pitcher is enough to let the panels appear. Side 0 at bat has
  // become side 1 by then, and choice 1 shows that side's panel alone.
  g.Counts.Fielders(1, 1) = 10;
  ArrangeGameScreen();
  EXPECT_EQ(g.Counts.BattingSide, 1);
  EXPECT_EQ(g.Counts.FieldingSide, 2);
  EXPECT_TRUE(GameScreen().Get("TeamBox(1)").Visible);
  EXPECT_FALSE(GameScreen().Get("TeamBox(2)").Visible);

  store::Setup().DiamondSize = 0;
  // With no pitcher entered the three-quarter layout hides both panels as well.
  g.Counts.Fielders(1, 1) = 0;
  ArrangeGameScreen();
  EXPECT_FALSE(GameScreen().Get("TeamBox(1)").Visible);
  EXPECT_FALSE(GameScreen().Get("TeamBox(2)").Visible);
}

// After a deleted play: both boxes beside the three-quarter park; over the
// full-screen park the choice decides (1 the side at bat, 2 the side in the
// field, 4 the human sides).
TEST_F(ScreenArrangementTest, LineupBoxesShowAsTheLayoutHasThem) {
  game::GameState& g = game::Game();
  // Both sides need a pitcher here, so that the choice alone decides what is shown.
  g.Counts.Fielders(1, 1) = 10;
  g.Counts.Fielders(2, 1) = 11;
  g.Counts.BattingSide = 2;
  g.Counts.FieldingSide = 1;
  g.SideManagerType[1] = game::ManagerType::Human;
  g.SideManagerType[2] = game::ManagerType::Computer;
  struct Case {
    int diamond, choice;
    bool visitors, home;
  };
  // Side 2 bats and side 1 is human, so choice 1 shows the home box while 2 and 4 show the
  // visitors' one. Choice 0 shows none over the full-screen park and 3 shows both; beside the
  // three-quarter park the choice of 0 hides nothing.
  for (const Case& k : {Case{0, 0, true, true}, Case{1, 0, false, false}, Case{1, 1, false, true},
                        Case{1, 2, true, false}, Case{1, 3, true, true}, Case{1, 4, true, false}}) {
    store::Setup().DiamondSize = static_cast<std::uint8_t>(k.diamond);
    store::Setup().FullScreenLineupDisplayChoice = static_cast<std::uint8_t>(k.choice);
    ShowLineupBoxesForLayout();
    EXPECT_EQ(GameScreen().Get("TeamBox(1)").Visible, k.visitors) << k.diamond << " " << k.choice;
    EXPECT_EQ(GameScreen().Get("TeamBox(2)").Visible, k.home) << k.diamond << " " << k.choice;
  }
}

TEST_F(ScreenArrangementTest, NothingMovesWhileAZoomRuns) {
  Window(14400, 10800);
  ArrangeGameScreen();
  // Empties the list of changed controls, so that ChangedCount below counts from zero.
  GameScreen().TakeChanges([](const std::string&, const ControlEntry&) {});
  game::Game().ZoomTarget = std::string_view("301");
  // A new window size gives each arrangement something to move. The two layout routines are also
  // called directly, since they must hold still on their own and not just through
  // ArrangeGameScreen.
  Window(20000, 9000);
  for (int layout : {0, 1}) {
    store::Setup().DiamondSize = static_cast<std::uint8_t>(layout);
    ArrangeGameScreen();
    ArrangeThreeQuarterScreen();
    ArrangeFullScreen();
    EXPECT_EQ(GameScreen().ChangedCount(), 0) << layout;
  }
}

// The animation's height scale, which the next pitch turns into its
// yardstick before it measures the park, follows the window in both layouts.
TEST_F(ScreenArrangementTest, TheAnimationScaleFollowsTheWindowHeight) {
  for (int layout : {0, 1}) {
    for (const double height : {10800.0, 7200.0, 16200.0}) {
      // Cleared before each pass, so a value left from the pass before cannot satisfy the check. A
      // height of 7200 gives 0.667 and 16200 gives 1.5.
      Animation().FieldScaleHeight = 0;
      store::Setup().DiamondSize = static_cast<std::uint8_t>(layout);
      Window(height * 4 / 3, height);
      ArrangeGameScreen();
      EXPECT_NEAR(Animation().FieldScaleHeight, height / 10800, 1e-9) << layout << " " << height;
    }
  }
}

}  // namespace
}  // namespace zephra::gamescreen
