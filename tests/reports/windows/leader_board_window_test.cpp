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
#include "season/autoplay_run.h"
#include "shell/main_window.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/league/schedule.h"
#include "store/random.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "store/setup/shipped_files.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"
#include "support/source_folders.h"

namespace zephra::reports {
namespace {

constexpr int kDays = 10;

QString Cell(const QTableView* grid, int row) { return grid->model()->index(row, 0).data().toString(); }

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
    ASSERT_GT(test::MarkFirstScheduledDays(kDays), 0);
    store::SeedRandom(136);
    season::StartRun();
  }

  // Clicks the main window's "Leaders" and hands the board to `look`, which closes it.
  void OpenFromBar(shell::BBMAIN& main, const std::function<void(QWidget*)>& look) {
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* board) {
      opened = true;
      look(board);
    });
    auto* leaders = main.findChild<QAbstractButton*>("MainCommand(8)");
    ASSERT_NE(leaders, nullptr);
    ASSERT_EQ(leaders->text(), "Leaders");
    QTest::mouseClick(leaders, Qt::LeftButton);
    EXPECT_TRUE(opened);
  }
};

TEST_F(LeaderBoardWindowTest, BattingViewRanksByAverageAndExitKeepsTheChoices) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  OpenFromBar(main, [](QWidget* board) {
    EXPECT_EQ(board->objectName(), "BBleaderboard");
    EXPECT_EQ(board->windowTitle(), "Zephra Baseball Leader Boards");
    auto* tabs = board->findChild<QTabBar*>("SSTab1");
    ASSERT_NE(tabs, nullptr);
    EXPECT_EQ(tabs->tabText(tabs->currentIndex()), "Batting");
    auto* grid = board->findChild<QTableView*>("BattingGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_TRUE(grid->isVisible());
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString().toStdString(),
              "    Batting                      Avg   G  AB   R   H  2B 3B HR  TB RBI  BB   K HB  SB CS");
    const int rows = grid->model()->rowCount();
    ASSERT_GT(rows, 10);
    double previous = 10;
    for (int r = 0; r < rows; ++r) {
      const QString row = Cell(grid, r);
      EXPECT_EQ(row.left(3).trimmed().toInt(), r + 1);
      const double avg = row.mid(30, 6).trimmed().toDouble();
      EXPECT_GT(avg, 0) << row.toStdString();
      EXPECT_LE(avg, previous) << row.toStdString();
      previous = avg;
    }
    for (int k = 0; k <= 11; ++k) {
      auto* sub = board->findChild<QTableView*>(QString("BatSubGrid(%1)").arg(k));
      ASSERT_NE(sub, nullptr);
      EXPECT_TRUE(sub->isVisible()) << k;
      EXPECT_GE(sub->model()->rowCount(), 20) << k;
      // The value column ends each row: none is cut at the grid's edge.
      for (int r = 0; r < sub->model()->rowCount(); ++r) {
        EXPECT_LE(sub->fontMetrics().horizontalAdvance(Cell(sub, r)), sub->columnWidth(0)) << k << " " << r;
      }
    }
    for (int r = 0; r < rows; ++r) {
      EXPECT_LE(grid->fontMetrics().horizontalAdvance(Cell(grid, r)), grid->columnWidth(0)) << r;
    }
    EXPECT_FALSE(board->findChild<QTableView*>("BatSubGrid(12)")->isVisible());
    for (int i = 0; i < 8; ++i) {
      auto* photo = board->findChild<QLabel*>(QString("BatterLeaderImage(%1)").arg(i));
      auto* caption = board->findChild<QLabel*>(QString("BatterLeaderLabel(%1)").arg(i));
      ASSERT_NE(photo, nullptr);
      EXPECT_TRUE(photo->isVisible()) << i;
      EXPECT_FALSE(photo->pixmap().isNull()) << i;
      EXPECT_TRUE(caption->text().contains('\n')) << i;
    }
    // Choices to keep: the top 15 of each category and the "Batting +" view.
    board->findChild<QComboBox*>("SubList")->setCurrentIndex(3);
    tabs->setCurrentIndex(1);
    EXPECT_FALSE(grid->isVisible());
    EXPECT_TRUE(board->findChild<QTableView*>("BatSubGrid(35)")->isVisible());
    EXPECT_FALSE(board->findChild<QLabel*>("BatterLeaderImage(5)")->isVisible());
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
  });
  OpenFromBar(main, [](QWidget* board) {
    EXPECT_EQ(board->findChild<QTabBar*>("SSTab1")->currentIndex(), 1);
    EXPECT_EQ(board->findChild<QComboBox*>("SubList")->currentText(), "Display Top 15");
    EXPECT_TRUE(board->findChild<QTableView*>("BatSubGrid(20)")->isVisible());
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
  });
  EXPECT_EQ(store::Setup().LeadersTab, 1);
  EXPECT_EQ(store::Setup().LeadersSubChoice, 3);
}

}  // namespace
}  // namespace zephra::reports
