/*
 * Checks the developer commands that force play results, which work only when the developer folder
 * exists. The fixture starts a demo game two batters in and clears the forcing it used to get
 * there. One test triggers both commands without the folder and expects no effect; the other
 * creates the folder, then drives the panel and the modal form and reads the results straight from
 * the game state. A modal form blocks its caller, so its handler must be registered before the
 * command is triggered.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/step/play_next_pitch.h"
#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "platform/files/folders.h"
#include "platform/qt/qt_modal.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

class DeveloperHooksWindowTest : public GameWindowTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetScreenState();
    GameScreen().Clear();
    test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Human);
    // Two pitches in, so the window opens on a game under way.
    game::GameState& g = game::Game();
    g.ForcedResult.Visible = true;
    for (const char* result : {"K", "W"}) {
      g.ForcedResult.FakeText = std::string_view(result);
      engine::PlayNextPitch();
    }
    // Drops the forcing used above, including its Visible flag, so the tests start with the panel
    // closed and no result pending.
    g.ForcedResult = {};
    store::LoadSetupFile();
    store::SetupRecord& prefs = store::Setup();
    prefs.GameWindowEditionSeen = 2026;
    prefs.GameScreenEditionSeen = 2026;
    Screen().PregameSetupDone = true;
  }

  // Looks a child up by type and object name. A missing one is recorded as a failure under its
  // name, and null is still returned.
  template <class W>
  static W* Child(QWidget* window, const char* name) {
    W* child = window->findChild<W*>(name);
    EXPECT_NE(child, nullptr) << name;
    return child;
  }
};

TEST_F(DeveloperHooksWindowTest, WithoutTheDeveloperFolderBothCommandsDoNothing) {
  BBPLAYGAME& window = Shown();
  bool opened = false;
  // Would note and close a form if one opened, so that a failure shows up in the flag and does not
  // leave the test waiting on a dialog.
  platform::ActOnNextModal([&](QWidget* w) {
    opened = true;
    w->hide();
  });
  Child<QAction>(&window, "ForcedResultsAltFCommand")->trigger();
  Child<QAction>(&window, "ForceResultsCommand")->trigger();
  // Removes the unused handler, which holds a reference to the local flag and would otherwise wait
  // for a later modal.
  platform::ActOnNextModal({});
  EXPECT_FALSE(opened);
  EXPECT_FALSE(Child<QWidget>(&window, "FakeResultsFrame")->isVisible());
  EXPECT_FALSE(game::Game().ForcedResult.Visible);
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(DeveloperHooksWindowTest, ThePanelForcesResultsAndItsButtonsSetTheInning) {
  std::filesystem::create_directories(platform::DeveloperRoot());
  BBPLAYGAME& window = Shown();
  Child<QAction>(&window, "ForceResultsCommand")->trigger();
  ASSERT_TRUE(Child<QWidget>(&window, "FakeResultsFrame")->isVisible());
  EXPECT_TRUE(game::Game().ForcedResult.Visible);
  Child<QLineEdit>(&window, "FakeText")->setText("hr");
  EXPECT_EQ(game::Game().ForcedResult.FakeText.View(), "hr");

  game::GameCounts& c = game::Game().Counts;
  // Values other than zero are planted first, so the zeros expected below can only come from the
  // buttons. The three-outs button empties the bases and sets the outs; the clear button also
  // wipes the count, the inning's runs, the pitch log and the forced text.
  c.RunnerOnBase[2] = 5;
  c.Balls = 2;
  c.InningRuns(1, 1) = 3;
  Child<QPushButton>(&window, "FakeThreeOutsCommand")->click();
  EXPECT_EQ(c.Outs, 3);
  EXPECT_EQ(c.RunnerOnBase[2], 0);
  c.RunnerOnBase[1] = 4;
  game::Game().Play.PitchLogCount = 7;
  Child<QPushButton>(&window, "ClearAltLCommand")->click();
  EXPECT_EQ(c.Outs, 0);
  EXPECT_EQ(c.Balls, 0);
  EXPECT_EQ(c.InningRuns(1, 1), 0);
  EXPECT_EQ(c.RunnerOnBase[1], 0);
  EXPECT_EQ(game::Game().Play.PitchLogCount, 0);
  EXPECT_TRUE(Child<QLineEdit>(&window, "FakeText")->text().isEmpty());

  Child<QPushButton>(&window, "CloseFakeCommand")->click();
  EXPECT_FALSE(game::Game().ForcedResult.Visible);

  platform::ActOnNextModal([&](QWidget* form) {
    // Searched for in the form, not the window: both have a field of this name, but the form's
    // text goes to AltFakeText and the panel's to FakeText.
    Child<QLineEdit>(form, "FakeText")->setText("hr");
    Child<QPushButton>(form, "Command1")->click();
  });
  Child<QAction>(&window, "ForcedResultsAltFCommand")->trigger();
  EXPECT_EQ(game::Game().ForcedResult.AltFakeText.View(), "hr");
}

}  // namespace
}  // namespace zephra::gamescreen
