#include "gamescreen/presentation/markers/field_markers.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game/helpers/marker_spots.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/presentation/animation_state.h"
#include "gamescreen/presentation/animation_test.h"
#include "store/formulas/side_fielding_tables.h"
#include "store/league/league_tables.h"

namespace zephra::gamescreen {
namespace {

class FieldMarkersTest : public test::AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    store::PlayerRecord& p = store::Sides().SidePlayers(1, 5);
    p.FirstName.Set("Joe");
    p.LastName.Set("Smith");
    p.Uniform = 19;
    store::FieldingTables().FieldingValues(1, 5)[6] = 10;
  }
  void Parts(int position, int initials, int rating, int uniform) {
    store::SetupRecord& prefs = store::Setup();
    prefs.ChalkBoardIconPosition = static_cast<std::uint8_t>(position);
    prefs.ChalkBoardIconInitials = static_cast<std::uint8_t>(initials);
    prefs.ChalkBoardIconRating = static_cast<std::uint8_t>(rating);
    prefs.ChalkBoardIconUniformNumber = static_cast<std::uint8_t>(uniform);
  }
};

TEST_F(FieldMarkersTest, SmallIconTextFromTheChosenParts) {
  struct Case {
    int position, initials, rating, uniform, hidden;
    const char* text;
  };
  for (const Case c : {Case{1, 1, 1, 1, 0, "SS-JS-10-19"}, Case{0, 0, 1, 0, 1, "JS"}, Case{1, 0, 1, 0, 1, "SS"},
                       Case{0, 0, 1, 1, 0, "10-19"}}) {
    Parts(c.position, c.initials, c.rating, c.uniform);
    store::League().LeagueRules.HideRealStats = static_cast<std::uint8_t>(c.hidden);
    EXPECT_EQ(FielderIconText(1, 5, 6), c.text);
  }
  // A player playing hurt shows three quarters of his rating.
  Parts(0, 0, 1, 0);
  store::League().LeagueRules.HideRealStats = 0;
  game::Game().Players.PlayingHurt(1, 5) = 1;
  EXPECT_EQ(FielderIconText(1, 5, 6), "7");
}

TEST(BatterBoxTest, BoxByBatsAndThrows) {
  struct Case {
    char bats, throws;
    int box;
  };
  for (const Case c : {Case{'L', 'L', 1}, Case{'R', 'R', 2}, Case{'S', 'L', 2}, Case{'S', 'R', 1}, Case{'B', 'L', 2}}) {
    EXPECT_EQ(BatterBox(c.bats, c.throws), c.box) << c.bats << c.throws;
  }
}

// After the layout changes, the spots come from where the markers stand.
TEST_F(FieldMarkersTest, RecalculatedSpotsFollowTheMarkers) {
  GameScreen().Move("DlabPicture(4)", 12001, 4001);
  RecalcFieldCoordinates();
  const DrawingState& d = Drawing();
  // Halves round to even: 9800.5 and 4000.5.
  EXPECT_EQ(d.LocationSpotLeft[64], (12001 + 8000) / 2 - 200);
  EXPECT_EQ(d.LocationSpotTop[64], (4001 + 4000) / 2);
  EXPECT_EQ(game::MarkerSpots().MarkerSpotLeft[4], 10800 - 200);
  EXPECT_EQ(game::MarkerSpots().MarkerSpotTop[2], 3500);
  EXPECT_DOUBLE_EQ(Animation().FielderMarkerLeft[4], 12001);
}

TEST_F(FieldMarkersTest, QuickZoomKeepsTheSpots) {
  game::Game().ZoomTarget = std::string_view("Y");
  RecalcFieldCoordinates();
  EXPECT_EQ(Drawing().LocationSpotLeft[64], 0);
}

TEST_F(FieldMarkersTest, FielderStaysInsideThePark) {
  Animation().MarkerMoveLeft = 5000;
  Animation().MarkerMoveTop = 20000;
  MoveFielderMarker(7);
  EXPECT_DOUBLE_EQ(GameScreen().Get("DlabPicture(7)").Rect.Top, 11118 - 250);
}

