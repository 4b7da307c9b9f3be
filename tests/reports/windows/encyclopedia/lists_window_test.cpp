/*
 * Checks the lists on the encyclopedia's player and team tabs and the reports made from them. Each
 * test prepares its records and the report style on disk first, then opens the window, picks a tab
 * and compares grid cells, the found label and the captured report. The report catcher is created
 * before the window opens and must outlive it, since View/Print hands its report over while the
 * window is still up.
 */
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>

#include "encyclopedia_tools_test.h"
#include "store/records/players/career_record.h"

namespace zephra::reports::tools_test {
namespace {

class ListsWindowTest : public EncyclopediaToolsTest {
 protected:
  void ChooseTab(QWidget* window, int tab) { Find<QTabWidget>(window, "EncTab")->setCurrentIndex(tab); }
  // Reads the display text through the model, so rows scrolled out of view can be checked too.
  static QString Cell(QWidget* window, const char* grid, int row, int col) {
    return Find<QTableView>(window, grid)->model()->index(row, col).data().toString();
  }
};

TEST_F(ListsWindowTest, TheTeamTabListsTeamSeasonsAndViewPrintShowsThem) {
  store::Setup().ReportStyleChoice = 0;
  store::SaveSetupFile();
  ShownReports reports;
  WithEncyclopedia([&](QWidget* window) {
    // Both lists are first set to other entries, so the checks after the tab change show that the
    // tab itself moves them to "Replay" and "Team".
    Find<QComboBox>(window, "Zlist")->setCurrentIndex(0);
    Find<QComboBox>(window, "ReportList")->setCurrentIndex(3);
    ChooseTab(window, 1);
    EXPECT_EQ(Find<QComboBox>(window, "Zlist")->currentText(), "Replay");
    EXPECT_EQ(Find<QComboBox>(window, "ReportList")->currentText(), "Team");
    auto* grid = Find<QTableView>(window, "TeamGrid");
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Team");
    ASSERT_EQ(grid->model()->rowCount(), 2);
    EXPECT_EQ(Cell(window, "TeamGrid", 0, 0), "1925");
    EXPECT_EQ(Cell(window, "TeamGrid", 1, 1), "Riverton");
    EXPECT_EQ(Find<QLabel>(window, "RecordsFoundLabel")->text(), " 2 Records Found ");
    zephra::test::SaveWindowShots(*window, "team");
    QTest::mouseClick(Find<QPushButton>(window, "Command3"), Qt::LeftButton);
    ASSERT_EQ(reports.shown.size(), 1u);
    EXPECT_EQ(reports.shown[0].first, "DATA");
    ASSERT_GE(reports.shown[0].second.size(), 3u);
    // Year and city stand side by side without a gap: 1925 and Riverton give "1925Rive".
    EXPECT_EQ(reports.shown[0].second[1].substr(0, 8), "1925Rive");
    // A heading click sorts the team rows.
    emit grid->horizontalHeader()->sectionClicked(0);
    // The rows already begin with 1925, so one ascending sort would show no change. The second
    // click turns the order round and brings 1927 to the top.
    emit grid->horizontalHeader()->sectionClicked(0);
    EXPECT_EQ(Cell(window, "TeamGrid", 0, 0), "1927");
  });
}

TEST_F(ListsWindowTest, CareersOnThePlayerTabAndTheirReport) {
  store::CareerRecord career;
  career.FirstName = "Tom", career.LastName = "Baker", career.Bats = "L";
  career.CheckByte = 99;
  career.Games = 300, career.AtBats = 1000, career.Hits = 300;
  store::RecordFile(Files().Career, store::kCareerRecordLength).Write(1, career);
  // Marks the career file as up to date. Otherwise Refresh would build it again from the player
  // seasons and lose the career written above.
  store::CareerFileCurrent(1) = store::kCareerFileCurrentMark;
  store::Setup().ReportStyleChoice = 0;
  store::SaveSetupFile();
  ShownReports reports;
  WithEncyclopedia([&](QWidget* window) {
    ChooseTab(window, 0);
    Find<QComboBox>(window, "SeasonCareerList")->setCurrentIndex(1);
    QTest::mouseClick(Find<QPushButton>(window, "Command2"), Qt::LeftButton);
    // One row proves that the list comes from the career file, because the player file holds three
    // seasons.
    ASSERT_EQ(Find<QTableView>(window, "Grid")->model()->rowCount(), 1);
    EXPECT_EQ(Cell(window, "Grid", 0, 0), "Baker,Tom*");
    EXPECT_EQ(Find<QLabel>(window, "RecordsFoundLabel")->text(), " 1 Records Found ");
    zephra::test::SaveWindowShots(*window, "career");
    QTest::mouseClick(Find<QPushButton>(window, "Command3"), Qt::LeftButton);
    ASSERT_EQ(reports.shown.size(), 1u);
    EXPECT_EQ(reports.shown[0].second[0], "Replay Stats");
    EXPECT_EQ(reports.shown[0].second[3].substr(0, 10), "Baker,Tom*");
    // After a career list nothing is deleted by record number.
    dialogs_.shown.clear();
    // The dialogs were cleared just before, so the message checked next can come only from this
    // command.
    MenuEntry(window, "Delete Found Records")->trigger();
    EXPECT_EQ(LastMessage(), "No records found to delete!");
    Find<QComboBox>(window, "SeasonCareerList")->setCurrentIndex(0);
  });
}

}  // namespace
}  // namespace zephra::reports::tools_test
