#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "engine/start/initialize_game.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/demo_game_on_window.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "narration/play_display/play_by_play.h"
#include "narration/play_display/play_display.h"
#include "narration/startup_tables.h"
#include "platform/qt/services/qt_color_chooser.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;

// A demo league game on the game window, under way in the third inning:
// what a play shows around its lines, found by control name.
class PlayEffectsWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    SetUpDemoGameForWindow(drive_, kVisitors, kHome);
    game::GameState& g = game::Game();
    g.GameUnderWay = true;
    g.Counts.Inning = 3;
    store::SetupRecord& prefs = store::Setup();
    // No card or banner waits after a play.
    prefs.PostPlayPlayerCardMilestones = 0;
    prefs.GameDisplayOptionMilestoneBanner = 0;
    // The preferences were answered when the game began.
    Screen().PregameSetupDone = true;
    window_ = &BBPLAYGAME::Load();
    window_->resize(1200, 800);
    window_->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(window_));
  }
  void TearDown() override {
    delete BBPLAYGAME::Instance();
    DataTreeTest::TearDown();
  }

  template <class T = QWidget>
  T* Find(const char* name) {
    T* control = window_->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }

  // A play of `count` lines, its ball hit on line `ballLine`.
  static void PlayOfLines(int count, int ballLine) {
    game::GameState& g = game::Game();
    g.Play.PlayLineCount = 0;
    for (int line = 1; line <= count; ++line) game::AddPlayLine({"line ", std::to_string(line)});
    g.Play.BallInPlayLine = ballLine;
  }

  BBPLAYGAME* window_ = nullptr;
};

// The ball-in-play mark stands beside its line while the line is shown,
// and goes when the line scrolls away or a later line is added.
TEST_F(PlayEffectsWindowTest, BallInPlayMarkLeavesWithItsLine) {
  window_->ShowPlayPictures(false);
  auto* mark = Find("BallInPlayShape");

  PlayOfLines(3, 2);
  narration::ShowPlayLines();
  EXPECT_FALSE(mark->isHidden()) << "beside line 2 of 3";

  game::AddPlayLine({"and the runner goes to third"});
  narration::RefreshPlayByPlay();
  EXPECT_TRUE(mark->isHidden()) << "a continuation's line hides it";

  PlayOfLines(12, 2);
  narration::ShowPlayLines();
  EXPECT_TRUE(mark->isHidden()) << "line 2 of 12 has scrolled off the ten rows";
}

// Each play starts on empty rows: a shorter play keeps no line or tip of
// the one before.
TEST_F(PlayEffectsWindowTest, AShorterPlayLeavesNoLineOfTheLastOne) {
  window_->ShowPlayPictures(false);
  PlayOfLines(3, 0);
  narration::ShowPlayLines();
  auto* row = Find<QLabel>("PBPLabel(3)");
  ASSERT_EQ(row->text(), " line 3");
  PlayOfLines(1, 0);
  narration::ShowPlayLines();
  EXPECT_EQ(Find<QLabel>("PBPLabel(1)")->text(), " line 1");
  EXPECT_EQ(row->text(), "");
  EXPECT_EQ(row->toolTip(), "");
}

