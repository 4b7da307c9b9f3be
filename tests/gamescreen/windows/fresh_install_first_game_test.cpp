/*
 * Clicks through the real windows from the main window to the first pitch, with the Qt sound and
 * speech players installed as the program's own. The windows on the way are modal and open one
 * from another, so their handlers are nested in the same order, each arming the next just before
 * the click that opens it. The handlers only pick, click and note which window came; the game
 * window is checked once the chain has closed.
 */
#include <QApplication>
#include <QCheckBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/state.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "platform/playback/media_players.h"
#include "platform/playback/speech.h"
#include "platform/qt/playback/qt_media_players.h"
#include "platform/qt/playback/qt_speech.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/data_tree_test.h"
#include "support/windows/program_restart.h"
#include "support/windows/shown_boxes.h"
#include "support/windows/window_shot.h"
#include "teams/windows/roster_window.h"

// The README's first game on a machine the program has never run on: no
// settings, every one-time box still to come and answered by its OK, the
// game's sound and speech those of a user's machine.
namespace zephra::gamescreen {
namespace {

// Team numbers, used both to pick the clubs and to look up their cities in store::Teams.
constexpr int kVisitors = 1;
constexpr int kHome = 41;
constexpr char kNoteTitle[] = "Outcome Analysis Box Toggle!";

class FreshInstallFirstGameTest : public test::DataTreeTest {
 protected:
  // The installers are given the addresses of fixture members, so both must be taken out again
  // before the fixture is destroyed.
  void SetUp() override {
    DataTreeTest::SetUp();
    platform::InstallMediaPlayers(&players_);
    platform::InstallSpeech(&speech_);
  }
  // The windows go first, while the players they may use are still installed. Then the players are
  // uninstalled, the shell state is reset and the base fixture cleans up last.
  void TearDown() override {
    delete teams::BBROSTER::Existing();
    delete BBPLAYGAME::Instance();
    platform::InstallSpeech(nullptr);
    platform::InstallMediaPlayers(nullptr);
    shell::ResetShellState();
    DataTreeTest::TearDown();
  }

  // Finds the row by the club's exact city text, so the list's order does not matter; with two
  // equal cities the first row is taken. The ASSERT leaves only this helper: the test is marked as
  // failed, but its caller runs on.
  static void Pick(QWidget& choice, const char* list, int team) {
    auto* teams = choice.findChild<QListWidget*>(list);
    const auto found = teams->findItems(QString::fromStdString(store::Teams(team).City.Str()), Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    teams->setCurrentItem(found.front());
  }

  platform::QtMediaPlayers players_;
  platform::QtSpeech speech_;
};

// "Exhibition", two clubs, "Play": the note of the outcome box comes and
// goes by its OK, then Game Preferences, the roster screen and "Play Ball!",
// and the first call throws the first pitch.
TEST_F(FreshInstallFirstGameTest, GoesFromTheNoteToPlayBallAndTheFirstPitch) {
  // Has to be checked before the program starts, as starting may create the folder.
  ASSERT_FALSE(std::filesystem::exists(DataRoot())) << "a machine the program never ran on";
  // Created before the start, so that boxes raised at any later point can be found in it.
  test::ShownBoxes boxes;
  test::StartProgramAgain();
  shell::BBMAIN main;
  main.resize(1024, 768);
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();

  bool preferencesShown = false;
  bool rosterShown = false;
  platform::ActOnNextModal([&](QWidget* choice) {
    Pick(*choice, "TEAMList(1)", kVisitors);
    Pick(*choice, "TEAMList(2)", kHome);
    platform::ActOnNextModal([&](QWidget* preferences) {
      preferencesShown = preferences->objectName() == "BBGAMESETUP";
      preferences->findChild<QRadioButton*>("HUMANOption(1)")->setChecked(true);
      preferences->findChild<QRadioButton*>("COMPUTEROption(2)")->setChecked(true);
      platform::ActOnNextModal([&](QWidget* roster) {
        rosterShown = roster->objectName() == "BBROSTER";
        roster->findChild<QPushButton*>("ComputerCommand")->click();
        // Lets events queued by the first click be handled before the next button is pressed.
        QApplication::processEvents();
        roster->findChild<QPushButton*>("Command1")->click();
        QApplication::processEvents();
      });
      preferences->findChild<QPushButton*>("Command1")->click();
    });
    choice->findChild<QPushButton*>("PlayCommand")->click();
  });
  QCheckBox* exhibition = nullptr;
  // The button is found by its caption, so its index among the MainCommand buttons may change
  // without breaking the test.
  for (QCheckBox* button : main.findChildren<QCheckBox*>()) {
    if (button->objectName().startsWith("MainCommand(") && button->text() == "Exhibition") exhibition = button;
  }
  ASSERT_NE(exhibition, nullptr);
  exhibition->click();

  BBPLAYGAME* window = BBPLAYGAME::Instance();
  ASSERT_NE(window, nullptr);
  auto* playBall = window->findChild<QPushButton*>("PregameCommand");
  // An EXPECT, so that the window shots below are still saved when the button never comes. The
  // ASSERT on the same button further down then stops the test.
  EXPECT_TRUE(QTest::qWaitFor([playBall] { return playBall->isVisible(); }, 10000)) << "no \"Play Ball!\"";
  test::SaveWindowShots(*window);
  // Stops here if the note never came, because the next check reads the title through the found
  // box.
  ASSERT_NE(boxes.Find("Did you know you can toggle the outcome analysis box between batting averages and result "
                       "percentages by clicking the box?"),
            nullptr);
  EXPECT_EQ(boxes.Find("Did you know you can toggle the outcome analysis box between batting averages and result "
                       "percentages by clicking the box?")
                ->title.toStdString(),
            kNoteTitle);
  EXPECT_TRUE(preferencesShown) << "Game Preferences did not open";
  EXPECT_TRUE(rosterShown) << "the roster screen did not open";
  ASSERT_TRUE(playBall->isVisible());
  EXPECT_EQ(playBall->text().toStdString(), "Play Ball!");
  // The game window is the one in front, its hint over it, not the main
  // window raised over the game.
  const test::ShownBoxes::Box* hint = boxes.Find("You can right-click the playing field to access display options.");
  ASSERT_NE(hint, nullptr);
  EXPECT_EQ(hint->over.toStdString(), "BBPLAYGAME");
  // The window system activates windows in its own time, so the check waits up to two seconds.
  EXPECT_TRUE(QTest::qWaitFor([window] { return QApplication::activeWindow() == window; }, 2000))
      << "the active window: "
      << (QApplication::activeWindow() != nullptr ? QApplication::activeWindow()->objectName().toStdString() : "none");

  playBall->click();
  auto* call = window->findChild<QPushButton*>("Command2(1)");
  ASSERT_TRUE(QTest::qWaitFor([call] { return call->isVisible() && call->isEnabled(); }, 5000));
  // Taken before the click. The test asks for growth over this count and not for an exact number,
  // so more than one pitch logged by then also passes.
  const int pitches = game::Game().Play.PitchLogCount;
  call->click();
  EXPECT_TRUE(QTest::qWaitFor([pitches] { return game::Game().Play.PitchLogCount > pitches; }, 5000))
      << "the first pitch was not thrown";
}

}  // namespace
}  // namespace zephra::gamescreen
