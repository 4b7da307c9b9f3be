/*
 * Drives the What If window from the main window's Players menu and checks its lists, its
 * recomputed grid, the sorting, the printed report and the look of its cells. The main window is
 * shown first, because the menu entry is looked up among its children. The checks are handed over
 * before the entry is triggered, run while the window is up and end with its exit button. A report
 * printed on the way goes to a catcher that reads the report file back as lines, so no report
 * window opens.
 */
#include <QAbstractButton>
#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QBrush>
#include <QHeaderView>
#include <QImage>
#include <QTableView>

#include "analysis_window_test.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/basics/report_file.h"
#include "store/eras_parks/park_tables.h"
#include "store/setup/background_picture.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "support/windows/background_texture.h"
#include "support/windows/modal_route.h"
#include "support/windows/window_shot.h"

namespace zephra::reports {
namespace {

// Takes the place of the window that shows reports. The kinds of the reports add up over the test,
// while the lines are those of the latest report alone.
class ReportCatcher : public ReportDisplay {
 public:
  // Registers its own address, so the object has to live as long as reports may be shown; the
  // destructor takes the registration back and leaves no pointer to a dead object.
  ReportCatcher() { InstallReportDisplay(this); }
  ~ReportCatcher() override { InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    kinds.push_back(Report().ReportKind);
    // The lines are appended to the vector, so without the clearing a second report would stand
    // behind the first.
    lines.clear();
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
  }
  std::vector<std::string> kinds;
  std::vector<std::string> lines;
};

// Finds check boxes only. EXPECT stands here because ASSERT cannot leave a function that returns a
// value.
QCheckBox* Find(QWidget* w, const char* name) {
  auto* box = w->findChild<QCheckBox*>(name);
  EXPECT_NE(box, nullptr) << name;
  return box;
}

// Gives the cell's display text in the present sort order; numbers are turned back from text by
// the callers.
QString Text(const QTableView* grid, int row, int column) { return grid->model()->index(row, column).data().toString(); }

using WhatIfWindowTest = AnalysisWindowTest;

// Reports > "Players" > "What If": an empty grid until "&Refresh", then the
// real lines beside the moved ones; a heading sorts; "&View" prints.
TEST_F(WhatIfWindowTest, FromThePlayersMenu) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  ReportCatcher reports;
  store::Setup().ReportStyleChoice = 0;
  // Saved as well as set, so the choice also holds when the settings file is read again.
  store::SaveSetupFile();
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* w) {
    opened = true;
    EXPECT_EQ(w->objectName(), "BBWHATIF");
    EXPECT_EQ(w->windowTitle(), "Zephra Baseball What If Reports");
    auto* grid = w->findChild<QTableView*>("DATAgrid");
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(grid->model()->rowCount(), 0);
    EXPECT_EQ(grid->model()->headerData(1, Qt::Horizontal).toString(), "Batting");
    EXPECT_EQ(w->findChild<QComboBox*>("BatMinList")->currentText(), "400 AB");
    EXPECT_EQ(w->findChild<QComboBox*>("YearList")->currentText(), "2025");
    EXPECT_EQ(w->findChild<QComboBox*>("TEAMlist")->itemText(0), "All Teams");
    // Entries 1 to 14 lie between the two fixed ones, so this index depends on the demo league.
    EXPECT_EQ(w->findChild<QComboBox*>("TEAMlist")->itemText(15), "Free Agents Only");
    EXPECT_EQ(w->findChild<QComboBox*>("ParkList")->count(), 1000);
    // Park 1 leads the pick order and is listed by its name, not its sort key.
    EXPECT_EQ(w->findChild<QComboBox*>("ParkList")->itemText(0).toStdString(), store::Parks(1).ParkName.Str());
    EXPECT_EQ(w->findChild<QComboBox*>("FieldingMinList")->count(), 37);

    auto* parks = w->findChild<QComboBox*>("ParkList");
    parks->setCurrentIndex(5);
    QTest::mouseClick(w->findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
    const int rows = grid->model()->rowCount();
    ASSERT_GT(rows, 20);
    for (int row = 0; row < rows; ++row) {
      // Column 0 is the row's number, counted from 1.
      EXPECT_EQ(Text(grid, row, 0).toInt(), row + 1);
      // Column 3 holds the at-bats and column 14 the same figure after the move. The bound is 300
      // and not 400, because plate appearances such as walks are not at-bats.
      EXPECT_GE(Text(grid, row, 3).toInt(), 300) << "400 plate appearances";
      EXPECT_EQ(Text(grid, row, 14), Text(grid, row, 3)) << "at-bats never move";
    }
    test::SaveWindowShots(*w);

    // Moved into a low-scoring season, the hits go down.
    Find(w, "YearCheck")->click();
    // The click above ticks the year's box; the new season reaches the grid with the next press of
    // the refresh button.
    w->findChild<QComboBox*>("YearList")->setCurrentText("1968");
    QTest::mouseClick(w->findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
    // The move must not change who is listed. The loop below also reads this many rows, hence
    // ASSERT.
    ASSERT_EQ(grid->model()->rowCount(), rows);
    int fewer = 0;
    // Adds 1 for each player whose recomputed hits in column 15 are below his real ones in column
    // 4.
    for (int row = 0; row < rows; ++row) fewer += Text(grid, row, 15).toInt() < Text(grid, row, 4).toInt();
    // A majority is enough, as single players may keep their number: of 41 rows at least 21 have
    // to fall.
    EXPECT_GT(fewer, rows / 2);

    // Two clicks on the recomputed hits: one direction, then the other.
    const auto click = [grid](int column) {
      QHeaderView* header = grid->horizontalHeader();
      // The heading's rectangle in viewport coordinates, which is what a click on the header's
      // viewport needs.
      const QRect r(header->sectionViewportPosition(column), 0, header->sectionSize(column), header->height());
      QTest::mouseClick(header->viewport(), Qt::LeftButton, {}, r.center());
    };
    click(15);
    // The test does not settle which direction comes first; it reads it from the two ends and then
    // holds each pair of neighbours to it.
    const bool descending = Text(grid, 0, 15).toInt() >= Text(grid, rows - 1, 15).toInt();
    for (int row = 1; row < rows; ++row) {
      const int a = Text(grid, row - 1, 15).toInt(), b = Text(grid, row, 15).toInt();
      EXPECT_TRUE(descending ? a >= b : a <= b) << row;
      // The numbers do not travel with the players: after a sort the first row is still 1.
      EXPECT_EQ(Text(grid, row, 0).toInt(), row + 1);
    }
    click(15);
    // After a descending first click, say 180 down to 90, the second gives 90 up to 180, so "first
    // is at least last" turns from true to false.
    EXPECT_EQ(Text(grid, 0, 15).toInt() >= Text(grid, rows - 1, 15).toInt(), !descending || rows == 1);

    w->findChild<QComboBox*>("PrintMaxList")->setCurrentIndex(1);  // 10
    QTest::mouseClick(w->findChild<QAbstractButton*>("PRINTCommand"), Qt::LeftButton);
    ASSERT_EQ(reports.kinds, std::vector<std::string>{"DATABASE"});
    ASSERT_EQ(reports.lines.size(), 11u);
    EXPECT_EQ(reports.lines[1].substr(0, 3), " 1 ");
    QTest::mouseClick(w->findChild<QAbstractButton*>("EXITCommand"), Qt::LeftButton);
  });
  QAction* entry = main.findChild<QAction*>("ReportsSubPlayers(15)");
  ASSERT_NE(entry, nullptr);
  EXPECT_EQ(entry->text(), "What If");
  entry->trigger();
  EXPECT_TRUE(opened);
}

// The window wears the program's texture behind its frames and grid.
TEST_F(WhatIfWindowTest, TheWindowWearsTheBackgroundPicture) {
  test::PlaceBackgroundTexture();
  // The window lives for the run once built: build it afresh here.
  for (QWidget* top : QApplication::topLevelWidgets()) {
    // topLevelWidgets returns its list by value, so the delete does not change the list being
    // walked.
    if (top->objectName() == "BBWHATIF") delete top;
  }
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  // Takes the window's name, the action that opens it and the checks to run in it; the exit click
  // at the end lets the action return.
  test::ExpectWindow(
      "BBWHATIF", [&] { main.findChild<QAction*>("ReportsSubPlayers(15)")->trigger(); },
      [](QWidget* w) {
        test::ExpectBackgroundTexture(w);
        QTest::mouseClick(w->findChild<QAbstractButton*>("EXITCommand"), Qt::LeftButton);
      });
}

// After "&Refresh" the row numbers stand white on black like the titles,
// a chosen row's too; the players' cells keep the grid's own colours.
TEST_F(WhatIfWindowTest, TheRowNumbersAreFixedCellsLikeTheTitles) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  shell::ActivateBBMAIN();
  test::ExpectWindow(
      "BBWHATIF", [&] { main.findChild<QAction*>("ReportsSubPlayers(15)")->trigger(); },
      [](QWidget* w) {
        QTest::mouseClick(w->findChild<QAbstractButton*>("Command1"), Qt::LeftButton);
        auto* grid = w->findChild<QTableView*>("DATAgrid");
        // Row 1 is clicked and measured below, so there have to be at least two rows.
        ASSERT_GT(grid->model()->rowCount(), 1);
        // A player's row chosen: his number stays a fixed cell.
        QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                          grid->visualRect(grid->model()->index(1, 1)).center());
        // The click fell on column 1 and column 3 is selected too, so the selection takes in more
        // than the clicked cell and could reach the number in column 0.
        ASSERT_TRUE(grid->selectionModel()->isSelected(grid->model()->index(1, 3)));
        // Taken from the viewport, because visualRect gives viewport coordinates and the pixels
        // are looked up with them unchanged.
        const QImage shown = grid->viewport()->grab().toImage();
        struct Case {
          int row, column;
          bool fixed;
        };
        // One number and one player's cell from a plain row, and the same from the chosen row 1.
        for (const Case c : {Case{0, 0, true}, Case{1, 0, true}, Case{0, 1, false}, Case{1, 13, false}}) {
          const QModelIndex at = grid->model()->index(c.row, c.column);
          const QRect cell = grid->visualRect(at);
          // The cell's top right corner, clear of its text.
          const QColor paper = shown.pixelColor(cell.right() - 2, cell.top() + 1);
          EXPECT_EQ(paper == QColor(Qt::black), c.fixed) << c.row << "," << c.column << ": " << paper.name().toStdString();
          const QVariant ink = at.data(Qt::ForegroundRole);
          // A player's cell may have no ink of its own, so an invalid value counts as "not fixed"
          // and is not turned into a brush.
          EXPECT_EQ(ink.isValid() && ink.value<QBrush>().color() == Qt::white, c.fixed) << c.row << "," << c.column;
        }
        QTest::mouseClick(w->findChild<QAbstractButton*>("EXITCommand"), Qt::LeftButton);
      });
}

}  // namespace
}  // namespace zephra::reports
