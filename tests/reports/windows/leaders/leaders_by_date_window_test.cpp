/*
 * Tests of the date-range leaders window, opened from the main window's report menu. The checks
 * sit in a callback that runs while the modal is open, so triggering the menu entry drives the
 * whole exchange. The first test goes through refusal, refresh, sorting and report output in that
 * order, each step relying on the grid the one before left. A small catcher takes the place of the
 * report display and keeps what was written, so the test can compare the report with the grid.
 */
#include <QAction>
#include <QAbstractButton>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/windows/leader_board_window_test.h"
#include "shell/windows/main_window.h"
#include "store/basics/report_file.h"
#include "store/setup/background_picture.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/recording/recording_dialogs.h"
#include "support/windows/background_texture.h"
#include "support/windows/modal_route.h"

namespace zephra::reports {
namespace {

// Installs itself as the report display for as long as it lives and leaves none installed
// afterwards, so a test keeps it as a local. `kinds` grows with each report shown, while `lines`
// holds the latest report's text.
class ReportCatcher : public ReportDisplay {
 public:
  ReportCatcher() { InstallReportDisplay(this); }
  ~ReportCatcher() override { InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    kinds.push_back(Report().ReportKind);
    // The reader appends, so without this the lines of an earlier report would stay in front of
    // the new ones.
    lines.clear();
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
  }
  std::vector<std::string> kinds;
  std::vector<std::string> lines;
};

QString Text(const QTableView* grid, int row, int column) { return grid->model()->index(row, column).data().toString(); }

// Reports > "Players" > "Leaders By Date": the whole year asks for a range;
// a range lists the leaders, a heading sorts, View/Print writes the report.
TEST_F(LeaderBoardWindowTest, LeadersByDateFromTheReportsMenu) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  test::RecordingDialogs dialogs;
  // Declared after the main window, so it is destroyed, and uninstalled, before that window goes.
  ReportCatcher reports;
  // Reports go to the report window, which the catcher stands for.
  store::Setup().ReportStyleChoice = 0;
  store::SaveSetupFile();
  bool opened = false;
  // The callback runs later, inside entry->trigger() at the end of the test. A failed ASSERT in it
  // leaves the callback and not the test.
  platform::ActOnNextModal([&](QWidget* w) {
    opened = true;
    EXPECT_EQ(w->objectName(), "BBLeadersByDate");
    EXPECT_EQ(w->windowTitle(), "Baseball Leaders By Date");
    auto* first = w->findChild<QComboBox*>("FirstMonthList");
    auto* batting = w->findChild<QTableView*>("BattingGrid");
    auto* pitching = w->findChild<QTableView*>("PitchingGrid");
    auto* mvp = w->findChild<QLabel*>("MostValueablePlayerLabel");
    ASSERT_TRUE(first && batting && pitching && mvp);
    EXPECT_EQ(first->currentText(), "January");
    EXPECT_EQ(w->findChild<QComboBox*>("LastMonthList")->currentText(), "December");
    EXPECT_EQ(w->findChild<QComboBox*>("LastDayList")->currentText(), "31");
    EXPECT_EQ(w->findChild<QComboBox*>("GameTypeList")->currentText(), "Regular Season");
    EXPECT_EQ(w->findChild<QComboBox*>("BattingMinimumList")->currentText(), "3.1 PA/Game");
    auto* teams = w->findChild<QComboBox*>("LeagueList");
    EXPECT_EQ(teams->itemText(0), "Both Leagues");
    EXPECT_GT(teams->count(), 3) << "the league's teams by city";
    // The window opens with an empty batting grid and no MVP text; rows arrive with a refresh.
    EXPECT_EQ(batting->model()->rowCount(), 0);
    EXPECT_EQ(batting->model()->headerData(3, Qt::Horizontal).toString(), "  PA");
    EXPECT_EQ(mvp->text(), "");

    auto* refresh = w->findChild<QAbstractButton*>("RefreshCommand");
    // The range is still January through December 31, which is refused with a message.
    QTest::mouseClick(refresh, Qt::LeftButton);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].text, "You must select a range of dates!");

