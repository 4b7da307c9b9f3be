#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "gamescreen/windows/exhibition_from_main.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/qt/qt_modal.h"
#include "shell/windows/main_window.h"
#include "support/windows/window_shot.h"

// Game Preferences opened during a game, as a user opens them: the game
// window's Options > "Setup".
namespace zephra::gamescreen {
namespace {

constexpr int kVisitors = 1;
constexpr int kHome = 41;

class PreferencesInGameTest : public ProgramGameTest {
 protected:
  void TearDown() override {
    platform::ActOnNextModal({});
    ProgramGameTest::TearDown();
  }

  shell::BBMAIN main_;
};

// The chooser of a new park picture stays up while it is used, and a
// setting changed on another page closes it: the "Park Image" frame it
// covered is back when the user returns to the page.
TEST_F(PreferencesInGameTest, ASettingChangedElsewhereClosesTheNewParkPictureChooser) {
  BBPLAYGAME* window = PlayBallFromMain(main_, dialogs_, kVisitors, kHome);
  ASSERT_NE(window, nullptr);
  bool shown = false;
  bool chooserUp = false;
  bool chooserAfter = true;
  bool parkImageAfter = false;
  platform::ActOnNextModal([&](QWidget* setup) {
    shown = true;
    auto* tabs = setup->findChild<QTabWidget*>("PreferenceTabs");
    auto* chooser = setup->findChild<QGroupBox*>("NewParkImageFrame");
    auto* parkImage = setup->findChild<QGroupBox*>("ParkImageFrame");
    tabs->setCurrentIndex(tabs->count() - 1);
    setup->findChild<QPushButton*>("FineNewAlternateImageCommand")->click();
    QApplication::processEvents();
    chooserUp = !chooser->isHidden() && parkImage->isHidden();
    tabs->setCurrentIndex(0);
    auto* scoreboard = setup->findChild<QComboBox*>("ScoreboardList");
    scoreboard->setCurrentIndex(scoreboard->currentIndex() == 1 ? 2 : 1);
    QApplication::processEvents();
    tabs->setCurrentIndex(tabs->count() - 1);
    QApplication::processEvents();
    test::SaveWindowShots(*setup);
    chooserAfter = !chooser->isHidden();
    parkImageAfter = !parkImage->isHidden();
    setup->findChild<QPushButton*>("Command1")->click();
  });
  window->findChild<QAction*>("OPTIONSETUP")->trigger();
  ASSERT_TRUE(shown);
  EXPECT_TRUE(chooserUp);
  EXPECT_FALSE(chooserAfter);
  EXPECT_TRUE(parkImageAfter);
}

}  // namespace
}  // namespace zephra::gamescreen
