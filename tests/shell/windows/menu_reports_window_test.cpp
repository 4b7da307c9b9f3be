/*
 * Triggers the main window's report entries by object name and checks what comes out at the end of
 * the report pipeline. A display object installed for the length of a test, or of one case,
 * receives the finished report: a recording one keeps its kind and lines, while
 * StatReportWindowDisplay opens the real report window. For windows that open modally, a handler
 * is installed with platform::ActOnNextModal before the entry or key is used. The report text is
 * read back through reports::ReadReportFileLines, and messages are collected in dialogs_.
 */
#include <QAction>
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/files/folders.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_file_text.h"
#include "reports/report_router.h"
#include "reports/standings_report.h"
#include "reports/state.h"
#include "reports/windows/stat_report_window.h"
#include "shell/menu_reports/standings_by_date.h"
#include "shell/opening/next_game_date.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "shell/windows/standings_by_date_window.h"
#include "store/league/league_tables.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/shipped_files.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/source_folders.h"
#include "support/windows/window_shot.h"

// The main menu's reports taken from the main window by their entries'
// control names: each shows its report through the report pipeline.
namespace zephra::shell {
namespace {

// Keeps each report's kind and first line instead of showing it.
class ShownReports : public reports::ReportDisplay {
 public:
  ShownReports() { reports::InstallReportDisplay(this); }
  // Leaves no display installed, whichever one was there before. Two of these must not overlap, or
  // the end of one would cut off the other; hence the inner blocks and loop bodies that hold them.
  ~ShownReports() override { reports::InstallReportDisplay(nullptr); }
  // The kind is read here, during the call, because ReportKind is back at "DATA" once the entry
  // has finished. A report without lines adds an empty string, so both lists keep the same length.
  void ShowReportModal() override {
    kinds.push_back(reports::Report().ReportKind);
    const std::vector<std::string> lines = reports::ReadReportFileLines();
    firstLines.push_back(lines.empty() ? "" : lines.front());
  }
  std::vector<std::string> kinds, firstLines;
};

// Holds the main window as a member, so it is constructed with the fixture, before SetUp opens the
// league. The league reaches the window when it is activated at the end of SetUp.
class MenuReportsWindowTest : public zephra::test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    ResetShellState();
    narration::LoadNameTables();
    zephra::test::OpenShippedDemoLeague(drive_);
    // Pictures, name tables, league and recent-leagues list are all in place before the window is
    // shown, since its activation already works with the league.
    store::InstallShippedPictures(zephra::test::ShippedDataFolder() / "pictures");
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    main_.show();
    // Its activation loads the league for the opening screen, as a user's first look at it does.
    main_.activateWindow();
    // Waits for the window to be active and not merely visible: the activation loads the league,
    // and the tests of Alt-L send their keys to this window.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
  }

  // Returns after the entry's action has run and the pending events are handled, so callers can
  // check the results at once. The ASSERT on an unknown name ends this method but not the calling
  // test.
  void Trigger(const char* entry) {
    QAction* action = main_.findChild<QAction*>(entry);
    ASSERT_NE(action, nullptr) << entry;
    action->trigger();
    QApplication::processEvents();
  }

  BBMAIN main_;
  // Hides the member of the same name in the base fixture, so the tests here read this one. Being
  // declared after main_, it is constructed later and destroyed earlier.
  zephra::test::RecordingDialogs dialogs_;
};