    // Counting from zero, 2 is the third month. The range no longer covers the whole year, so the
    // same button now fills the grids.
    first->setCurrentIndex(2);  // March 1 on
    w->findChild<QComboBox*>("BattingMinimumList")->setCurrentIndex(0);
    QTest::mouseClick(refresh, Qt::LeftButton);
    // The count is still one, so the second refresh brought up no further message.
    EXPECT_EQ(dialogs.shown.size(), 1u);
    const int rows = batting->model()->rowCount();
    // Fatal, because the sort check below compares neighbouring rows and would pass on an empty
    // grid.
    ASSERT_GT(rows, 50);
    EXPECT_GT(pitching->model()->rowCount(), 5);
    EXPECT_TRUE(mvp->text().startsWith("MVP: ")) << mvp->text().toStdString();
    EXPECT_TRUE(w->findChild<QLabel*>("MostValueablePitcherLabel")->text().startsWith("MVP: "));

    // A click on "   H" sorts the hits, most first.
    const QRect h = QRect(batting->horizontalHeader()->sectionViewportPosition(5), 0,
                          batting->horizontalHeader()->sectionSize(5), batting->horizontalHeader()->height());
    // The rectangle is in the header viewport's coordinates, so the click goes to the viewport and
    // not to the header itself.
    QTest::mouseClick(batting->horizontalHeader()->viewport(), Qt::LeftButton, {}, h.center());
    // Compared as numbers, since as text "9" would rank above "10". Equal neighbours are allowed
    // because players may tie on hits.
    for (int r = 1; r < rows; ++r) EXPECT_GE(Text(batting, r - 1, 5).toInt(), Text(batting, r, 5).toInt()) << r;

    w->findChild<QComboBox*>("ViewMaxList")->setCurrentIndex(1);  // 10 rows
    QTest::mouseClick(w->findChild<QAbstractButton*>("ViewPrintDiskCommand"), Qt::LeftButton);
    ASSERT_EQ(reports.kinds, std::vector<std::string>{"DATABASE"});
    // One heading line and ten player rows make 11, and the report has at least one line more.
    ASSERT_GT(reports.lines.size(), 11u);
    EXPECT_EQ(reports.lines[0].substr(0, 7), "Batting");
    // A find result of 0 means the line starts with the text sought: the first ten characters of
    // the top grid row's name. The grid was sorted by hits just before, so this ties the report to
    // the sorted order.
    EXPECT_EQ(reports.lines[1].substr(0, 25).find(Text(batting, 0, 0).toStdString().substr(0, 10)), 0u)
        << "rows in the grid's order";
    // Closing the window ends the modal, which lets entry->trigger() return.
    QTest::mouseClick(w->findChild<QAbstractButton*>("ExitCommand"), Qt::LeftButton);
  });
  QAction* entry = main.findChild<QAction*>("ReportsSubPlayers(8)");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), "Leaders By Date");
  entry->trigger();
  EXPECT_TRUE(opened);
}

// The window wears the program's texture behind its controls.
TEST_F(LeaderBoardWindowTest, LeadersByDateWearsTheBackgroundPicture) {
  // The texture is put in place before the main window is built, so the windows that follow are
  // created with it there.
  test::PlaceBackgroundTexture();
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  test::ExpectWindow(
      "BBLeadersByDate", [&] { main.findChild<QAction*>("ReportsSubPlayers(8)")->trigger(); },
      [](QWidget* w) {
        test::ExpectBackgroundTexture(w);
        QTest::mouseClick(w->findChild<QAbstractButton*>("ExitCommand"), Qt::LeftButton);
      });
}

}  // namespace
}  // namespace zephra::reports
