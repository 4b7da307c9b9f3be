/*
 * Tests the schedule editor together with the generator and approval dialogs it opens, from
 * computing a season to saving it in date order. The dialogs are nested, so a handler queued for
 * the scheduler queues a second one for the approval window before pressing the button that opens
 * it. Results are read from the league tables, the shared schedule flags and the saved file. Every
 * handler must close its own dialog, because the menu trigger returns once the scheduler has
 * ended.
 */
#include <QAbstractItemModel>
#include <QAction>
#include <QCalendarWidget>
#include <QBrush>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QMouseEvent>
#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <vector>

#include "platform/qt/qt_modal.h"
#include "season/schedule_builder/schedule_flags.h"
#include "season/windows/scheduling/schedule_editor_window.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/basics/random.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league_tree.h"
#include "support/recording/recording_dialogs.h"

namespace zephra::season {
namespace {

// Builds and loads the league but leaves the editor to each test, so that a test can change the
// rules before the window reads them.
class ScheduleEditorWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    store::Folders().DataRoot = DataRoot();
    test::BuildThirtyTeamLeagueTree(DataRoot() / "Seasons");
    store::OpenLeague();
    store::LoadLeagueTeams();
    store::LoadSchedule();
    // Fixes the random sequence, so that a generated schedule comes out the same on each run.
    store::SeedRandom(93);
  }

  static QString Cell(QTableView* grid, int row, int column) {
    return grid->model()->data(grid->model()->index(row, column)).toString();
  }

  static void Click(QTableView* grid, int row, int column) {
    const QModelIndex index = grid->model()->index(row, column);
    grid->scrollTo(index);
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {}, grid->visualRect(index).center());
  }

  test::RecordingDialogs dialogs_;
};

template <class W>
W* Child(QWidget* window, const char* name) {
  W* child = window->findChild<W*>(name);
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// The calendar opens in the league's season year on the first unplayed date.
TEST_F(ScheduleEditorWindowTest, TheCalendarShowsTheLeaguesSeasonYear) {
  // Two seasons far apart are tried, so a calendar that simply opens on the current year cannot
  // pass both.
  for (const int season : {1927, 2004}) {
    SCOPED_TRACE(season);
    store::League().LeagueRules.ScheduleSeasonYear = static_cast<std::int16_t>(season);
    // A new editor is made on each pass, after the season year has been set, because the year is
    // checked as the window opens.
    BBSCHEDULEFORM editor;
    editor.show();
    auto* calendar = Child<QCalendarWidget>(&editor, "MonthView");
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->selectedDate().year(), season);
    EXPECT_EQ(calendar->yearShown(), season);
    editor.SetDate(5, 12);
    EXPECT_EQ(calendar->selectedDate(), QDate(season, 5, 12));
  }
}