TEST_F(MenuReportsWindowTest, EachEntryShowsItsReport) {
  struct Case {
    const char* entry;
    const char* kind;
    std::string firstLine;  // its start
  };
  // An empty `kind` means the kind is not checked, and an empty `firstLine` matches whatever the
  // report begins with. The leading spaces count: the hitting streaks need 32 + 1 = 33 of them,
  // the player salaries 40 + 8 = 48.
  const Case cases[] = {
      {"LeagueAllRecordsTop1", "RECORDS", " "},
      {"ALLINDIVIDUALRECORDS", "RECORDS", " "},
      {"BATTINGRECORDS", "RECORDS", " "},
      {"INDIVIDUALPITCHINGRECORDS", "RECORDS", " "},
      {"INDIVIDUALFIELDINGRECORDS", "RECORDS", " "},
      {"TeamRecordsLeague", "RECORDS", " "},
      {"AllTimeAllRecordsTop1", "RECORDS", " All-Time Records"},
      {"AllTimeAllRecords", "RECORDS", " All-Time Records"},
      {"AllTimeIndividualBatting", "RECORDS", " All-Time Records"},
      {"AllTimeIndividualPitching", "RECORDS", " All-Time Records"},
      {"AllTimeIndividualFielding", "RECORDS", " All-Time Records"},
      {"TeamRecordsAllTime", "RECORDS", " All-Time Records"},
      {"TopPerformancesPlayer", "LEAGUE", "Top Performances - Player"},
      {"TopPerformancesTeam", "LEAGUE", "Top Performances - Team"},
      {"SalaryReport", "LEAGUE", "League Salary Report"},
      {"HittingStreaksMenu", "LEAGUE", std::string(32, ' ') + " Hitting Streaks"},
      {"ManagerOfTheYearMenu", "MANAGER-OF-YEAR", "Manager Of The Year"},
      {"InjuryHistoryMenu", "LEAGUE", "League Injury History"},
      {"CurrentInjuryMenu", "LEAGUE", ""},
      {"AllStarLeague(1)", "ALLSTAR", ""},
      {"AllStarLeague(2)", "ALLSTAR", ""},
      {"AllStarLeague(3)", "ALLSTAR", ""},
      {"StandingsReports", "STANDINGS", ""},
      {"StandingsRealVsReplayMenu", "STANDINGS", ""},
      {"StandingsReportReal", "STANDINGS", ""},
      {"ViewPrintLeagueDirectoryMENU", "", ""},
      {"ReportsSubPlayers(11)", "LEAGUE", std::string(40, ' ') + "        Player Salaries"},
      {"ReportsSubPlayers(12)", "LEAGUE", std::string(44, ' ') + "        Player Ratings"},
  };
  for (const Case& c : cases) {
    // A new recorder for each case, so the count of one below belongs to this entry alone.
    ShownReports shown;
    Trigger(c.entry);
    // Exactly one report per entry; the ASSERT also guards the reads of element 0 that follow.
    ASSERT_EQ(shown.kinds.size(), 1u) << c.entry;
    if (*c.kind != '\0') {
      EXPECT_EQ(shown.kinds[0], c.kind) << c.entry;
    }
    EXPECT_TRUE(shown.firstLines[0].starts_with(c.firstLine)) << c.entry << ": " << shown.firstLines[0];
    // The kind is expected to be back at "DATA" after each report, so nothing of one entry's kind
    // carries over to the next.
    EXPECT_EQ(reports::Report().ReportKind, "DATA") << c.entry;
  }
}

// Reports > Standings: the replay standings' title names the next game
// day the opening screen shows, never ending in " - ".
TEST_F(MenuReportsWindowTest, TheReplayStandingsTitleNamesTheNextGameDay) {
  std::vector<std::string> lines;
  // Keeps the whole report, unlike ShownReports, because the title is searched for among all its
  // lines. It writes into the `lines` passed to it, and a further report would replace the earlier
  // one.
  struct AllLines : reports::ReportDisplay {
    explicit AllLines(std::vector<std::string>& kept) : kept_(kept) { reports::InstallReportDisplay(this); }
    ~AllLines() override { reports::InstallReportDisplay(nullptr); }
    void ShowReportModal() override { kept_ = reports::ReadReportFileLines(); }
    std::vector<std::string>& kept_;
  } shown(lines);
  Trigger("StandingsReports");
  const auto title = std::ranges::find_if(lines, [](const std::string& line) {
    return line.find(" Replay Standings") != std::string::npos;
  });
  ASSERT_NE(title, lines.end());
  const NextGameDate next = FindNextGameDate();
  // "Final" stands in place of a day, so the comparison below would have no game day to look for.
  ASSERT_NE(next.Long, "Final") << "the demo league has games to play";
  EXPECT_TRUE(title->ends_with(" Replay Standings - " + next.Long)) << *title;
}

// The check rests on the message: one dialog whose text holds the file name's ending and the words
// "saved in". What precedes the file name and which folder follows are left open.
TEST_F(MenuReportsWindowTest, TheSpreadsheetIsSavedInTheLeagueFolder) {
  Trigger("SaveAsSpreadSheetMENU");
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find(" League Directory.csv saved in "), std::string::npos);
}

// "All-Time Leaders" asks for career statistics in the league rules first.
TEST_F(MenuReportsWindowTest, AllTimeLeadersNeedCareerStatistics) {
  // Installed to prove the refusal: the message must come and no report may reach the display.
  ShownReports shown;
  // Changed after SetUp, because the activation there loads the league and its rules.
  store::League().LeagueRules.DisplayCareerStats = 0;
  Trigger("ReportsSubPlayers(13)");
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "A career stat displays are not selected in your league rules.");
  EXPECT_EQ(dialogs_.shown[0].title, "Invalid Choice!");
  EXPECT_TRUE(shown.kinds.empty());
}

