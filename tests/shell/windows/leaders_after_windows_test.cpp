#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "platform/qt/qt_modal.h"
#include "reports/windows/leader_board_window_test.h"
#include "shell/windows/main_window.h"

// The leader board after many windows opened and closed from the main
// window: it still ranks the league's players as their files hold them.
namespace zephra::shell {
namespace {

using LeadersAfterWindowsTest = reports::LeaderBoardWindowTest;

// The rows of the pitching view's grids, Replay Stats, as the board shows them.
std::vector<std::string> PitchingRows(QWidget* board) {
  board->findChild<QTabBar*>("SSTab1")->setCurrentIndex(reports::kPitchingView);
  auto* statistics = board->findChild<QComboBox*>("Zlist");
  statistics->setCurrentIndex(statistics->findText("Replay Stats"));
  QApplication::processEvents();
  std::vector<std::string> rows;
  std::vector<QTableView*> grids{board->findChild<QTableView*>("PitchingGrid")};
  for (int k = 0; k <= 11; ++k) grids.push_back(board->findChild<QTableView*>(QString("PitchSubGrid(%1)").arg(k)));
  for (QTableView* grid : grids) {
    EXPECT_NE(grid, nullptr);
    if (grid == nullptr) continue;
    rows.push_back(grid->objectName().toStdString() + " " + grid->model()->headerData(0, Qt::Horizontal).toString().toStdString());
    for (int r = 0; r < grid->model()->rowCount(); ++r) rows.push_back(reports::Cell(grid, r).toStdString());
  }
  return rows;
}

// A category row without its rank and value: the player and his team.
std::string PlayerOf(const std::string& row) { return row.size() > 18 ? row.substr(3, 16) : row; }

TEST_F(LeadersAfterWindowsTest, AfterWindowsThatLoadEveryTeamTheBoardRanksTheLeaguesPlayersOnce) {
  BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  ActivateBBMAIN();
  std::vector<std::string> before;
  OpenFromBar(main, [&](QWidget* board) {
    before = PitchingRows(board);
    QTest::keyClick(board, Qt::Key_Escape);
    if (board->isVisible()) board->hide();
  });
  ASSERT_GT(before.size(), 100u);

  // Windows that load the league's teams one after another, each closed
  // with Escape (or Return where Escape leaves it open), the main window
  // activated again after each as on the screen.
  for (const char* entry : {"TeamCompareMenu", "RosterAnalysisReport", "TEAMREPORTS", "SalaryReport",
                            "CurrentInjuryMenu", "TeamCompareMenu"}) {
    SCOPED_TRACE(entry);
    platform::ActOnNextModal([](QWidget* window) {
      QTest::keyClick(window, Qt::Key_Escape);
      if (window->isVisible()) QTest::keyClick(window, Qt::Key_Return);
      if (window->isVisible()) window->hide();
    });
    main.findChild<QAction*>(entry)->trigger();
    platform::ActOnNextModal({});
    QApplication::processEvents();
    ActivateBBMAIN();
  }

  OpenFromBar(main, [&](QWidget* board) {
    const std::vector<std::string> after = PitchingRows(board);
    EXPECT_EQ(after, before) << "the board as a fresh start shows it";
    // No player twice in a category.
    std::string grid;
    std::map<std::string, int> seen;
    for (const std::string& row : after) {
      if (row.starts_with("Pitch")) {
        grid = row;
        seen.clear();
        continue;
      }
      if (row.find_first_not_of(' ') == std::string::npos || row.find("None") != std::string::npos) continue;
      EXPECT_EQ(++seen[PlayerOf(row)], 1) << grid << ": " << row;
    }
    QTest::keyClick(board, Qt::Key_Escape);
    if (board->isVisible()) board->hide();
  });
}

}  // namespace
}  // namespace zephra::shell
