#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QListWidget>
#include <QTabBar>
#include <QTableWidget>
#include <filesystem>

#include "game/state.h"
#include "narration/startup_tables.h"
#include "platform/qt_modal.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/league_teams.h"
#include "store/report_file.h"
#include "store/setup/edition.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_state.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"
#include "support/fixed_clock.h"
#include "support/roster_hints_seen.h"
#include "teams/windows/openers.h"
#include "teams/windows/roster_window.h"

namespace zephra::teams {
namespace {

// Keeps the kind and first line of every report shown.
class RecordingReports : public reports::ReportDisplay {
 public:
  RecordingReports() { reports::InstallReportDisplay(this); }
  ~RecordingReports() override { reports::InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    std::vector<std::string> lines;
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
    shown.push_back({reports::Report().ReportKind, lines.empty() ? "" : lines.front()});
  }
  std::vector<std::pair<std::string, std::string>> shown;
};

class RosterTeamPagesTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::SetupRecord& setup = store::Setup();
    test::MarkRosterHintsSeen();
    setup.ReportStyleChoice = 0;
    game::Game().GameInProgress = false;
    store::Cursor().CurrentTeam = 1;
  }
  void TearDown() override {
    delete BBROSTER::Existing();
    DataTreeTest::TearDown();
  }
  template <class T>
  static T* Find(QWidget* window, const char* name) {
    T* control = window->findChild<T*>(name);
    EXPECT_NE(control, nullptr) << name;
    return control;
  }
  // Opens the roster on team 1 and runs `check` on it before closing it.
  void WithRoster(const std::function<void(BBROSTER&)>& check) {
    bool checked = false;
    platform::ActOnNextModal([&](QWidget* window) {
      check(*static_cast<BBROSTER*>(window));
      checked = true;
      window->close();
    });
    OpenBBROSTER();
    EXPECT_TRUE(checked);
  }
  RecordingReports reports_;
};

TEST_F(RosterTeamPagesTest, HeaderTabsAndGamesShowTheTeam) {
  store::LeagueTables& league = store::League();
  league.ScheduleCount = 1;
  league.Schedule[1].VisitorTeam = 1;
  league.Schedule[1].HomeTeam = 2;
  league.Schedule[1].Month = 6;
  league.Schedule[1].Day = 3;
  store::SetStatus(league.Schedule[1], 'U');
  WithRoster([&](BBROSTER& roster) {
    const store::TeamRecord& team = store::Teams(1);
    const QString title = Find<QLabel>(&roster, "TEAMLabel")->text();
    EXPECT_TRUE(title.startsWith(QString::number(team.Season) + " " + QString::fromStdString(team.City.Str())))
        << title.toStdString();
    EXPECT_TRUE(roster.windowTitle().startsWith(QString::fromStdString(team.City.Str()) + " Roster       Manager: "));

    roster.SelectTab("Team");
    auto* batting = Find<QTableWidget>(&roster, "TeamTabBattingLeadersGrid");
    ASSERT_NE(batting->item(0, 2), nullptr);
    EXPECT_TRUE(batting->item(0, 2)->text().endsWith(" Batting Leaders"));
    EXPECT_EQ(batting->item(1, 0)->text(), "Avg");
    EXPECT_EQ(Find<QTableWidget>(&roster, "TeamTabTeamGrid")->item(0, 0)->text(), "Team Stats");

    roster.SelectTab("Box");
    EXPECT_TRUE(Find<QLabel>(&roster, "HeaderLabel")->text().startsWith("  Date    Opponent"));
    auto* games = Find<QListWidget>(&roster, "BoxList");
    ASSERT_EQ(games->count(), 2);
    EXPECT_TRUE(games->item(1)->text().startsWith("  Jun  3 @"));
    EXPECT_TRUE(games->item(0)->text().startsWith("-----"));
    // A rule or an unplayed game opens nothing.
    emit games->itemDoubleClicked(games->item(0));
    emit games->itemDoubleClicked(games->item(1));
    EXPECT_TRUE(reports_.shown.empty());

    roster.SelectTab("Team History");
    EXPECT_EQ(Find<QTableWidget>(&roster, "HistoryGrid")->rowCount(), 0);
    EXPECT_FALSE(Find<QLabel>(&roster, "AllTimeRecordLabel")->isVisible());
  });
}

TEST_F(RosterTeamPagesTest, ReportsMenuShowsTheRosterAndLineupReports) {
  WithRoster([&](BBROSTER& roster) {
    const std::string city = store::Teams(1).City.Str();
    roster.SelectTab("Batters");
    for (const char* name : {"VIEWROSTERMENU", "ViewTransactions", "InjuryHistoryMenu", "ViewPrintPreSetCommand",
                             "DailyReportCommand", "ViewStartsByPositionCommand", "StartsByPositionMenu"}) {
      Find<QAction>(&roster, name)->trigger();
    }
    const std::vector<std::pair<std::string, std::string>> expected = {
        {"ROSTER", city},
        {"ROSTER", city + " transactions"},
        {"LEAGUE", city + " Injury History"},
        {"LEAGUE", city + " Saved Lineups"},
        {"DAILY", city + " Daily Lineups"},
        {"DATA", city + " Scheduled Daily Starts By Position"},
        {"LEAGUE", city + " Starts By Position"},
    };
    EXPECT_EQ(reports_.shown, expected);
    EXPECT_FALSE(Find<QAction>(&roster, "EMAILMANAGERMENU")->isEnabled());
  });
}

TEST_F(RosterTeamPagesTest, ExportManagerWritesTheFileIntoTheChosenFolder) {
  test::FixedClock clock(2026, 5, 17);
  const std::filesystem::path folder = drive_ / "exports";
  std::filesystem::create_directories(folder);
  WithRoster([&](BBROSTER& roster) {
    dialogs_.textAnswers = {std::nullopt, folder.string()};
    Find<QAction>(&roster, "ExportMAnagerMenu")->trigger();
    EXPECT_EQ(dialogs_.shown.back().text, "Export Canceled!");
    Find<QAction>(&roster, "ExportMAnagerMenu")->trigger();
    EXPECT_EQ(dialogs_.shown.back().title, "Manager Saved!");
  });
  int files = 0;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) {
    ++files;
    EXPECT_EQ(entry.file_size(), 40000u);
    EXPECT_TRUE(entry.path().filename().string().ends_with(" Manager 05-17-2026.man"));
  }
  EXPECT_EQ(files, 1);
}

}  // namespace
}  // namespace zephra::teams
