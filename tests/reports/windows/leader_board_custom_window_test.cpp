/*
 * Works the leader board's "Custom" tab with real mouse clicks and checks the grid, the captions,
 * the saved setup and the report built from it. The board is opened from a shown and active main
 * window, and the checks run in a callback while it is open; a click on Command2 ends each
 * session. A catcher takes the place of the report window, so viewing a report returns at once and
 * leaves its lines to be compared.
 */
#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QTabBar>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include "reports/report_router.h"
#include "reports/state.h"
#include "reports/windows/leader_board_window_test.h"
#include "shell/windows/main_window.h"
#include "store/records/league/setup_record.h"
#include "store/basics/report_file.h"
#include "store/setup/setup_file.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::reports {
namespace {

// Puts itself in as the report display for as long as it lives, so it must be declared before the
// board is opened and outlast the callback. Each report replaces the one before.
class ReportCatcher : public ReportDisplay {
 public:
  ReportCatcher() { InstallReportDisplay(this); }
  // Clears the display so that no pointer to a destroyed catcher stays installed. A display
  // installed earlier is not put back.
  ~ReportCatcher() override { InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    // The file's lines are appended to the vector, so without this a second report would follow
    // the first.
    lines.clear();
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
  }
  std::vector<std::string> lines;
};

// The item's rectangle is in viewport coordinates, so the click goes to the viewport and not to
// the grid widget itself. Row and column count from 0: (1, 2) is the third column of the second
// section.
void ClickCell(QTableWidget* grid, int row, int column, Qt::MouseButton button) {
  QTest::mouseClick(grid->viewport(), button, {}, grid->visualItemRect(grid->item(row, column)).center());
}

// The "Custom" tab: a standard report is locked; a user report takes the
// chosen key statistic by the grid's left button, loses it by the right,
// takes a new name and is built into the report.
TEST_F(LeaderBoardWindowTest, CustomTabEditsAndViewsAUserReport) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  test::RecordingDialogs dialogs;
  ReportCatcher reports;
  // Reports go to the report window, which the catcher stands for.
  store::Setup().ReportStyleChoice = 0;
  // The choice must reach the disk as well, because the test reloads the setup file before it
  // views the report.
  store::SaveSetupFile();
  OpenFromBar(main, [&](QWidget* board) {
    board->findChild<QTabBar*>("SSTab1")->setCurrentIndex(6);
    auto* frame = board->findChild<QGroupBox*>("Frame2");
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->title(), "Current Leader Report:General");
    auto* grid = board->findChild<QTableWidget*>("LeaderGrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->item(0, 0)->text(), "Games Played");
    EXPECT_EQ(grid->horizontalHeaderItem(0)->text(), "Column 1");
    EXPECT_EQ(grid->verticalHeaderItem(14)->text(), "Section 15");
    EXPECT_TRUE(board->findChild<QLabel*>("NoEditLabel")->isVisible());
    EXPECT_FALSE(grid->isEnabled());

    auto* list = board->findChild<QListWidget*>("ReportList");
    ASSERT_EQ(list->count(), 51);
    // Row 12 is a user report, so the lock seen on the first report must lift.
    list->setCurrentRow(12);
    EXPECT_FALSE(board->findChild<QLabel*>("NoEditLabel")->isVisible());
    EXPECT_TRUE(grid->isEnabled());
    auto* all = board->findChild<QListWidget*>("AllColumnList");
    const QList<QListWidgetItem*> found = all->findItems("Stolen Bases", Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    all->setCurrentItem(found.front());
    EXPECT_EQ(board->findChild<QLabel*>("KEYCOLLabel")->text(), "Key Statistic:Stolen Bases");
    ClickCell(grid, 1, 2, Qt::LeftButton);
    EXPECT_EQ(grid->item(1, 2)->text(), "Stolen Bases");
    // Leaves the statistic in the first cell while the next click empties the other one, so the
    // finished report still has a section to print.
    ClickCell(grid, 0, 0, Qt::LeftButton);
    ClickCell(grid, 1, 2, Qt::RightButton);
    EXPECT_EQ(grid->item(1, 2)->text(), "");
    // Reading the file back replaces the setup in memory, so the two checks below pass only if the
    // clicks themselves saved the columns.
    store::LoadSetupFile();
    EXPECT_EQ(store::Setup().LeaderReportColumns(12, 1), 13) << "saved at once";
    EXPECT_EQ(store::Setup().LeaderReportColumns(12, 7), 0);

    auto* name = board->findChild<QLineEdit*>("ReportText");
    name->setText("Speedsters");
    // setText does not emit editingFinished, which a user's Enter or leaving the field would, so
    // the test emits it.
    emit name->editingFinished();
    EXPECT_EQ(list->item(12)->text().trimmed(), "Speedsters");
    EXPECT_EQ(frame->title(), "Current Leader Report:Speedsters");

    QTest::mouseClick(board->findChild<QAbstractButton*>("ViewCustomCommand"), Qt::LeftButton);
    ASSERT_GE(reports.lines.size(), 4u);
    EXPECT_EQ(reports.lines[0], " Zephra Baseball Leaders");
    // The three leading spaces and the twelve letters of the name make up the 15 characters
    // compared.
    EXPECT_EQ(reports.lines[3].substr(0, 15), "   Stolen Bases");
    EXPECT_EQ(reports.lines[4].substr(0, 3), " 1 ") << "the stolen base leader";
    EXPECT_TRUE(dialogs.shown.empty());
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
  });
}

// Each key-statistic list opens on its first entry, chosen by nobody yet; a
// click on that entry makes it the key statistic, and a renamed report
// leaves the entry chosen.
TEST_F(LeaderBoardWindowTest, KeyStatisticListsOpenOnTheirFirstEntry) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  OpenFromBar(main, [&](QWidget* board) {
    board->findChild<QTabBar*>("SSTab1")->setCurrentIndex(6);
    board->findChild<QListWidget*>("ReportList")->setCurrentRow(12);
    auto* label = board->findChild<QLabel*>("KEYCOLLabel");
    for (const char* name : {"BatColumnList", "PitchColumnList", "FieldingColumnList", "AllColumnList"}) {
      const auto* list = board->findChild<QListWidget*>(name);
      ASSERT_GT(list->count(), 0) << name;
      EXPECT_EQ(list->currentRow(), 0) << name;
    }
    // A current row alone is not yet a key statistic: the caption stays empty after its colon
    // until the user picks an entry.
    EXPECT_EQ(label->text(), "Key Statistic:");
    auto* pitching = board->findChild<QListWidget*>("PitchColumnList");
    // The clicked entry is already the current one, so the list reports no change of row; the
    // board has to respond to the click itself.
    QTest::mouseClick(pitching->viewport(), Qt::LeftButton, {}, pitching->visualItemRect(pitching->item(0)).center());
    EXPECT_EQ(label->text(), "Key Statistic:" + pitching->item(0)->text());
    // Renaming the report leaves the entry chosen where it is.
    auto* all = board->findChild<QListWidget*>("AllColumnList");
    const QList<QListWidgetItem*> found = all->findItems("Stolen Bases", Qt::MatchExactly);
    ASSERT_FALSE(found.isEmpty());
    all->setCurrentItem(found.front());
    auto* name = board->findChild<QLineEdit*>("ReportText");
    name->setText("Speedsters");
    emit name->editingFinished();
    // A list that was cleared and refilled by the renaming would have no current item, and the
    // next line would read through a null pointer.
    ASSERT_NE(all->currentItem(), nullptr);
    EXPECT_EQ(all->currentItem()->text(), "Stolen Bases");
    EXPECT_EQ(label->text(), "Key Statistic:Stolen Bases");
    QTest::mouseClick(board->findChild<QAbstractButton*>("Command2"), Qt::LeftButton);
  });
}

}  // namespace
}  // namespace zephra::reports