TEST_F(ScheduleEditorWindowTest, GenerateApproveEditAddAndSaveInDateOrder) {
  BBSCHEDULEFORM editor;
  editor.show();
  QAction* generate = Child<QAction>(&editor, "Computer &Generate Schedule");
  ASSERT_NE(generate, nullptr);

  QString total;
  QString counted;
  platform::ActOnNextModal([&](QWidget* scheduler) {
    total = Child<QLabel>(scheduler, "TotalLabel")->text();
    // Queued from inside the first handler and before the click on CreateScheduleCommand, so it
    // serves the approval window that this click brings up.
    platform::ActOnNextModal([&](QWidget* approval) {
      counted = Child<QLabel>(approval, "GameCtLabel")->text();
      Child<QPushButton>(approval, "SaveCommand")->click();
    });
    Child<QPushButton>(scheduler, "CreateScheduleCommand")->click();
  });
  generate->trigger();
  EXPECT_EQ(total, "162");
  // With 30 clubs at 162 games each and two clubs to a game, the full season is 30 * 162 / 2 =
  // 2430 games.
  EXPECT_EQ(counted, " 2430 of 2430 Scheduled ");
  EXPECT_EQ(ScheduleFlags().ScheduleApproved, 1);
  ASSERT_EQ(store::League().ScheduleCount, 2430);

  // The first game's date, as the grid shows it.
  const store::ScheduleRecord first = store::League().Schedule[1];
  // The date comes from schedule number 1, so the day shown is sure to hold at least one game.
  editor.SetDate(first.Month, first.Day);
  QTableView* grid = Child<QTableView>(&editor, "DISPLAYgrid");
  ASSERT_GT(grid->model()->rowCount(), 1);
  EXPECT_EQ(Cell(grid, 1, 1), "Night");
  Click(grid, 1, 1);
  // Day games list first: the toggled game is now row 1 of the day games.
  EXPECT_EQ(Cell(grid, 1, 1), "Day");
  // The second click goes to the same row because the game moved to row 1 when it became a day
  // game.
  Click(grid, 1, 1);
  EXPECT_EQ(Cell(grid, 1, 1), "Night");

  // Two different entries are picked, so the added games have two distinct clubs.
  Child<QComboBox>(&editor, "VisitorList")->setCurrentIndex(0);
  Child<QComboBox>(&editor, "HomeList")->setCurrentIndex(1);
  editor.SetDate(4, 30);
  const int rowsBefore = grid->model()->rowCount();
  Child<QPushButton>(&editor, "ADDGAMECommand")->click();
  // One press adds three games, from 2430 to 2433, yet the next check finds one new row for April
  // 30. The other two therefore lie on other dates.
  EXPECT_EQ(store::League().ScheduleCount, 2433);
  EXPECT_EQ(grid->model()->rowCount(), rowsBefore + 1);

  Child<QPushButton>(&editor, "SAVECommand")->click();
  EXPECT_FALSE(editor.isVisible());
  const store::RecordFile file(store::Folders().LeagueFolder / store::League().ScheduleFileName,
                               store::kScheduleRecordLength);
  std::vector<store::ScheduleRecord> games;
  // Counts the records in the file before reading them, so the games added in memory are known to
  // have been saved as well.
  ASSERT_EQ(file.CountRecordsWhole(), 2433);
  file.ReadAll(2433, games);
  for (std::size_t n = 1; n < games.size(); ++n) {
    // Month * 100 + day gives one number that sorts by date: April 30 is 430 and May 1 is 501.
    // Equal neighbours are allowed, as many games share a day.
    ASSERT_LE(games[n - 1].Month * 100 + games[n - 1].Day, games[n].Month * 100 + games[n].Day) << n;
  }
  // No message is expected along this whole path, so each one recorded is reported as a failure
  // with its text.
  for (const auto& shown : dialogs_.shown) ADD_FAILURE() << shown.kind << ": " << shown.text;
}

TEST_F(ScheduleEditorWindowTest, CancelledAnalysisLeavesTheScheduleAsItWas) {
  BBSCHEDULEFORM editor;
  editor.show();
  const int before = store::League().ScheduleCount;
  // A copy and not a reference, so it keeps the old values even if the schedule in memory were
  // overwritten.
  const store::ScheduleRecord first = store::League().Schedule[1];
  bool stillOpen = false;
  platform::ActOnNextModal([&](QWidget* scheduler) {
    platform::ActOnNextModal([&](QWidget* approval) {
      // Changes a choice in the approval window before cancelling, so the test covers leaving the
      // analysis after it has been used.
      Child<QComboBox>(approval, "RoadHomeList")->setCurrentIndex(1);
      Child<QPushButton>(approval, "CancelCommand")->click();
    });
    Child<QPushButton>(scheduler, "CreateScheduleCommand")->click();
    // Cancelling the approval must lead back to the scheduler. It is read before the scheduler's
    // own cancel button closes it.
    stillOpen = scheduler->isVisible();
    Child<QPushButton>(scheduler, "CancelCommand")->click();
  });
  Child<QAction>(&editor, "Computer &Generate Schedule")->trigger();
  EXPECT_TRUE(stillOpen);
  EXPECT_EQ(ScheduleFlags().ScheduleApproved, 0);
  EXPECT_EQ(store::League().ScheduleCount, before);
  EXPECT_EQ(store::League().Schedule[1].Month, first.Month);
  EXPECT_EQ(store::League().Schedule[1].HomeTeam, first.HomeTeam);
}

