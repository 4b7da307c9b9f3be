/*
 * Plans lineups and starters by date and moves the calendar on the roster's manager tabs, then
 * compares what the controls show with the league state. Each visit is a callback that
 * ActOnNextModal runs while OpenBBROSTER waits, and it ends by leaving the window. ShowPageOf has
 * to bring a control's page forward before cells are measured or clicked. The first test opens the
 * roster twice and carries the texts of the first visit over to the second.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>
#include <QTableWidget>
#include <QTest>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "narration/vocabulary/word_lists.h"
#include "platform/qt/qt_modal.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/edition.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/windows/roster_hints_seen.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_grid_model.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

// Records a missing control by name and still returns the null pointer, because ASSERT cannot be
// used in a function that returns a value. The calendar tests check the result and leave early.
template <class W>
W* Find(QWidget* window, const char* name) {
  W* child = window->findChild<W*>(name);
  EXPECT_NE(child, nullptr) << name;
  return child;
}

// Brings the page of `control` forward in the manager tab strip.
void ShowPageOf(QWidget* window, QWidget* control) {
  auto* tabs = Find<QTabWidget>(window, "SSTab2");
  for (int i = 0; i < tabs->count(); ++i) {
    // isAncestorOf matches however deeply the control is nested inside the page.
    if (tabs->widget(i)->isAncestorOf(control)) tabs->setCurrentIndex(i);
  }
  // Lets pending show and layout events run, so that positions measured next belong to the visible
  // page.
  QApplication::processEvents();
}

// Copies the texts, which lets them outlive the list and its window.
QStringList Rows(QListWidget* list) {
  QStringList rows;
  for (int i = 0; i < list->count(); ++i) rows << list->item(i)->text();
  return rows;
}

class RosterDailyWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    // The games come from the schedule of the league just opened, so this follows the opening.
    store::LoadSchedule();
    store::League().LeagueRules.UseDailyLineups = 1;
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
  }
  void TearDown() override {
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
};

TEST_F(RosterDailyWindowTest, ALineupAndStartersPlannedByDateSurviveReopening) {
  test::RecordingDialogs dialogs;
  // Stays -1 until the first visit reaches the games list; the check after that visit stops the
  // test if it did not.
  int game = -1;
  QStringList lineup;
  QString starter;
  QString gamesStarter;
  // Each visit ends by leaving the window, whatever its checks found.
  const auto plan = [&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    auto* games = Find<QListWidget>(window, "DailyLineupGameList");
    ShowPageOf(window, games);
    // Row 2 is chosen below, counted from 0, so the list has to be long enough to hold it.
    ASSERT_GT(games->count(), 3);
    game = 2;
    games->setCurrentRow(game);
    EXPECT_TRUE(Find<QLabel>(window, "LoadLineupForDateLabel")->text().startsWith("Assign Saved Lineup For "));
    dialogs.yesNoAnswers = {true};
    auto* saved = Find<QComboBox>(window, "LoadLineupForDateList");
    saved->setCurrentIndex(5);
    // setCurrentIndex does not send activated, which Qt keeps for a choice made by the user, so
    // the signal is emitted by hand.
    emit saved->activated(5);
    ASSERT_FALSE(dialogs.shown.empty());
    EXPECT_TRUE(dialogs.shown.back().text.starts_with("Assign " + saved->itemText(5).toStdString() + " to "));
    lineup = Rows(Find<QListWidget>(window, "DailyLineupList"));
    // Nine batting rows and a pitcher row last, at index 9.
    ASSERT_EQ(lineup.size(), 10);

    // A starter double-clicked into the first game of the grid.
    roster->SelectTab("Pitchers");
    auto* grid = Find<QTableView>(window, "RosterGrid");
    int pitcher = 0;
    for (int row = 0; row < grid->model()->rowCount() && pitcher == 0; ++row) {
      const int slot = roster->GridModel().SlotAt(row);
      // Rows without a player give no positive slot and are skipped. Outs recorded in Pitching[1]
      // mark someone who has pitched.
      if (slot > 0 && store::Sides().SidePlayers(1, slot).Pitching[1].Outs > 0) {
        // The double click further down enters the player selected here, so the selection comes
        // first.
        grid->setCurrentIndex(grid->model()->index(row, 2));
        pitcher = slot;
      }
    }
    ASSERT_GT(pitcher, 0);
    auto* starters = Find<QTableWidget>(window, "DailyStartGrid");
    ShowPageOf(window, starters);
    // visualRect answers in viewport coordinates, so the click is sent to the viewport. Grid row 1
    // is the first game, as row 0 is not a game.
    const QRect cell = starters->visualRect(starters->model()->index(1, 1));
    QTest::mouseDClick(starters->viewport(), Qt::LeftButton, {}, cell.center());
    starter = starters->item(1, 1)->text();
    EXPECT_TRUE(starter.contains(QString::fromStdString(store::Sides().SidePlayers(1, pitcher).ShortName.Str())));

    dialogs.yesNoAnswers = {true};
    Find<QPushButton>(window, "ComputerGenerateCommand")->click();
    EXPECT_EQ(dialogs.shown.back().text, "Starting Grid Complete!");
    // Generating fills the games still open and leaves the starter picked by hand in place.
    EXPECT_EQ(starters->item(1, 1)->text(), starter);
    // The grid lies one row below the games list: list row 2 is grid row 3.
    gamesStarter = starters->item(game + 1, 1)->text();
    EXPECT_FALSE(gamesStarter.isEmpty());
  };
  platform::ActOnNextModal([&](QWidget* window) {
    // A failed ASSERT inside plan returns to this point, so the exit below still runs and the
    // roster does not stay open.
    plan(window);
    window->findChild<QAction*>("EXITROSTER")->trigger();
  });
  OpenBBROSTER();
  ASSERT_GE(game, 0);

  const auto check = [&](QWidget* window) {
    auto* games = Find<QListWidget>(window, "DailyLineupGameList");
    ShowPageOf(window, games);
    // Choosing the game again makes the reopened window show the lineup stored for it.
    games->setCurrentRow(game);
    const QStringList shown = Rows(Find<QListWidget>(window, "DailyLineupList"));
    ASSERT_EQ(shown.size(), 10);
    // The generated starter bats ninth in a game without the designated
    // hitter, or is the pitcher row: either way the games list agrees.
    for (int row = 0; row < 8; ++row) EXPECT_EQ(shown[row], lineup[row]) << row;
    // Cuts the name out of the cell: the first section drops everything up to the first space, the
    // second keeps what precedes " (". A text such as "12 Smith (R)" gives "Smith".
    const QString name = gamesStarter.section(' ', 1).section(" (", 0, 0);
    EXPECT_TRUE(shown[9].contains(name)) << shown[9].toStdString() << " / " << gamesStarter.toStdString();
    auto* starters = Find<QTableWidget>(window, "DailyStartGrid");
    EXPECT_EQ(starters->item(1, 1)->text(), starter);
  };
  platform::ActOnNextModal([&](QWidget* window) {
    check(window);
    window->close();
  });
  OpenBBROSTER();
}

// The Box tab's games to play name the planned starters of the Daily
// Starters page, the opponent's abbreviation and his starter.
TEST_F(RosterDailyWindowTest, TheBoxTabNamesThePlannedStartersOfTheGamesToPlay) {
  test::RecordingDialogs dialogs;
  bool checked = false;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* roster = static_cast<BBROSTER*>(window);
    roster->SelectTab("Pitchers");
    auto* grid = Find<QTableView>(window, "RosterGrid");
    for (int row = 0; row < grid->model()->rowCount(); ++row) {
      const int slot = roster->GridModel().SlotAt(row);
      if (slot > 0 && store::Sides().SidePlayers(1, slot).Pitching[1].Outs > 0) {
        // The first pitcher in the grid is enough, since the test compares texts and does not
        // depend on who he is.
        grid->setCurrentIndex(grid->model()->index(row, 2));
        break;
      }
    }
    auto* starters = Find<QTableWidget>(window, "DailyStartGrid");
    ShowPageOf(window, starters);
    const QRect cell = starters->visualRect(starters->model()->index(1, 1));
    QTest::mouseDClick(starters->viewport(), Qt::LeftButton, {}, cell.center());
    const QString starter = starters->item(1, 1)->text();
    // The opponent's abbreviation is taken as the last three characters, so a cell reading "at
    // CHI" gives "CHI".
    const QString opponent = starters->item(1, 2)->text().trimmed().right(3);
    // A table widget returns null for a cell that was not filled, so a game without a planned
    // opposing starter gives an empty text.
    const QString opponentStarter = starters->item(1, 3) != nullptr ? starters->item(1, 3)->text() : QString();
    const QString abbreviation = QString::fromStdString(store::Teams(1).Abbreviation.Str());
    roster->SelectTab("Box");
    const QStringList lines = Rows(Find<QListWidget>(window, "BoxList"));
    // The starter takes exactly 20 characters: a text of 7 is padded with 13 spaces, and one of 23
    // is cut to 20.
    const QString planned = " " + abbreviation + ": " + starter.leftJustified(20, ' ', true) + opponent + ": " +
                            opponentStarter;
    EXPECT_FALSE(starter.isEmpty());
    // One line and no more may match, so a game listed twice fails as well. The list is cut to
    // 2000 characters in the failure message.
    EXPECT_EQ(lines.filter(planned).size(), 1) << planned.toStdString() << "\n"
                                               << lines.join("\n").left(2000).toStdString();
    checked = true;
    window->close();
  });
  OpenBBROSTER();
  EXPECT_TRUE(checked);
}

TEST_F(RosterDailyWindowTest, StepsOfTheCalendarAndDatesHeldByTheReportWindow) {
  const auto visit = [](QWidget* window) {
    auto* calendar = Find<QCalendarWidget>(window, "MonthView");
    if (calendar == nullptr) return;
    ShowPageOf(window, calendar);
    const store::LeagueTables& league = store::League();
    // The tests stay in the year the calendar opened with.
    const int year = calendar->selectedDate().year();
    // The day asked for is dropped when the month changes: May 20 gives May 1. Within the month
    // the next choice, May 10, is taken as it is.
    calendar->setSelectedDate(QDate(year, 5, 20));
    EXPECT_EQ(league.SelectedMonth, 5);
    EXPECT_EQ(league.SelectedDay, 1) << "another month starts on its first day";
    calendar->setSelectedDate(QDate(year, 5, 10));
    EXPECT_EQ(league.SelectedDay, 10);
    // Qt's own step turns the page without moving the selection, so the move to April 30 is the
    // roster's doing.
    calendar->showPreviousMonth();
    EXPECT_EQ(league.SelectedMonth, 4);
    EXPECT_EQ(league.SelectedDay, 30) << "stepping back lands on the month's last day";
    EXPECT_EQ(calendar->selectedDate(), QDate(year, 4, 30));

    // An empty widget with the report's object name plays the report window. While it shows, the
    // calendar springs back to April 30; once it is hidden the same choice goes through.
    QWidget report;
    report.setObjectName("BBSTATREPORT");
    report.show();
    calendar->setSelectedDate(QDate(year, 4, 27));
    EXPECT_EQ(league.SelectedDay, 30) << "the roster date stays while the report shows";
    EXPECT_EQ(calendar->selectedDate(), QDate(year, 4, 30));
    report.hide();
    calendar->setSelectedDate(QDate(year, 4, 27));
    EXPECT_EQ(league.SelectedDay, 27);
    // The date is kept for the club's manager as well as for the league.
    EXPECT_EQ(store::Managers(1).CurrentDay, 27);
  };
  platform::ActOnNextModal([&](QWidget* window) {
    visit(window);
    window->close();
  });
  OpenBBROSTER();
}

// A date picked on the calendar: the label writes the month out and calls
// the opponent " vs " even on the road; the lineup card takes the focus.
TEST_F(RosterDailyWindowTest, ADatePickedOnTheCalendarNamesTheOpponentWithVs) {
  const store::LeagueTables& league = store::League();
  // Counts team 1's games on a date, home or away, through the schedule's entries 1 to
  // ScheduleCount.
  const auto gamesOfTeam1 = [&league](int month, int day) {
    int games = 0;
    for (int n = 1; n <= league.ScheduleCount; ++n) {
      const store::ScheduleRecord& s = league.Schedule[n];
      games += s.Month == month && s.Day == day && (s.VisitorTeam == 1 || s.HomeTeam == 1) ? 1 : 0;
    }
    return games;
  };
  // A road game on a day of team 1's only game, in a month whose name is
  // longer than its abbreviation.
  const store::ScheduleRecord* road = nullptr;
  for (int n = 1; n <= league.ScheduleCount && road == nullptr; ++n) {
    const store::ScheduleRecord& s = league.Schedule[n];
    // A day with a single game leaves no doubt about which opponent the label names.
    if (s.VisitorTeam == 1 && s.Month >= 6 && s.Month <= 9 && gamesOfTeam1(s.Month, s.Day) == 1) road = &s;
  }
  ASSERT_NE(road, nullptr);
  // Months count from 1 and the name table from 0, so June, month 6, is entry 5.
  const std::string expected = " " + std::string(narration::kMonthNames[static_cast<std::size_t>(road->Month - 1)]) +
                               " " + std::to_string(road->Day) + " vs " + store::Teams(road->HomeTeam).City.Str() + " ";
  QString shown;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* calendar = Find<QCalendarWidget>(window, "MonthView");
    if (calendar == nullptr) return;
    ShowPageOf(window, calendar);
    const int year = calendar->selectedDate().year();
    // Two steps are needed because a change of month lands on its first day; the second choice
    // then picks the day itself.
    calendar->setSelectedDate(QDate(year, road->Month, 1));
    calendar->setSelectedDate(QDate(year, road->Month, road->Day));
    shown = Find<QLabel>(window, "TodaysDateLabel")->text();
    EXPECT_EQ(window->focusWidget(), Find<QWidget>(window, "LineupList")) << "the lineup card takes the focus";
    window->close();
  });
  OpenBBROSTER();
  EXPECT_EQ(shown.toStdString(), expected);
}

// An extra club (above 80) keeps no roster date: a click on the calendar
// changes nothing and the calendar returns to the date in use.
TEST_F(RosterDailyWindowTest, AnExtraClubsCalendarKeepsTheDateInUse) {
  store::TeamRecord& extra = store::Teams(201);
  // Copying team 1 gives the club a complete record, roster included, before its own name is set.
  extra = store::Teams(1);
  extra.City = "Extra Club";
  extra.InLeague = 1;
  store::Cursor().CurrentTeam = 201;
  platform::ActOnNextModal([&](QWidget* window) {
    auto* calendar = Find<QCalendarWidget>(window, "MonthView");
    if (calendar == nullptr) return;
    ShowPageOf(window, calendar);
    const store::LeagueTables& league = store::League();
    const QDate before = calendar->selectedDate();
    // The calendar has to start on the league's date, or the comparison after the click would
    // prove nothing.
    ASSERT_EQ(before, QDate(before.year(), league.SelectedMonth, league.SelectedDay));
    // The date must differ from the current one, since choosing the same date again sends no
    // signal: the 10th becomes the 11th, any other day becomes the 10th.
    const QDate other = before.day() == 10 ? before.addDays(1) : QDate(before.year(), before.month(), 10);
    calendar->setSelectedDate(other);
    EXPECT_EQ(QDate(before.year(), league.SelectedMonth, league.SelectedDay), before) << "the date in use stays";
    EXPECT_EQ(calendar->selectedDate(), before);
    window->close();
  });
  OpenBBROSTER();
}

}  // namespace
}  // namespace zephra::teams
