/*
 * Works the league windows through their Qt controls and compares what they show with what the
 * store holds. Each test opens a window by a menu action, a button or an opener, and a callback
 * receives the window of the given object name to act on. Windows and checks share process-wide
 * state, chiefly the cursor's current team and player slot, the teams and the side rosters, so the
 * fixture sets it up again before each test. Answers to questions and handlers for modal windows
 * are put in place before the click that raises them, because they are needed while that click is
 * still being handled.
 */
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/league/draft_log_file.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/modal_route.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

// The transactions list, the dashboard and the trade window, each opened the
// way a person opens it and driven by its controls' names, on a copy of the
// demo league.
namespace zephra::teams {
namespace {

using test::Find;
// A short name bound to the helper itself, so calls read as object name, then the action that
// opens the window, then the checks to run on it.
constexpr auto& Expect = test::ExpectWindow;

class TransactionsWindowsTest : public test::DataTreeTest {
 protected:
  // The order matters: the base sets up the drive that the demo league is opened on, and opening
  // the league settles the LeagueFolder that the recent list then takes. Storing the path sooner
  // would record whatever folder was set before.
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    test::MarkRosterHintsSeen();
    // The flag lives in global game state, so it is cleared here rather than left to the value an
    // earlier test in the same process gave it.
    game::Game().GameInProgress = false;
  }
  // The roster window is a single instance that can outlive the test that opened it. It goes
  // before the base tears down the data it displays; when there is none, deleting a null pointer
  // does nothing.
  void TearDown() override {
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
};

TEST_F(TransactionsWindowsTest, TheCoachAndGMButtonOpensTheDashboardWhichTogglesAGeneralManager) {
  shell::BBMAIN main;
  main.show();
  // Both are filled inside the callback and checked after it. An ASSERT there returns from the
  // lambda alone, so team is still 0 if the callback stopped before finding the club, and the
  // ASSERT_NE after the call ends the test before team is used as an index.
  int team = 0;
  int kindBefore = -1;
  Expect("BbGeneralManagerDashboard", [&] { main.findChild<QAbstractButton*>("MainCommand(3)")->click(); },
         [&](QWidget* window) {
           EXPECT_EQ(window->windowTitle(), "Coach and General Manager Dashboard");
           auto* grid = Find<QTableWidget>(window, "TeamGrid");
           ASSERT_GT(grid->rowCount(), 3);
           EXPECT_EQ(grid->item(0, 5)->text(), "GM");
           EXPECT_EQ(grid->item(2, 3)->text().toInt() > 0, true) << "the roster count";
           const QString city = grid->item(2, 0)->text().trimmed();
           // The grid gives only a city's text, so the team number is found by comparing it with
           // the city of each team in the league. The text was trimmed first, since padding in the
           // cell would defeat the comparison.
           for (int t : store::kTeamNumbers) {
             if (store::Teams(t).InLeague == 1 && QString::fromStdString(store::Teams(t).City.Str()) == city) team = t;
           }
           ASSERT_NE(team, 0);
           kindBefore = store::Managers(team).ComputerGM;
           const QString before = grid->item(2, 5)->text();
           // The signal is emitted directly, which reaches the window's handler without a mouse
           // event or any dependence on where the cell is drawn.
           emit grid->cellClicked(2, 5);
           EXPECT_NE(grid->item(2, 5)->text(), before);
           auto* legacy = window->findChild<QAction*>("LegacyLeagueMENU");
           ASSERT_NE(legacy, nullptr);
           EXPECT_FALSE(legacy->isEnabled()) << "a league never rolled";
           Find<QComboBox>(window, "RosterLimitFULLlist");
           window->findChild<QPushButton*>("ExitCommand")->click();
         });
  ASSERT_NE(team, 0);
  // The kind is 0 or 1 here, so 1 - kindBefore is the other one: 0 becomes 1 and 1 becomes 0.
  EXPECT_EQ(store::Managers(team).ComputerGM, 1 - kindBefore);
  // The draft log keeps its own kind for each team. It is read again first, so the comparison is
  // with what was saved and not with what the click left in memory.
  store::ReadDraftLog();
  EXPECT_EQ(store::League().DraftLog.GMKind[team], 1 - kindBefore);
}

TEST_F(TransactionsWindowsTest, OrganizeOpensTheTransactionsListOnTheFirstCity) {
  shell::BBMAIN main;
  main.show();
  Expect("BBTransactions", [&] { main.findChild<QAction*>("MasterTransactions")->trigger(); },
         [&](QWidget* window) {
           EXPECT_EQ(window->windowTitle(), "Master Transactions List");
           auto* teams = Find<QListWidget>(window, "TeamList");
           ASSERT_GT(teams->count(), 1);
           EXPECT_EQ(teams->currentRow(), 0);
           auto* players = Find<QListWidget>(window, "PlayerList");
           ASSERT_GT(players->count(), 5);
           EXPECT_FALSE(Find<QPushButton>(window, "DeleteCommand")->isEnabled());
           // Moving the current row in code does not emit itemClicked, so the click is emitted by
           // hand. That click is what chooses the player and enables the delete button, which was
           // disabled a moment before.
           players->setCurrentRow(1);
           emit players->itemClicked(players->item(1));
           EXPECT_TRUE(Find<QPushButton>(window, "DeleteCommand")->isEnabled());
           // Read only after the click, which sets it. A slot below 1 would mean no player, and
           // the slot indexes side 1's players in the checks that follow.
           const int slot = store::Cursor().PlayerSlot;
           ASSERT_GE(slot, 1);
           auto* games = Find<QLineEdit>(window, "GText");
           // Setting the text in code does not emit editingFinished either; without the emit the
           // window would not take the entry as finished.
           games->setText("300");
           emit games->editingFinished();
           auto* atBats = Find<QLineEdit>(window, "ABText");
           atBats->setText("999");
           emit atBats->editingFinished();
           EXPECT_EQ(store::Sides().SidePlayers(1, slot).TargetAtBats, 999);
           // 300 % 256 is 44, the value 300 would leave if it were cut down to one byte. The check
           // demands only that the stored target is not that wrapped number.
           EXPECT_NE(store::Sides().SidePlayers(1, slot).TargetGames, 300 % 256);
           EXPECT_TRUE(Find<QGroupBox>(window, "StatusFrame")->title().endsWith(" Status "));
           window->findChild<QPushButton*>("OkCommand")->click();
           EXPECT_FALSE(window->isVisible());
         });
}

// A window opened from the list leaves it shown; opened again from the menu,
// the list starts from the league's first city with no player chosen.
TEST_F(TransactionsWindowsTest, OpenedAgainAfterAnEditTheListStartsAfresh) {
  shell::BBMAIN main;
  main.show();
  // Both openings go through the same menu action, so the second differs from the first only by
  // what the first left behind.
  const auto open = [&] { main.findChild<QAction*>("MasterTransactions")->trigger(); };
  Expect("BBTransactions", open, [&](QWidget* window) {
    auto* teams = Find<QListWidget>(window, "TeamList");
    ASSERT_GT(teams->count(), 1);
    // The second city is picked so that finding row 0 after reopening proves a fresh start; with
    // the first city picked, that check would pass either way.
    teams->setCurrentRow(1);
    emit teams->itemClicked(teams->item(1));
    auto* players = Find<QListWidget>(window, "PlayerList");
    ASSERT_GT(players->count(), 1);
    players->setCurrentRow(1);
    emit players->itemClicked(players->item(1));
    bool edited = false;
    // The handler is set before the click because a modal window holds the click up until it
    // closes. It hides the editor to let the click return, and edited shows that it really ran.
    platform::ActOnNextModal([&](QWidget* editor) {
      edited = true;
      EXPECT_EQ(editor->objectName(), "BbPlayerStatEditor");
      editor->hide();
    });
    Find<QPushButton>(window, "ModifyREALStatsCommand")->click();
    EXPECT_TRUE(edited);
    EXPECT_TRUE(window->isVisible());
    window->findChild<QPushButton*>("OkCommand")->click();
  });
  Expect("BBTransactions", open, [&](QWidget* window) {
    EXPECT_EQ(Find<QListWidget>(window, "TeamList")->currentRow(), 0);
    EXPECT_FALSE(Find<QPushButton>(window, "DeleteCommand")->isEnabled());
    EXPECT_EQ(Find<QGroupBox>(window, "CommandFrame")->title(), "Select A Player To Edit");
    test::SaveWindowShots(*window, "reopened");
    window->findChild<QPushButton*>("OkCommand")->click();
  });
}

// After a trade from the list no player is chosen, and the pane shows none:
// the traded player's status, targets and dates are gone with him.
TEST_F(TransactionsWindowsTest, AfterATradeThePlayerPaneShowsNoPlayer) {
  shell::BBMAIN main;
  main.show();
  Expect("BBTransactions", [&] { main.findChild<QAction*>("MasterTransactions")->trigger(); }, [&](QWidget* window) {
    auto* players = Find<QListWidget>(window, "PlayerList");
    ASSERT_GT(players->count(), 2);
    // Kept as a number because the same list widget is refilled by the trade; the expected result
    // is one row fewer.
    const int before = players->count();
    players->setCurrentRow(0);
    emit players->itemClicked(players->item(0));
    auto* status = Find<QGroupBox>(window, "StatusFrame");
    // With a player chosen the title has more than the bare " Status ", so the same comparison
    // after the trade shows a real change.
    ASSERT_NE(status->title(), " Status ");
    auto* atBats = Find<QLineEdit>(window, "ABText");
    // Gives the pane a target to lose, so that an empty box after the trade is not simply the box
    // as it always was.
    atBats->setText("450");
    emit atBats->editingFinished();
    // The answers are yes, then no, and must be set before the trade button is pressed.
    dialogs_.yesNoAnswers = {true, false};
    Expect("BBTRADEPLAYER", [&] { Find<QPushButton>(window, "TradeCommand")->click(); }, [&](QWidget* trade) {
      Find<QListWidget>(trade, "TEAMlist")->setCurrentRow(1);
      Find<QPushButton>(trade, "TradeCommand")->click();
    });
    EXPECT_EQ(players->count(), before - 1) << "the player left the team";
    EXPECT_EQ(status->title().toStdString(), " Status ");
    for (const char* box : {"ActiveCheck", "DisplayWithBattersCheck", "DisplayWithPitchersCheck"}) {
      EXPECT_FALSE(Find<QCheckBox>(window, box)->isChecked()) << box;
    }
    for (const char* target : {"ABText", "IPText", "GText", "GSText"}) {
      EXPECT_EQ(Find<QLineEdit>(window, target)->text().toStdString(), "") << target;
    }
    // The date lists do not go blank without a player: they fall back to fixed entries, Apr for
    // the start month, 31 for the end day and None for the first inactive stretch.
    EXPECT_EQ(Find<QComboBox>(window, "StartMonthList")->currentText().toStdString(), "Apr");
    EXPECT_EQ(Find<QComboBox>(window, "EndDayList")->currentText().toStdString(), "31");
    EXPECT_EQ(Find<QComboBox>(window, "InactiveStartMonth(1)")->currentText().toStdString(), "None");
    EXPECT_FALSE(Find<QPushButton>(window, "TradeCommand")->isEnabled());
    test::SaveWindowShots(*window, "traded");
    window->findChild<QPushButton*>("OkCommand")->click();
  });
}

TEST_F(TransactionsWindowsTest, TheRostersTradePlayerMovesAPlayerThatBothRostersThenShow) {
  // Set before opening, as the roster shows the cursor's current team, and the slots below are
  // read from side 1.
  store::Cursor().CurrentTeam = 1;
  std::string traded;
  int receiving = 0;
  Expect("BBROSTER", [] { OpenBBROSTER(); }, [&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    auto* grid = Find<QTableView>(window, "RosterGrid");
    ASSERT_GT(grid->model()->rowCount(), 3);
    grid->setCurrentIndex(grid->model()->index(1, 2));
    // A grid row is not a slot: the model translates it. The assertion then confirms that moving
    // the grid's current cell also moved the screen's selection, which the trade acts on.
    const int slot = roster->GridModel().SlotAt(1);
    ASSERT_EQ(RosterScreen().SelectedPlayerSlot, slot);
    traded = store::Sides().SidePlayers(1, slot).LastName.Str();
    dialogs_.yesNoAnswers = {true, false};
    Expect("BBTRADEPLAYER", [&] { window->findChild<QAction*>("TRADEPLAYER")->trigger(); }, [&](QWidget* trade) {
      EXPECT_EQ(trade->windowTitle(), "Trade Player");
      auto* teams = Find<QListWidget>(trade, "TEAMlist");
      // Takes the first listed city that belongs to a league team other than team 1. The break
      // leaves only the inner loop; the outer one ends because receiving is no longer 0.
      for (int row = 0; row < teams->count() && receiving == 0; ++row) {
        for (int t : store::kTeamNumbers) {
          if (t != 1 && store::Teams(t).InLeague == 1 &&
              teams->item(row)->text() == QString::fromStdString(store::Teams(t).City.Str())) {
            receiving = t;
            teams->setCurrentRow(row);
            break;
          }
        }
      }
      trade->findChild<QPushButton*>("TradeCommand")->click();
      EXPECT_FALSE(trade->isVisible());
    });
    // Asks the grid's model, row by row, whether the traded player is shown. Slot 0 is a row
    // without a player and is skipped, and the player's team must equal the current team, so the
    // same lambda serves before and after the roster changes teams.
    const auto listed = [&] {
      for (int row = 0; row < grid->model()->rowCount(); ++row) {
        const int s = roster->GridModel().SlotAt(row);
        if (s != 0 && store::Sides().SidePlayers(1, s).LastName.Str() == traded &&
            store::Sides().SidePlayers(1, s).Team == store::Cursor().CurrentTeam) {
          return true;
        }
      }
      return false;
    };
    EXPECT_FALSE(listed()) << traded << " left team 1";
    auto* teamList = Find<QComboBox>(window, "TeamList");
    const auto& teams = RosterScreen().TeamListTeams;
    // The position in TeamListTeams is used as the position in the combo box. A team not found
    // gives the list's size, which the next assertion is there to stop.
    const int index = static_cast<int>(std::find(teams.begin(), teams.end(), receiving) - teams.begin());
    ASSERT_LT(index, teamList->count());
    // Qt emits activated only for a person's choice, not for an index set in code, so the test
    // emits it to make the roster load the other team.
    emit teamList->activated(index);
    EXPECT_TRUE(listed()) << traded << " joined team " << receiving;
    window->close();
  });
  EXPECT_NE(receiving, 0);
}

}  // namespace
}  // namespace zephra::teams