// A runner from third who is most of the way home is never drawn back.
TEST_F(FieldMarkersTest, RunnerNearHomeIsNotDrawnBack) {
  GameScreen().SetRect("RunnerLabelShape(3)", {9000, 9500, 300, 250});
  Animation().MarkerMoveLeft = 7000;
  Animation().MarkerMoveTop = 7200;
  MoveRunnerMarker(3);
  EXPECT_DOUBLE_EQ(GameScreen().Get("RunnerLabelPicture(3)").Rect.Top, 7000);
}

// A small icon's frame is the circle or the square the "Chalkboard Icons"
// menu has on, whatever outline the name labels were given.
TEST_F(FieldMarkersTest, SmallIconFramesFollowTheCircleOrSquareChoice) {
  struct Case {
    int circle;
    FrameOutline shape;
  };
  for (const Case c : {Case{1, FrameOutline::Oval}, Case{0, FrameOutline::RoundedRectangle}}) {
    store::Setup().ChalkBoardIconCircle = static_cast<std::uint8_t>(c.circle);
    store::Setup().ChalkBoardIconSquare = static_cast<std::uint8_t>(1 - c.circle);
    for (int p = 1; p <= 9; ++p) GameScreen().SetOutline(Item("DlabShape", p), FrameOutline::Rectangle);
    SetUpFieldMarkers();
    for (int p = 1; p <= 9; ++p) {
      EXPECT_EQ(GameScreen().Get(Item("DlabShape", p)).Shape, c.shape) << c.circle << " " << p;
    }
  }
}

// In the "Player Photo" style every photo is framed square-cornered, the
// runners' and the batter's frames as the fielders' are.
TEST_F(FieldMarkersTest, PhotoFramesAreRectanglesWhateverTheLabelOutline) {
  store::Setup().ChalkboardSize = 2;
  store::Sides().SidePlayers(1, 5).Bats.Set("R");
  game::GameState& g = game::Game();
  g.Scoring.RunnerPlayerSlots[1] = 5;
  g.Records.VideoBattingSide = 1;
  g.Records.VideoBatterSlot = 5;
  std::vector<std::string> frames = {"RunnerLabelShape(1)", "BatterLabelShape(2)"};
  for (int p = 1; p <= 9; ++p) frames.push_back(Item("DlabShape", p));
  for (const std::string& frame : frames) GameScreen().SetOutline(frame, FrameOutline::Oval);
  SetUpFieldMarkers();
  for (const std::string& frame : frames) EXPECT_EQ(GameScreen().Get(frame).Shape, FrameOutline::Rectangle) << frame;
}

// The internet remote plays no step of its own: its small-icon batter is
// the one its state has at bat, the host's the one of the shown play.
TEST_F(FieldMarkersTest, TheRemoteShowsTheBatterAtBat) {
  store::PlayerRecord& batter = store::Sides().SidePlayers(1, 5);
  batter.Bats.Set("R");
  batter.BaseRun = 7;
  for (const bool remote : {true, false}) {
    game::GameState& g = game::Game();
    g.IsInternetClient = remote;
    g.Counts.BattingSide = 1;
    g.Counts.CurrentBatter = 5;
    g.Records.VideoBatterSlot = 0;
    g.Records.VideoBattingSide = 0;
    GameScreen().SetVisible("BatterLabel2(2)", false);
    SetUpFieldMarkers();
    EXPECT_EQ(GameScreen().Get("BatterLabel2(2)").Visible, remote) << remote;
    if (remote) {
      EXPECT_EQ(GameScreen().Get("BatterLabel2(2)").Caption, "7");
    }
  }
  game::Game().IsInternetClient = false;
}

TEST_F(FieldMarkersTest, IntentionalWalkLeavesTheMarkers) {
  game::Game().Play.Result = game::ResultCode::IntentionalWalk;
  SetUpFieldMarkers();
  EXPECT_EQ(Replay().ReplayFrameCount, 0);
  EXPECT_DOUBLE_EQ(GameScreen().Get("Ball").Rect.Left, 10000);
}

}  // namespace
}  // namespace zephra::gamescreen
