#include <QAction>
#include <QMenu>
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/windows/game_window_test.h"
#include "shell/windows/main_window.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"

namespace zephra::gamescreen {
namespace {

class GameWindowMainMenusTest : public GameWindowTest {
 protected:
  void SetUp() override {
    SetUpTwoPeoplesDemoGame();
    // The activation stops before the lineups: only its menu steps run.
    game::Game().GameOver = true;
  }

  static bool Enabled(const shell::BBMAIN& main, const char* menu) {
    const auto* found = main.findChild<QMenu*>(menu);
    EXPECT_NE(found, nullptr) << menu;
    return found != nullptr && found->menuAction()->isEnabled();
  }
};

// While a game is in progress the game window's activation turns off the
// main window's Play, Organize, Reports, Setup and Utilities menus; the
// others, and every menu when no game is in progress, stay as they were.
TEST_F(GameWindowMainMenusTest, AGameInProgressTurnsOffTheMainWindowsGameMenus) {
  const char* const locked[] = {"PLAYGAMEMenu", "ORGANIZEMENU", "ReportsMenu", "SETUPMENU", "UTILITIES"};
  for (const bool inProgress : {false, true}) {
    shell::BBMAIN main;
    game::Game().GameInProgress = inProgress;
    BBPLAYGAME& window = Shown();
    window.Activate();
    for (const char* menu : locked) EXPECT_EQ(Enabled(main, menu), !inProgress) << menu << " " << inProgress;
    EXPECT_TRUE(Enabled(main, "DraftMainMenu")) << inProgress;
    EXPECT_TRUE(Enabled(main, "HelpMenu")) << inProgress;
  }
}

}  // namespace
}  // namespace zephra::gamescreen