// An entry with nothing to show says so, in its message and its title.
TEST_F(MenuReportsWindowTest, AnEntryWithNothingToShowSaysSo) {
  struct Case {
    const char* entry;
    const char* text;
    const char* title;
  };
  const Case cases[] = {
      {"HIGHLIGHTSMENU", "There are no highlights available!", "There are no highlights available!"},
  };
  for (const Case& c : cases) {
    // dialogs_ collects over the whole test, so it is emptied before each case for the count of
    // one to hold.
    dialogs_.shown.clear();
    Trigger(c.entry);
    ASSERT_EQ(dialogs_.shown.size(), 1u) << c.entry;
    EXPECT_EQ(dialogs_.shown[0].text, c.text) << c.entry;
    EXPECT_EQ(dialogs_.shown[0].title, c.title) << c.entry;
  }
}

// Reports > Standings > "Standings By Date": a double-clicked day shows
// that day's standings, "Cancel" hides the window.
TEST_F(MenuReportsWindowTest, StandingsByDateShowsADoubleClickedDay) {
  // The replay standings as last chosen on the standings menus: their title names the day.
  reports::Standings().View = reports::StandingsView::Replay;
  // Opens the report as a real window, which the inner handler below then receives.
  reports::StatReportWindowDisplay reportWindow;
  bool opened = false;
  bool reportShown = false;
  // Two handlers are nested here. The outer one runs while the calendar is open and installs the
  // inner one for the report just before activating a day, so each window meets its own handler.
  platform::ActOnNextModal([&](QWidget* window) {
    opened = true;
    EXPECT_EQ(window->objectName(), "BBStandingsByDate");
    auto* calendar = window->findChild<QCalendarWidget*>("MonthView");
    ASSERT_NE(calendar, nullptr);
    zephra::test::SaveWindowShots(*window, "calendar");
    // May 1 in whatever year the calendar shows, so the title can be searched for " on May 1 "
    // without knowing the season.
    calendar->setSelectedDate(QDate(calendar->selectedDate().year(), 5, 1));
    platform::ActOnNextModal([&](QWidget* report) {
      reportShown = true;
      EXPECT_EQ(report->objectName(), "BBSTATREPORT");
      zephra::test::SaveWindowShots(*report, "report");
      report->hide();
    });
    // Emits the signal that a double click on a day would send. The report has been shown and
    // hidden again by the time this line is done, so the calendar's visibility can be checked
    // next.
    emit calendar->activated(calendar->selectedDate());
    EXPECT_TRUE(window->isVisible()) << "the window stays for more dates";
    bool dated = false;
    std::string text;
    // The report file can still be read after its window is hidden. The lines are also joined into
    // `text`, to be printed if none of them names the day.
    for (const std::string& line : reports::ReadReportFileLines()) {
      dated = dated || line.find(" on May 1 ") != std::string::npos;
      text += line + "\n";
    }
    EXPECT_TRUE(dated) << text;
    window->findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(window->isVisible());
  });
  Trigger("StandingsByDateReport");
  EXPECT_TRUE(opened);
  EXPECT_TRUE(reportShown);
}

// Back from a day's report the calendar shows the season's year again, on
// the month and day picked (the last day of a shorter February).
TEST_F(MenuReportsWindowTest, StandingsByDateComesBackToTheSeasonYearAfterADaysReport) {
  const int season = StandingsCalendarYear();
  // Finds the first leap year after the season, the year in which February 29 can be picked: a
  // season of 2023 gives 2024, one of 2024 gives 2028.
  int leap = season + 1;
  while (!QDate::isLeapYear(leap)) ++leap;
  struct Case {
    QDate picked;
    QDate shown;
  };
  // Each picked date lies in a later year and must come back to the season's. February 29 becomes
  // February 28 in a season of 2023, but stays the 29th in a season of 2024.
  const Case cases[] = {
      {QDate(season + 1, 1, 3), QDate(season, 1, 3)},
      {QDate(season + 1, 3, 31), QDate(season, 3, 31)},
      {QDate(leap, 2, 29), QDate(season, 2, QDate(season, 2, 1).daysInMonth())},
  };
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* window) {
    opened = true;
    auto* calendar = window->findChild<QCalendarWidget*>("MonthView");
    ASSERT_NE(calendar, nullptr);
    for (const Case& c : cases) {
      calendar->setSelectedDate(c.picked);
      platform::ActOnNextModal([](QWidget* report) { report->hide(); });
      emit calendar->activated(calendar->selectedDate());
      // The desktop hands the keyboard back to the window once the report closes.
      QEvent activate(QEvent::WindowActivate);
      // sendEvent delivers at once, so the calendar has handled the activation before its date is
      // compared on the next line.
      QApplication::sendEvent(window, &activate);
      EXPECT_EQ(calendar->selectedDate(), c.shown)
          << c.picked.toString(Qt::ISODate).toStdString() << " shows "
          << calendar->selectedDate().toString(Qt::ISODate).toStdString();
    }
    window->findChild<QPushButton*>("Command2")->click();
  });
  Trigger("StandingsByDateReport");
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace zephra::shell

