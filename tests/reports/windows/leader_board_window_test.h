/*
 * Test fixture that opens the demo league in its own data tree, marks scheduled days to be played
 * and simulates them from a fixed random seed. Tests built on it construct the main window
 * themselves, once setup has finished the season run. The helper then clicks a button on that
 * window and gives the modal that opens to the test's callback.
 */
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "reports/leader_boards/board_state.h"
#include "season/autoplay/autoplay_run.h"
#include "shell/main_window.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/source_folders.h"

namespace zephra::reports {

// The demo league after ten autoplayed days, and the main window's way to
// the leader board.
inline constexpr int kDays = 10;

inline QString Cell(const QTableView* grid, int row) { return grid->model()->index(row, 0).data().toString(); }

class LeaderBoardWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::InstallShippedPictures(zephra::test::ShippedDataFolder() / "pictures");
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    // A fatal failure in SetUp makes gtest skip the test body, so no test runs on a league without
    // scheduled days.
    ASSERT_GT(test::MarkFirstScheduledDays(kDays), 0);
    // The seed has to be set before the run starts for the simulated games to come out the same
    // each time.
    store::SeedRandom(136);
    season::StartRun();
  }

  // Clicks the main window's "Leaders" and hands the board to `look`, which closes it.
  void OpenFromBar(shell::BBMAIN& main, const std::function<void(QWidget*)>& look) {
    bool opened = false;
    // Registered before the click, because the modal opens and closes inside it: mouseClick comes
    // back after `look` has closed the board.
    platform::ActOnNextModal([&](QWidget* board) {
      opened = true;
      look(board);
    });
    auto* leaders = main.findChild<QAbstractButton*>("MainCommand(8)");
    ASSERT_NE(leaders, nullptr);
    ASSERT_EQ(leaders->text(), "Leaders");
    QTest::mouseClick(leaders, Qt::LeftButton);
    // Without this check a click that opened nothing would pass unnoticed, since the assertions in
    // `look` would not have run.
    EXPECT_TRUE(opened);
  }
};

}  // namespace zephra::reports
