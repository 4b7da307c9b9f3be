/*
 * Compares what the main window shows after a season is built and partly played with what it shows
 * after a restart. SetUp plays some of the demo league, keeps its opening screen, then builds the
 * 1882 season through the tools form. The test plays a week through the autoplay window, records
 * the screen and the batting leaders, restarts the program and expects the same again. The
 * parameter decides whether an internet session is hosted meanwhile.
 */
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/qt/controls/qt_control_array.h"
#include "platform/qt/qt_modal.h"
#include "season/windows/autoplay/autoplay_window.h"
#include "shell/main_window.h"
#include "store/basics/random.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"
#include "support/internet/hosted_session.h"
#include "support/windows/opening_screen_shown.h"
#include "support/windows/program_restart.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/tools_form_route.h"
#include "support/windows/window_shot.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/seasons/databank_1882.h"

// The demo league played into April, then the 1882 American Association
// built by the tools form, which makes it the active league, and a week of
// it played from the schedule, with no internet session and with one hosted
// and no game begun: the opening screen and the leader board show the new
// league and its games, as the program shows them when started again.
namespace zephra::tools {
namespace {

constexpr int kDemoDays = 3;
constexpr int kWeek = 7;  // schedule dates

class BuiltSeasonShownTest : public test::ToolsFormRouteTest, public ::testing::WithParamInterface<bool> {
 protected:
  // The order matters: the demo games are played and their screen is kept before the build,
  // because the build replaces the active league that demo_ is later compared with.
  void SetUp() override {
    ToolsFormRouteTest::SetUp();
    test::MarkRosterHintsSeen();
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    // At least one game has to be marked, or the demo league would have no results to tell apart
    // from the new season's.
    ASSERT_GT(test::MarkFirstScheduledDays(kDemoDays), 0);
    test::PlayMarkedGames(1882);
    shell::ActivateBBMAIN();
    demo_ = test::OpeningScreenOf(main_);
    if (GetParam()) {
      ASSERT_TRUE(session_.Accept(main_));
    }

    // The tables and the schedule file must be in the input folders before the import button is
    // clicked.
    data::test_1882::CopyTables(data::InputFolder(data::InputSet::HistoricalDatabase));
    data::test_1882::WriteSchedule(data::InputFolder(data::InputSet::GameLogArchive) / "1882SKED.txt");
    dialogs_.yesNoAnswers = {true};
    ASSERT_TRUE(AltD([](QWidget& form) { Click(form, "ImportHistoricalSeasonsCommand"); }));
    // Confirms that the build ran and switched the active league; otherwise the test would go on
    // with the demo league.
    ASSERT_EQ(store::League().LeagueRules.League1Name.Str(), "American Association");
    main_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
    QApplication::processEvents();
  }

  // Looks for an exact match among the dialogs recorded since the list was last cleared.
  bool Told(const std::string& text) const {
    for (const auto& shown : dialogs_.shown) {
      if (shown.text == text) return true;
    }
    return false;
  }

  test::HostedSession session_;
  test::OpeningScreenShown demo_;
};

TEST_P(BuiltSeasonShownTest, TheOpeningScreenAndLeaderBoardShowTheBuiltSeasonsWeek) {
  // The schedule's seventh date: its first week.
  std::set<int> dates;
  const store::LeagueTables& league = store::League();
  // Each date becomes month * 100 + day, so May 2 is 502 and the set sorts by calendar. Several
  // games on one day collapse into one entry, so the seventh entry is the seventh playing date.
  for (int n = 1; n <= league.ScheduleCount; ++n) dates.insert(league.Schedule[n].Month * 100 + league.Schedule[n].Day);
  ASSERT_GE(dates.size(), static_cast<std::size_t>(kWeek));
  const int last = *std::next(dates.begin(), kWeek - 1);
  bool played = false;
  // The action is set before the menu item is triggered, because the modal window takes over
  // control as soon as it opens.
  platform::ActOnNextModal([&](QWidget* opened) {
    auto* window = static_cast<season::BBAUTOPLAY*>(opened);
    window->resize(1024, 740);
    auto* calendar = window->findChild<QCalendarWidget*>("MonthView");
    // Splits the key again: 502 gives month 5 and day 2. The year is the one the calendar already
    // shows.
    const QDate through(calendar->yearShown(), last / 100, last % 100);
    calendar->setSelectedDate(through);
    // Selecting a date in code does not emit clicked, so the signal is sent by hand for the window
    // to react as to a user.
    emit calendar->clicked(through);
    // A fixed seed makes the week's games repeatable.
    store::SeedRandom(1882);
    // Old messages go first, so that only this run can satisfy Told.
    dialogs_.shown.clear();
    QTest::mouseClick(platform::FindControl<QPushButton>(window, "PlayDayCommand", 2), Qt::LeftButton);
    // With the timer stopped, the loop drives the ticks itself and does not depend on the clock.
    // The limit of 400 keeps a run that never finishes from hanging the test.
    window->findChild<QTimer*>("Timer1")->stop();
    for (int tick = 0; tick < 400 && !Told("All requested games have been played."); ++tick) window->Timer1_Timer();
    played = Told("All requested games have been played.");
    window->hide();
  });
  main_.findChild<QAction*>("SCHEDULEDGAME")->trigger();
  // An empty action replaces the one above, whose captured locals must not be used by a later
  // modal.
  platform::ActOnNextModal({});
  ASSERT_TRUE(played);
  main_.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
  QApplication::processEvents();
  const test::OpeningScreenShown week = test::OpeningScreenOf(main_);
  test::SaveWindowShots(main_, GetParam() ? "1882-week-hosting" : "1882-week");
  const std::vector<std::string> leaders = test::ReplayBattingLeaders(main_);

  test::StartProgramAgain();
  shell::ActivateBBMAIN();
  QApplication::processEvents();
  const test::OpeningScreenShown restarted = test::OpeningScreenOf(main_);
  // These checks keep the comparison from passing on stale content: the restarted program must
  // show another folder and other standings than the demo league, and more than one game.
  ASSERT_NE(restarted.Folder, demo_.Folder);
  ASSERT_NE(restarted.Standings, demo_.Standings);
  ASSERT_GT(restarted.Games.size(), 1u);

  test::ExpectShownAlike(week, restarted);
  test::ExpectSameFilledLeaders(leaders, main_);
}

// Bool() runs the test with false and true, and the names tell the two runs apart in the report.
INSTANTIATE_TEST_SUITE_P(Sessions, BuiltSeasonShownTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "HostingACall" : "Offline");
                         });

}  // namespace
}  // namespace zephra::tools