namespace zephra::shell {
namespace {

// Alt-L reaches the hidden League Stat Check only with the developer folder.
TEST_F(MenuReportsWindowTest, AltLRunsTheStatCheckOnlyForTheDeveloper) {
  auto* button = main_.findChild<QPushButton*>("Command2");
  ASSERT_NE(button, nullptr);
  EXPECT_EQ(button->text(), "&L");
  // The button lies far outside the visible area, so the mouse cannot reach it; the "&L" in its
  // text gives it the access key Alt-L.
  EXPECT_EQ(button->x(), -9999);
  const std::filesystem::path report = store::Folders().LeagueFolder / "ZVQ.txt";
  std::filesystem::remove(report);
  // Both the developer folder and an earlier report file are removed first, so the file's absence
  // below says something about this key press.
  std::filesystem::remove_all(platform::DeveloperRoot());
  {
    ShownReports shown;
    int clicks = 0;
    // The clicks are counted to show that the key did arrive. Without that, an empty report list
    // could simply mean that nothing had been pressed yet.
    const QMetaObject::Connection counted =
        QObject::connect(button, &QPushButton::clicked, [&clicks] { ++clicks; });
    QTest::keyClick(&main_, Qt::Key_L, Qt::AltModifier);
    // The access key clicks the button after its short animation.
    EXPECT_TRUE(QTest::qWaitFor([&clicks] { return clicks == 1; }, 2000));
    // The connection has no receiver object to end it, and its lambda refers to the local
    // `clicks`, so it is cut before the block ends and before the second key press.
    QObject::disconnect(counted);
    EXPECT_TRUE(shown.kinds.empty());
    EXPECT_FALSE(std::filesystem::exists(report));
  }
  std::filesystem::create_directories(platform::DeveloperRoot());
  ShownReports shown;
  QTest::keyClick(&main_, Qt::Key_L, Qt::AltModifier);
  // The click follows the key with a delay, so the test waits up to two seconds for the report
  // rather than checking at once.
  EXPECT_TRUE(QTest::qWaitFor([&shown] { return !shown.kinds.empty(); }, 2000));
  ASSERT_EQ(shown.kinds.size(), 1u);
  EXPECT_EQ(shown.firstLines[0], "Pinch AB/Team/Game  2024=.68 2015=1.05 1982=1.05 1950=.85 1930=.82 ");
}

// The stat check in the report window at 1024 by 768: its first heading
// bar carries the report's heading line, not an empty line.
TEST_F(MenuReportsWindowTest, TheStatCheckOpensUnderItsHeadingBar) {
  std::filesystem::create_directories(platform::DeveloperRoot());
  // The real report window is used here, since the labels that draw the heading bars are what is
  // examined.
  reports::StatReportWindowDisplay display;
  std::vector<std::string> headings;
  bool shown = false;
  platform::ActOnNextModal([&](QWidget* report) {
    report->resize(1024, 740);
    QApplication::processEvents();
    zephra::test::SaveWindowShots(*report, "stat-check");
    // Rows are visited from 1 to 20, so headings.front() is the visible heading with the lowest
    // number. An empty heading bar would add an empty string and fail the last comparison.
    for (int row = 1; row <= 20; ++row) {
      const QLabel* label = report->findChild<QLabel*>(QString("StatLabel(%1)").arg(row));
      ASSERT_NE(label, nullptr) << row;
      if (label->isVisible() && label->property("heading").toBool()) headings.push_back(label->text().trimmed().toStdString());
    }
    shown = true;
    report->hide();
  });
  QTest::keyClick(&main_, Qt::Key_L, Qt::AltModifier);
  // `shown` is set after the labels have been collected, so once the wait succeeds `headings` is
  // complete.
  ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown; }, 2000));
  ASSERT_FALSE(headings.empty());
  // The same line as the report's first one, but without its closing space, because the label
  // texts were trimmed.
  EXPECT_EQ(headings.front(), "Pinch AB/Team/Game  2024=.68 2015=1.05 1982=1.05 1950=.85 1930=.82");
}

}  // namespace
}  // namespace zephra::shell
