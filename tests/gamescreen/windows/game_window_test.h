#pragma once

#include <QApplication>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include <filesystem>

#include "gamescreen/card/card_state.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/play_calling/play_call_box.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "gamescreen/windows/game_window/game_window.h"
#include "gamescreen/substitutions/substitution_state.h"
#include "narration/startup_tables.h"
#include "platform/playback/waits.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/roster_hints_seen.h"
#include "support/fixtures/store_test.h"
#include "teams/windows/roster_window.h"

namespace zephra::gamescreen {

// The program as at its start on the shipped demo league under `drive`:
// every state fresh, the game window's services installed and the demo
// league the active one.
inline void StartProgramOnDemoLeague(const std::filesystem::path& drive) {
  test::ResetProgramState();
  shell::ResetShellState();
  ResetScreenState();
  ResetDrawingState();
  ResetSubstitutions();
  ResetCardState();
  PlayList() = {};
  InstallGameWindowEntry();
  narration::LoadNameTables();
  test::OpenShippedDemoLeague(drive);
  narration::LoadPlayPhrases();
  store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
  store::SaveRecentLeagues();
}

// The program on the demo league, for a test that starts a game the way a
// user does, from the main window: the first-run notices seen, no pause
// between plays. A test's own settings go in ChooseSettings, what it plays
// before them in PrepareLeague. The roster and game windows go after each
// test, so the next one opens its own.
class ProgramGameTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    StartProgramOnDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    PrepareLeague();
    store::SetupRecord& prefs = store::Setup();
    prefs.GameWindowEditionSeen = 2026;
    prefs.GameScreenEditionSeen = 2026;
    prefs.PlaySpeed = 0;
    ChooseSettings(prefs);
    store::SaveSetupFile();
  }
  void TearDown() override {
    platform::ActOnNextModal({});
    platform::InstallWaiter(nullptr);
    delete teams::BBROSTER::Existing();
    delete BBPLAYGAME::Instance();
    shell::ResetShellState();
    DataTreeTest::TearDown();
  }
  virtual void PrepareLeague() {}
  virtual void ChooseSettings(store::SetupRecord&) {}

  // The first button of the play box, and whether it is there to press.
  static QPushButton* FirstCall(BBPLAYGAME& window) { return window.findChild<QPushButton*>("Command2(1)"); }
  static bool CallReady(BBPLAYGAME& window) {
    QPushButton* call = FirstCall(window);
    return QTest::qWaitFor([call] { return call->isVisible() && call->isEnabled(); }, 5000);
  }

  // The row of a team in a list of team names, or -1.
  static int Row(QListWidget* list, int team) {
    const QList<QListWidgetItem*> found =
        list->findItems(QString::fromStdString(store::Teams(team).City.Str()), Qt::MatchExactly);
    return found.isEmpty() ? -1 : list->row(found.front());
  }
};

// A game window over the game a test set up: shown at a fixed size, and
// deleted after each test so the next one loads its own.
class GameWindowTest : public test::DataTreeTest {
 protected:
  void TearDown() override {
    delete BBPLAYGAME::Instance();
    DataTreeTest::TearDown();
  }

  // The set-up of a test of a demo league game between two people, team 1
  // visiting team 41, the window's first-run notices seen and the pre-game
  // set-up done.
  void SetUpTwoPeoplesDemoGame() {
    DataTreeTest::SetUp();
    ResetScreenState();
    GameScreen().Clear();
    narration::LoadNameTables();
    test::SetUpDemoGame(drive_, 1, 41, game::ManagerType::Human);
    // The play-by-play's words, as the program's start loads them.
    narration::LoadPlayPhrases();
    store::Setup().GameWindowEditionSeen = 2026;
    store::Setup().GameScreenEditionSeen = 2026;
    Screen().PregameSetupDone = true;
  }

  // The window loaded and shown, its events handled, not yet refreshed.
  static BBPLAYGAME& Shown() {
    BBPLAYGAME& window = BBPLAYGAME::Load();
    window.resize(1200, 800);
    window.show();
    QApplication::processEvents();
    return window;
  }

  static BBPLAYGAME& Drawn() {
    BBPLAYGAME& window = Shown();
    window.RefreshGameScreen();
    return window;
  }
};

}  // namespace zephra::gamescreen
