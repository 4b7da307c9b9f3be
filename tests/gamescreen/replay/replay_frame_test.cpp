#include "gamescreen/replay/replay_frame.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "gamescreen/drawing_test.h"
#include "gamescreen/screen_commands.h"
#include "gamescreen/screen_table.h"

namespace zephra::gamescreen {
namespace {

class ReplayFrameTest : public test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    ScreenTable& t = GameScreen();
    t.SetRect("PbpPicture", {5000, 6000, 4000, 3000});
    t.SetRect("ReplayHideCommand", {0, 0, 1000, 375});
    t.SetVisible("ReplayFrame", false);
  }
  static TwipsRect Rect(const char* name) { return GameScreen().Get(name).Rect; }
};

// The button's layout: a short box leaves the list room for the button; a
// tall one makes the list 0.75 of the frame and pulls the button back in.
TEST_F(ReplayFrameTest, TheButtonLayoutFitsTheListToTheBox) {
  struct Case {
    double boxHeight;
    TwipsRect list;
    double buttonTop;
  };
  // 1500: frame 1480, list 1480-20-375-200 = 885 > 0.55 x 1480 -> 1110,
  // the button at 1170 would end past 1500 -> 1480-375-20 = 1085.
  // 2000: frame 1980, list 1385 > 1089 -> 1485, button 1545..1920 fits.
  // 1000: frame 980, list 385 < 539, button at 445.
  for (const Case& c : {Case{1500, {20, 20, 3920, 1110}, 1085}, Case{2000, {20, 20, 3920, 1485}, 1545},
                        Case{1000, {20, 20, 3920, 385}, 445}}) {
    GameScreen().SetRect("Picture2Shape", {1, 1, 4000, c.boxHeight});
    LayOutReplayFrame(ReplayLayout::Button);
    EXPECT_EQ(Rect("ReplayFrame"), (TwipsRect{5000, 6000, 4000, c.boxHeight - 20})) << c.boxHeight;
    EXPECT_EQ(Rect("PBPlist"), c.list) << c.boxHeight;
    EXPECT_EQ(Rect("ReplayHideCommand"), (TwipsRect{1500, c.buttonTop, 1000, 375})) << c.boxHeight;
    EXPECT_TRUE(GameScreen().Get("ReplayFrame").Visible);
  }
}

// The menu's layout takes the whole box and keeps its button inside it.
TEST_F(ReplayFrameTest, TheMenuLayoutTakesTheWholeBoxAndKeepsItsButtonInside) {
  GameScreen().SetRect("Picture2Shape", {1, 1, 4000, 3000});
  DisplayFullReplayFrame();
  EXPECT_EQ(Rect("ReplayFrame"), (TwipsRect{5000, 6000, 4000, 3000}));
  EXPECT_EQ(Rect("PBPlist"), (TwipsRect{20, 20, 3880, 2535}));
  const TwipsRect button = Rect("ReplayHideCommand");
  EXPECT_EQ(button.Top, Rect("PBPlist").Bottom() + 50);
  EXPECT_LE(button.Bottom(), 3000 - 20);
  EXPECT_EQ(GameScreen().Get("ReplayHideCommand").Caption, "Hide");
}

// "R" waits for the turn in an internet game; the menu does not.
TEST_F(ReplayFrameTest, TheButtonWaitsForTheTurnInAnInternetGame) {
  GameScreen().SetRect("Picture2Shape", {1, 1, 4000, 3000});
  struct Case {
    bool host, client, green, shown;
  };
  for (const Case& c : {Case{false, false, false, true}, Case{true, false, false, false},
                        Case{false, true, false, false}, Case{false, true, true, true}}) {
    game::GameState& g = game::Game();
    g.IsInternetHost = c.host;
    g.IsInternetClient = c.client;
    g.TurnLightGreen = c.green;
    GameScreen().SetVisible("ReplayFrame", false);
    DisplayReplayFrame();
    EXPECT_EQ(GameScreen().Get("ReplayFrame").Visible, c.shown) << c.host << c.client << c.green;
    DisplayFullReplayFrame();
    EXPECT_TRUE(GameScreen().Get("ReplayFrame").Visible);
    HideReplayFrame();
    EXPECT_FALSE(GameScreen().Get("ReplayFrame").Visible);
  }
}

}  // namespace
}  // namespace zephra::gamescreen