// The analysis grid's fixed row and column are black with white text and
// stay in view; every size is the design's in twips at 15 to the pixel.
TEST_F(ScheduleEditorWindowTest, AnalysisGridShowsItsFixedCellsInBlackAtTheDesignSizes) {
  BBSCHEDULEFORM editor;
  editor.show();
  int lastOfBlock = 0;
  for (int t = 1; t < 238 && lastOfBlock == 0; ++t) {
    // Finds the first league club followed by two team numbers outside the league. If 1 to 15 are
    // in and 16 and 17 are not, the result is 15. Stopping below 238 keeps t + 2 at 239 or less.
    if (store::Teams(t).InLeague == 1 && store::Teams(t + 1).InLeague != 1 && store::Teams(t + 2).InLeague != 1) {
      lastOfBlock = t;
    }
  }
  ASSERT_NE(lastOfBlock, 0);
  platform::ActOnNextModal([&](QWidget* scheduler) {
    platform::ActOnNextModal([&](QWidget* approval) {
      auto* grid = Child<QTableView>(approval, "Grid");
      const QAbstractItemModel* model = grid->model();
      // Two cells of the fixed row and one of the fixed column; lastOfBlock is used as a row
      // because it is known to belong to a club.
      for (auto [row, column] : {std::pair{0, 5}, std::pair{0, 1}, std::pair{lastOfBlock, 0}}) {
        const QModelIndex index = model->index(row, column);
        EXPECT_EQ(model->data(index, Qt::BackgroundRole).value<QBrush>().color(), QColor(Qt::black)) << row << column;
        EXPECT_EQ(model->data(index, Qt::ForegroundRole).value<QBrush>().color(), QColor(Qt::white)) << row << column;
      }
      // An ordinary cell gives no background at all, so the black is limited to the fixed cells
      // and the view's default applies elsewhere.
      EXPECT_FALSE(model->data(model->index(1, 5), Qt::BackgroundRole).isValid());
      // The fixed cells are the headers, so they stay while the matrix scrolls.
      EXPECT_TRUE(grid->isRowHidden(0));
      EXPECT_TRUE(grid->isColumnHidden(0));
      EXPECT_EQ(model->headerData(2, Qt::Horizontal).toString(), " Rd");
      // The row header must repeat the text of the hidden column 0, or the club's label would be
      // lost from view.
      EXPECT_EQ(model->headerData(lastOfBlock, Qt::Vertical), model->data(model->index(lastOfBlock, 0)));
      // At 15 twips to the pixel, 100 pixels stand for 1500 twips, and the column width of 32
      // below for 480.
      EXPECT_EQ(grid->verticalHeader()->width(), 100);
      EXPECT_EQ(grid->columnWidth(2), 32);
      EXPECT_EQ(grid->columnWidth(lastOfBlock + 4), 37);
      EXPECT_EQ(grid->columnWidth(lastOfBlock + 5), 17);
      // Past the last club come narrow columns and rows and then ones of size 0, which take up no
      // room in the view.
      EXPECT_EQ(grid->columnWidth(lastOfBlock + 6), 0);
      EXPECT_EQ(grid->rowHeight(lastOfBlock + 1), 13);
      EXPECT_EQ(grid->rowHeight(lastOfBlock + 2), 0);
      EXPECT_EQ(grid->rowHeight(lastOfBlock), grid->verticalHeader()->defaultSectionSize());
      Child<QPushButton>(approval, "CancelCommand")->click();
    });
    Child<QPushButton>(scheduler, "CreateScheduleCommand")->click();
    // Cancelling the approval leaves the scheduler open, so it needs a cancel of its own before
    // the trigger can return.
    Child<QPushButton>(scheduler, "CancelCommand")->click();
  });
  Child<QAction>(&editor, "Computer &Generate Schedule")->trigger();
}

// After a date is clicked in "Start Date", the mouse moving on over its frame
// takes the focus from the calendar to "All-Star Break".
TEST_F(ScheduleEditorWindowTest, AStartDateClickedGivesTheFocusToTheAllStarBreakOnTheNextMove) {
  BBSCHEDULEFORM editor;
  editor.show();
  QWidget* focused = nullptr;
  // Starts at -1, a value the check does not accept, so the final 0 must have been read inside the
  // handler.
  int pending = -1;
  platform::ActOnNextModal([&](QWidget* scheduler) {
    auto* calendar = Child<QCalendarWidget>(scheduler, "MonthView");
    calendar->setFocus();
    const QDate date = calendar->selectedDate().addDays(1);
    calendar->setSelectedDate(date);
    // Setting the date from code does not send clicked, so the signal is raised by hand to stand
    // for the user's click.
    emit calendar->clicked(date);
    if (QWidget* frame = Child<QWidget>(scheduler, "Frame4")) {
      // The event is built by hand and sent straight to the frame, so the result does not depend
      // on where the real pointer is. sendEvent returns after delivery, so the focus can be read
      // right away.
      QMouseEvent move(QEvent::MouseMove, QPointF(3, 3), frame->mapToGlobal(QPointF(3, 3)), Qt::NoButton,
                       Qt::NoButton, Qt::NoModifier);
      QApplication::sendEvent(frame, &move);
    }
    // Read while the scheduler is still open, because closing it could change which widget holds
    // the focus.
    focused = scheduler->focusWidget();
    pending = ScheduleFlags().CalendarFocusPending;
    Child<QPushButton>(scheduler, "CancelCommand")->click();
  });
  Child<QAction>(&editor, "Computer &Generate Schedule")->trigger();
  ASSERT_NE(focused, nullptr);
  EXPECT_EQ(focused->objectName().toStdString(), "AllStarCheck");
  EXPECT_EQ(pending, 0);
}

}  // namespace
}  // namespace zephra::season
