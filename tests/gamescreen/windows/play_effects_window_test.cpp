#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <string>

#include "engine/start/initialize_game.h"
#include "game/state.h"
#include "gamescreen/game_screen_entry.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/demo_game_on_window.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "narration/play_display/play_display.h"
#include "narration/startup_tables.h"
#include "store/setup/setup_state.h"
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

  BBPLAYGAME* window_ = nullptr;
};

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
