/*
 * Checks where the marks of a play are put on the game screen and when they are shown, hidden or
 * cleared. The fixture gives the controls known rectangles; a test then calls the drawing
 * functions and reads the result back from the shared table that GameScreen() returns. Badge,
 * radar, icon and row positions are worked out from the fixture's rectangles, so a change there
 * moves those expectations too. The last test runs the hide and restore pair used around a video,
 * which has to be called in that order.
 */
#include "gamescreen/plays/play_marks.h"

#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "gamescreen/drawing_test.h"
#include "platform/text_measure.h"

namespace zephra::gamescreen {
namespace {

class PlayMarksTest : public test::DrawingTest {
 protected:
  void SetUp() override {
    DrawingTest::SetUp();
    ScreenTable& t = GameScreen();
    // Rectangles are left, top, width, height. The origin away from 0 lets the badge test tell
    // picture coordinates from screen ones: the right edge is expected at 4970, not 13970.
    t.SetRect("PbpPicture", {9000, 7000, 5000, 3000});
    t.SetFontSize(Item("PBPLabel", 1), 12);
    t.SetRect(Item("PBPLabel", 4), {20, 800, 4800, 255});
    t.SetRect("ParkImage", {0, 0, 9000, 7000});
    t.SetRect(Item("DlabShape", 2), {4300, 6000, 400, 200});
    t.SetRect(Item("DlabPicture", 6), {3000, 2500, 300, 400});
    t.SetRect(Item("RunnerLabelPicture", 2), {4400, 2600, 300, 300});
  }
};

TEST_F(PlayMarksTest, BadgeSitsAtTheTopRightOfThePlayByPlay) {
  ScreenTable& t = GameScreen();
  SetPitchBadge(" 95-Slider ");
  const ControlEntry& badge = t.Get("PitchSpeedIcon");
  // Measured with the badge's own text, font and size, because the width depends on the platform's
  // text measuring. The spaces in the caption count as part of it.
  const platform::TextSize size = platform::MeasureText(" 95-Slider ", "Arial", 12);
  EXPECT_EQ(badge.Caption, " 95-Slider ");
  EXPECT_EQ(badge.FontSize, 12);
  EXPECT_EQ(t.Get("ErrorLight").FontSize, 12);
  // Inside the play-by-play picture, 30 twips from its right and top edges.
  EXPECT_DOUBLE_EQ(badge.Rect.Right(), 5000 - 30);
  EXPECT_DOUBLE_EQ(badge.Rect.Top, 30);
  EXPECT_DOUBLE_EQ(badge.Rect.Width, size.Width);

  ShowErrorLight(" E6 ");
  const ControlEntry& light = t.Get("ErrorLight");
  EXPECT_TRUE(light.Visible);
  // Both marks end at 4970; the light sits at the other end of the picture, with its bottom at
  // 2920.
  EXPECT_DOUBLE_EQ(light.Rect.Right(), badge.Rect.Right());
  EXPECT_DOUBLE_EQ(light.Rect.Bottom(), 3000 - 80);
}

TEST_F(PlayMarksTest, RadarReadingStandsUnderTheCatcherAboveTheParkBottom) {
  ScreenTable& t = GameScreen();
  // Both start hidden, so the icon's visibility below can come only from the call.
  t.SetVisible("PitchSpeedIcon", false);
  t.SetVisible("PitchSpeedRadarOnField", false);
  ShowPitchBadge(false, 93);
  EXPECT_TRUE(t.Get("PitchSpeedIcon").Visible);
  EXPECT_FALSE(t.Get("PitchSpeedRadarOnField").Visible);

  ShowPitchBadge(true, 93);
  const ControlEntry& radar = t.Get("PitchSpeedRadarOnField");
  EXPECT_TRUE(radar.Visible);
  EXPECT_EQ(radar.Caption, " 93 ");
  EXPECT_EQ(radar.ToolTip, "  Pitch Speed: 93  ");
  // The marker's centre is 4300 + 400 / 2 = 4500.
  EXPECT_DOUBLE_EQ(radar.Rect.Left + radar.Rect.Width / 2, 4500);
  // Four marker heights down would be 6800; its bottom stays 100 above the park's.
  EXPECT_DOUBLE_EQ(radar.Rect.Bottom(), 7000 - 100);

  // With the marker 1000 higher, four heights down is 5000 + 4 * 200 = 5800, which leaves room
  // above the park's bottom, so the top is used unchanged.
  t.SetRect(Item("DlabShape", 2), {4300, 5000, 400, 200});
  ShowPitchBadge(true, 93);
  EXPECT_DOUBLE_EQ(t.Get("PitchSpeedRadarOnField").Rect.Top, 5800);
}

TEST_F(PlayMarksTest, IconsStandOnTopOfTheirMarker) {
  ScreenTable& t = GameScreen();
  // The second argument picks a fielder's picture and the third a runner's, with 0 for the one not
  // meant. DlabPicture(6) is 300 wide from 3000, so its centre is 3150.
  ShowPlayIcon(game::PlayIcon::Ejected, 6, 0);
  const ControlEntry& ejected = t.Get(kEjectedLabel);
  EXPECT_EQ(ejected.Caption, " Ejected! ");
  EXPECT_TRUE(ejected.Visible);
  EXPECT_DOUBLE_EQ(ejected.Rect.Left + ejected.Rect.Width / 2, 3150);
  EXPECT_DOUBLE_EQ(ejected.Rect.Bottom(), 2500);

  ShowPlayIcon(game::PlayIcon::Injured, 0, 2);
  const ControlEntry& injured = t.Get(kInjuredLabel);
  EXPECT_EQ(injured.Caption, " Injured! ");
  EXPECT_DOUBLE_EQ(injured.Rect.Left + injured.Rect.Width / 2, 4550);
  EXPECT_DOUBLE_EQ(injured.Rect.Bottom(), 2600);
}

TEST_F(PlayMarksTest, BallInPlayMarkSitsBesideItsRow) {
  // Row 4's label starts at 20 and is 4800 wide, so it ends at 4820; the mark starts 40 to the
  // right of that and 40 above the row's top.
  ShowBallInPlay(4);
  const ControlEntry& mark = GameScreen().Get("BallInPlayShape");
  EXPECT_TRUE(mark.Visible);
  EXPECT_DOUBLE_EQ(mark.Rect.Left, 4820 + 40);
  EXPECT_DOUBLE_EQ(mark.Rect.Top, 800 - 40);
}

TEST_F(PlayMarksTest, LastPlayClearedBeforeTheNext) {
  ScreenTable& t = GameScreen();
  // The marks are shown first, so that each one found hidden below was hidden by the call.
  for (const char* name : {"PitchSpeedRadarOnField", "CardPicture(0)", "GreatPlayLabel", "BallMarkerLabel",
                           "BallMarkerShape", "MilestoneBanner", "PitcherStatusLabel", "ErrorLight"}) {
    t.SetVisible(name, true);
  }
  t.SetRect("BallMarkerLabel", {2000, 3000, 600, 300});
  Drawing().BallMarkerCaption = "HR";
  ClearLastPlay();
  for (const char* name : {"PitchSpeedRadarOnField", "CardPicture(0)", "GreatPlayLabel", "BallMarkerLabel",
                           "BallMarkerShape", "MilestoneBanner", "PitcherStatusLabel", "ErrorLight"}) {
    EXPECT_FALSE(t.Get(name).Visible) << name;
  }
  // The label is also moved off to the left; its top keeps the 3000 set above.
  EXPECT_DOUBLE_EQ(t.Get("BallMarkerLabel").Rect.Left, -9999);
  EXPECT_DOUBLE_EQ(t.Get("BallMarkerLabel").Rect.Top, 3000);
  EXPECT_TRUE(Drawing().BallMarkerCaption.empty());
}

TEST_F(PlayMarksTest, VideoHidesTheBoxesAndOnlyThoseComeBack) {
  ScreenTable& t = GameScreen();
  game::GameState& g = game::Game();
  store::SetupRecord& prefs = store::Setup();
  struct Case {
    int layout;
    bool human;
    const char* name;
    bool hidden;
  };
  // ScorePicture shows the manager rule: in layout 0 it stays for two computer managers and goes
  // when side 2 is human.
  for (const Case& k : {Case{0, false, "FatigueLabel", true}, Case{0, false, "ScorePicture", false},
                        Case{0, true, "ScorePicture", true}, Case{0, true, "PbpPicture", false},
                        Case{0, true, "PlayerStatBoxPicture(0)", false}, Case{1, false, "PbpPicture", true},
                        Case{1, false, "PlayerStatBoxPicture(1)", true}, Case{1, false, "ChanceGrid", true}}) {
    prefs.DiamondSize = static_cast<std::uint8_t>(k.layout);
    g.SideManagerType[1] = game::ManagerType::Computer;
    g.SideManagerType[2] = k.human ? game::ManagerType::Human : game::ManagerType::Computer;
    t.SetVisible(k.name, true);
    // Hidden again in each round, to prove that restoring brings back what the hide call took away
    // and not simply everything.
    t.SetVisible("WindLabel", false);
    HideStatsForVideo();
    EXPECT_EQ(t.Get(k.name).Visible, !k.hidden) << k.layout << k.human << k.name;
    ShowStatsAfterVideo();
    EXPECT_TRUE(t.Get(k.name).Visible) << k.layout << k.human << k.name;
    // A control hidden before the play stays hidden.
    EXPECT_FALSE(t.Get("WindLabel").Visible);
  }
}

}  // namespace
}  // namespace zephra::gamescreen
