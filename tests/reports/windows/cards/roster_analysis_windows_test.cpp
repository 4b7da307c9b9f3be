/*
 * Checks the two roster analysis windows: the league table opened from the main window and the
 * single-team table opened from the roster screen. The fixture opens the demo league, loads its
 * teams and installs a report display that captures the report's lines in place of showing them.
 * Window checks run inside callbacks registered before the action that opens each window. Expected
 * row counts are taken from the store, so the league test follows the number of teams loaded.
 */
#include <QAction>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/state/cursors.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/basics/report_file.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/recording/recording_dialogs.h"
#include "support/windows/roster_hints_seen.h"
#include "support/windows/window_shot.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_window.h"

namespace zephra::reports {
namespace {

// Reports a missing control by name and goes on, returning null, since a fatal ASSERT needs a void
// function.
template <class T>
T* Find(QWidget* window, const char* name) {
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name;
  return control;
}

// Registers itself as the report display for as long as it lives. The destructor clears the
// registration, so no pointer to a destroyed object stays behind.
class RecordingReports : public ReportDisplay {
 public:
  RecordingReports() { InstallReportDisplay(this); }
  ~RecordingReports() override { InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    // Emptied first because the reader appends; after each report the vector holds that report
    // alone.
    lines.clear();
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
    kind = Report().ReportKind;
  }
  std::vector<std::string> lines;
  std::string kind;
};

class RosterAnalysisWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    narration::LoadStatNames();
    test::OpenShippedDemoLeague(drive_);
    test::MarkRosterHintsSeen();
    store::Setup().ReportStyleChoice = 0;
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    store::LoadLeagueTeams();
    // With a single team any order would count as sorted, so the sorting test would prove nothing.
    ASSERT_GT(LeagueTeamCount(), 1);
  }
  void TearDown() override {
    delete teams::BBROSTER::Existing();
    DataTreeTest::TearDown();
  }

  static int LeagueTeamCount() {
    int n = 0;
    // Adds one for each team number whose record is marked as in the league.
    for (int t : store::kTeamNumbers) n += store::Teams(t).InLeague == 1;
    return n;
  }

  // Reads a column in the order the rows are shown at the moment of the call, so it must be called
  // again after each sort.
  static std::vector<double> Column(QTableWidget* grid, int column) {
    std::vector<double> values;
    for (int r = 0; r < grid->rowCount(); ++r) {
      QString text = grid->item(r, column)->text();
      values.push_back(text.remove(',').toDouble());
    }
    return values;
  }

  test::RecordingDialogs dialogs_;
  RecordingReports reports_;
};

// Main menu > Reports > Team > "Roster Analysis": a row per league team,
// a header click sorts, a second click turns the order, View/Print reports
// the sorted rows.
TEST_F(RosterAnalysisWindowsTest, TheLeagueAnalysisListsEveryTeamAndSortsByAHeader) {
  shell::BBMAIN main;
  main.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* window) {
    opened = window->objectName() == "BbRosterAnalysis";
    ASSERT_TRUE(opened) << window->objectName().toStdString();
    EXPECT_EQ(window->windowTitle(), "Roster Analysis");
    auto* grid = Find<QTableWidget>(window, "Grid");
    ASSERT_EQ(grid->rowCount(), LeagueTeamCount());
    ASSERT_EQ(grid->columnCount(), 15);
    EXPECT_EQ(grid->horizontalHeaderItem(13)->text().trimmed(), "Payroll");
    EXPECT_GT(grid->item(0, 1)->text().toInt(), 20);  // the demo teams carry full rosters
    EXPECT_TRUE(grid->item(0, 2)->text().contains(" / "));
    constexpr int kPayroll = 13;
    // Emitting the header's signal stands in for a click, without needing the section's position
    // on screen.
    emit grid->horizontalHeader()->sectionClicked(kPayroll);
    std::vector<double> pay = Column(grid, kPayroll);
    EXPECT_TRUE(std::is_sorted(pay.begin(), pay.end()));
    emit grid->horizontalHeader()->sectionClicked(kPayroll);
    pay = Column(grid, kPayroll);
    // Walking backwards in rising order means the column falls from top to bottom; equal payrolls
    // are accepted in both checks.
    EXPECT_TRUE(std::is_sorted(pay.rbegin(), pay.rend()));
    test::SaveWindowShots(*window);
    // Read after the second sort, so this is the team with the highest payroll, which the report
    // must list first.
    const std::string first = grid->item(0, 0)->text().toStdString();
    store::Setup().ReportStyleChoice = 0;  // the report window
    Find<QPushButton>(window, "ViewPrintCommand")->click();
    EXPECT_EQ(reports_.kind, "DAILY");
    ASSERT_EQ(static_cast<int>(reports_.lines.size()), LeagueTeamCount() + 1);
    EXPECT_EQ(reports_.lines[1].substr(0, first.size()), first);
    Find<QPushButton>(window, "Command1")->click();
  });
  Find<QAction>(&main, "RosterAnalysisReport")->trigger();
  // Fails if the action opened no window, in which case none of the checks in the callback would
  // have run.
  EXPECT_TRUE(opened);
}

// The roster screen's Reports > "Roster Analysis": the shown team's figures
// in one column under its city, tallied once per showing.
TEST_F(RosterAnalysisWindowsTest, TheTeamAnalysisShowsTheRosterScreensTeam) {
  platform::ActOnNextModal([&](QWidget* roster) {
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* window) {
      opened = window->objectName() == "BbRosterAnalysisTEAM";
      // The expected city is looked up while the window is open, from the team the cursor points
      // to at that time.
      const QString city = QString::fromStdString(store::Teams(store::Cursor().CurrentTeam).City.Str()).trimmed();
      EXPECT_EQ(Find<QLabel>(window, "TeamLabel")->text(), city);
      auto* grid = Find<QTableWidget>(window, "Grid");
      // Each figure has its own row here, with the label in column 0 and the value in column 1.
      ASSERT_EQ(grid->rowCount(), 14);
      EXPECT_EQ(grid->item(0, 0)->text(), "Players");
      EXPECT_GT(grid->item(0, 1)->text().toInt(), 20);
      EXPECT_EQ(grid->item(3, 0)->text(), "C");
      EXPECT_EQ(grid->item(13, 0)->text(), "Average");
      test::SaveWindowShots(*window);
      Find<QPushButton>(window, "OkCommand")->click();
    });
    Find<QAction>(roster, "RosterAnalysisMenu")->trigger();
    EXPECT_TRUE(opened);
    // The roster is closed after the analysis window has been dealt with, which lets the opening
    // call below return.
    roster->close();
  });
  teams::OpenBBROSTER();
}

}  // namespace
}  // namespace zephra::reports