// Each play's lines take the size chosen in Game Preferences (its list
// index + 6 points, an unset size as 4) and, with "Team Colors", the
// batting team's colours: the visitors' road pair, the home team's own.
TEST_F(PlayEffectsWindowTest, PlayLinesTakeTheChosenSizeAndTheBattingTeamsColours) {
  struct Case {
    const char* name;
    int teamColors;
    int battingSide;
    int fontStep;
    double points;
  };
  const Case cases[] = {
      {"visitors bat in their road colours", 1, 1, 1, 7},
      {"the home team bats in its home colours", 1, 2, 0, 10},
      {"without team colours the chosen pair", 0, 2, 2, 8},
  };
  window_->ShowPlayPictures(false);
  store::SetupRecord& prefs = store::Setup();
  // Without a badge the error light still stands in the lines' size.
  prefs.GameDisplayOptionPitchSpeed = 0;
  prefs.GameDisplayOptionPitchType = 0;
  game::Game().Step.ErrorCodeText = std::string_view("E6");
  prefs.PlayByPlayTextColor = 0x000080;
  prefs.PlayByPlayBackColor = 0xC0FFFF;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    prefs.TeamColors = static_cast<std::uint8_t>(c.teamColors);
    prefs.PlayByPlayFontSize = static_cast<std::int16_t>(c.fontStep);
    game::Game().Counts.BattingSide = c.battingSide;
    const store::TeamRecord& club = store::Teams(store::Sides().SideTeam[c.battingSide]);
    std::int32_t text = prefs.PlayByPlayTextColor;
    std::int32_t back = prefs.PlayByPlayBackColor;
    if (c.teamColors == 1) {
      text = c.battingSide == 1 ? club.RoadForeColor : club.HomeForeColor;
      back = c.battingSide == 1 ? club.RoadBackColor : club.HomeBackColor;
      ASSERT_NE(text, back) << "the demo club has colours of its own";
    }
    PlayOfLines(2, 1);
    narration::ShowPlayLines();
    auto* label = Find<QLabel>("PBPLabel(1)");
    EXPECT_EQ(label->text(), " line 1");
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), c.points);
    const QString style = label->styleSheet();
    EXPECT_TRUE(style.contains("color: " + platform::ToQColor(text).name() + ";")) << style.toStdString();
    EXPECT_TRUE(style.contains("background-color: " + platform::ToQColor(back).name())) << style.toStdString();
    EXPECT_TRUE(Find("PbpPicture")->styleSheet().contains("background-color: " + platform::ToQColor(back).name()));
    narration::FinishPlayEffects();
    EXPECT_DOUBLE_EQ(Find<QLabel>("ErrorLight")->font().pointSizeF(), c.points);
  }
}

TEST_F(PlayEffectsWindowTest, APlayShowsItsBadgeIconAndErrorLight) {
  game::GameState& g = game::Game();
  store::SetupRecord& prefs = store::Setup();
  prefs.GameDisplayOptionPitchSpeed = 1;
  prefs.GameDisplayOptionPitchType = 1;
  prefs.GameDisplayOptionInjuryIcon = 1;
  g.Step.PitchSpeed = 95;
  g.Step.PitchType = game::PitchKind::Slider;
  g.Step.ErrorCodeText = std::string_view("E6");
  g.Play.PlayLineCount = 3;
  g.Play.PitchLineIndex = 1;
  g.Play.Cues.PlayInjuryMarks[2] = 6;
  // The play-by-play box is up, as the play box leaves it for a play.
  window_->ShowPlayPictures(false);
  narration::ShowPlayLines();
  auto* badge = Find<QLabel>("PitchSpeedIcon");
  EXPECT_FALSE(badge->isHidden());
  EXPECT_EQ(badge->text(), " 95-Slider ");
  auto* injured = Find<QLabel>("InjuredLabel");
  ASSERT_TRUE(injured->isVisible());
  // Over the shortstop's marker.
  const QRect marker = Find("DlabPicture(6)")->geometry();
  EXPECT_NEAR(injured->geometry().center().x(), marker.center().x(), 2);
  EXPECT_LE(injured->geometry().bottom(), marker.top());

  narration::FinishPlayEffects();
  auto* light = Find<QLabel>("ErrorLight");
  EXPECT_FALSE(light->isHidden());
  EXPECT_EQ(light->text(), " E6 ");
  EXPECT_FALSE(injured->isVisible()) << "the icon blinks and ends hidden";

  // The next play clears the light; the badge keeps its place on the play-by-play.
  g.Step.ErrorCodeText = std::string_view();
  narration::ShowPlayLines();
  EXPECT_FALSE(light->isVisible());
  EXPECT_EQ(badge->parentWidget()->objectName(), "PbpPicture");
}

TEST_F(PlayEffectsWindowTest, InfieldButtonTellsItsKeyTheFirstTimeOnly) {
  auto* infield = Find<QPushButton>("InfieldLabel");
  infield->click();
  infield->click();
  int hints = 0;
  for (const auto& shown : dialogs_.shown) hints += shown.text == "Did you know you can also press 'I' to change infield depth?";
  EXPECT_EQ(hints, 1);
  EXPECT_EQ(store::Setup().InfieldLabelMarker, '{');
}

}  // namespace
}  // namespace zephra::gamescreen
