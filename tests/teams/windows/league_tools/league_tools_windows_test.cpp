/*
 * Runs the league tools from the menus and then checks the stored league, the open league folder,
 * the recent list and the dialogs shown. FromTheMenu carries every test: it makes a main window,
 * registers the callback, triggers the entry and returns after the tool has closed, so the checks
 * behind it see finished work. The open league is shared state, and a tool that makes a league
 * also switches to it, which is why folders are compared with the demo's path saved in SetUp.
 * Answers to questions must be queued before the click that asks them.
 */
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <gtest/gtest.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/open/league_opening.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/report_file.h"
#include "store/records/record_file.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/recording/play_view_recorder.h"
#include "support/recording/pointer_noting_dialogs.h"
#include "teams/league_tools/tool_services.h"

// The league tools' windows, each opened from its entry of the main
// window's menus on a copy of the demo league and driven by its controls' names.
namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

// A made-up ballot with known player numbers, put in place of the voting service so that the
// result does not depend on the demo league's statistics.
AllStarBallot DemoVoting(int league) {
  AllStarBallot b;
  for (int position = 1; position <= 9; ++position) {
    // Gives each choice its own number: position 1 of league 1 holds 11 to 20, position 2 holds 21
    // to 30, and position 9 ends at 100. League 2 adds 200 and runs from 211 to 300, so the two
    // leagues never share a player.
    for (int rank = 1; rank <= 10; ++rank) b.AllStarChoices(rank, position) = (league - 1) * 200 + 10 * position + rank;
    // The scores run from 1 to 9, so no two positions tie in this row.
    b.AwardScores(3, position) = position;
  }
  return b;
}

class LeagueToolsWindowsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    // Kept with its trailing separator, the form in which later checks compare folders.
    demo_ = store::WithTrailingSeparator(store::Folders().LeagueFolder);
    // Each main window made by FromTheMenu opens the first recent league, so the demo must stand
    // there before a tool is opened.
    store::DataTree().RecentLeagues[1] = demo_.string();
    store::SaveRecentLeagues();
    seasons_ = store::Folders().DataRoot / "Seasons";
    // A copy of the services, so that a test may replace one without affecting the tests after it.
    kept_ = LeagueToolServiceTable();
  }
  void TearDown() override {
    LeagueToolServiceTable() = kept_;
    DataTreeTest::TearDown();
  }

  void FromTheMenu(const char* entry, const char* window, const std::function<void(QWidget*)>& act) {
    // A new main window for each call, gone on return, so every visit starts from the stored
    // recent list.
    shell::BBMAIN main;
    main.show();
    // Shows that the callback ran; otherwise its expectations would be skipped unnoticed.
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* shown) {
      opened = true;
      EXPECT_EQ(shown->objectName(), window);
      act(shown);
      // Ends the modal call when `act` left the window open, as after a refused folder.
      if (shown->isVisible()) shown->hide();
    });
    main.findChild<QAction*>(entry)->trigger();
    EXPECT_TRUE(opened) << entry;
  }

  static void Click(QWidget* window, const char* name) { window->findChild<QPushButton*>(name)->click(); }
  static QCheckBox* Box(QWidget* window, const char* name) { return window->findChild<QCheckBox*>(name); }

  // The recent list holds the folder first, and once.
  void ExpectFirstRecentOnce(const fs::path& folder) {
    const auto& recent = store::DataTree().RecentLeagues;
    EXPECT_EQ(fs::path(recent[1]), store::WithTrailingSeparator(folder));
    int times = 0;
    for (int i = 1; i <= store::kMaxSavedRecentLeagues; ++i) {
      // Empty entries are passed over, and both sides get a trailing separator, so the same folder
      // written with and without one counts as a repeat.
      times += !recent[i].empty() && store::WithTrailingSeparator(fs::path(recent[i])) == store::WithTrailingSeparator(folder);
    }
    EXPECT_EQ(times, 1);
    EXPECT_EQ(fs::path(recent[2]), demo_) << "the league open before follows";
  }

  // Gives an empty text when no dialog was shown, so the comparison fails with a readable message
  // and `back()` is not called on an empty list.
  std::string LastMessage() const { return dialogs_.shown.empty() ? "" : dialogs_.shown.back().text; }

  fs::path demo_;
  fs::path seasons_;
  LeagueToolServices kept_;
};

TEST_F(LeagueToolsWindowsTest, BeginResetWithStatisticsZeroesEveryReplayLine) {
  const int count = store::CountLeaguePlayers();
  ASSERT_GT(count, 100);
  // Marks players 1, 38, 75 and so on. With more than 100 players at least three carry numbers
  // that the reset has to clear.
  for (int n = 1; n <= count; n += 37) {
    store::PlayerRecord p = store::ReadPlayer(n);
    // Batting, opposing batting and pitching are all marked, so a reset that misses one of them is
    // noticed.
    p.Batting(2, 1).AB = 12;
    p.Against(2, 2).H = 3;
    p.Pitching[2].W = 2;
    store::WritePlayer(n, p);
  }
  FromTheMenu("LEAGUERESETTOOLS", "BBLEAGUERESETTOOLS", [&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "League Reset Tools");
    EXPECT_TRUE(LeagueTools().ResetToolsVisible) << "the computer manager sees the tools open";
    EXPECT_EQ(window->findChild<QComboBox*>("PitcherRestList")->currentText(), "None");
    Box(window, "ZEROCheck")->setChecked(true);
    dialogs_.yesNoAnswers = {true};
    Click(window, "RESETCommand");
    EXPECT_EQ(LastMessage(), "Reset Complete!");
    // Checked inside the callback, since FromTheMenu would hide a window left open.
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_FALSE(LeagueTools().ResetToolsVisible);
  for (int n = 1; n <= count; ++n) {
    const store::PlayerRecord p = store::ReadPlayer(n);
    // The check covers players on teams 1 to 280, marked or not; others are passed over.
    if (p.Team < 1 || p.Team > 280) continue;
    for (int hand = 1; hand <= 2; ++hand) {
      EXPECT_EQ(p.Batting(2, hand).AB, 0) << n;
      EXPECT_EQ(p.Against(2, hand).H, 0) << n;
    }
    EXPECT_EQ(p.Pitching[2].W, 0) << n;
  }
}

// Each tool's questions and closing message come under the ordinary
// pointer; the busy one shows for the tool's work after them, as over the
// reset's own all-time question.
TEST_F(LeagueToolsWindowsTest, TheBusyPointerShowsOnlyForEachToolsWork) {
  // One press of a tool's button. `answers` are used up in the order of the questions, and
  // `busyOver` maps each dialog's text to whether the busy pointer was showing. In the first case
  // No ends the reset after one question; in the second Yes then No asks about the all-time
  // records under the busy pointer and still closes with "Reset Complete!".
  const struct Case {
    const char* button;
    const char* check;
    std::deque<bool> answers;
    std::map<std::string, bool> busyOver;
  } cases[] = {
      {"RESETCommand", "AllTimeRecordsCheck", {false}, {{"Reset League?", false}}},
      {"RESETCommand",
       "AllTimeRecordsCheck",
       {true, false},
       {{"Reset League?", false}, {"Reset All-Time Records? Are you sure?", true}, {"Reset Complete!", false}}},
      {"Command1", "HumanGMCheck", {true}, {{"Execute Team Tools?", false}}},
      {"Command2", "ClearDailyLineupsCheck", {true}, {{"Execute Player Availability Tools?", false}}},
      {"SetTeamBaseYearCommand",
       "TeamYearResetCheck",
       {true},
       {{"Change all TEAM years to 2025?", false}, {"Edits complete!", false}}},
  };
  for (const Case& c : cases) {
    // New for each case, so the notes of one tool don't mix with those of the next.
    test::PointerNotingDialogs dialogs;
    dialogs.yesNoAnswers = c.answers;
    FromTheMenu("LEAGUERESETTOOLS", "BBLEAGUERESETTOOLS", [&](QWidget* window) {
      Box(window, c.check)->setChecked(true);
      Click(window, c.button);
    });
    // Whole maps are compared, so a missing question or an unexpected one fails as well as a wrong
    // pointer.
    EXPECT_EQ(dialogs.busyOver, c.busyOver) << c.button;
    // Qt stacks override cursors; null means that each one set was also restored.
    EXPECT_EQ(QApplication::overrideCursor(), nullptr) << c.button;
  }
  // The loop's dialogs no longer exist, so the fixture's own are put back.
  platform::InstallDialogs(&dialogs_);
}

TEST_F(LeagueToolsWindowsTest, TransactionDatesDisableThePreSeasonBoxes) {
  for (const bool dates : {false, true}) {
    // Set before the window opens, as the boxes are checked without any further action in it.
    store::League().LeagueRules.UseTransactionDates = dates ? 1 : 0;
    FromTheMenu("LEAGUERESETTOOLS", "BBLEAGUERESETTOOLS", [&](QWidget* window) {
      EXPECT_EQ(Box(window, "PreSeasonInjuryCheck")->isEnabled(), !dates);
      EXPECT_EQ(Box(window, "Generate25ManRostersCheck")->isEnabled(), !dates);
      Click(window, "EXITCommand");
    });
  }
}

TEST_F(LeagueToolsWindowsTest, ADraftLeagueIsMadeAndOpened) {
  const fs::path made = seasons_ / "Draft 2026";
  FromTheMenu("CreateNewDraftLeagueMenu", "BBCreateNewDraftLeague", [&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Create New Draft League");
    auto* folders = window->findChild<QListWidget*>("TeamFolderList");
    // The first row is a line of 99 dashes and not a folder.
    EXPECT_EQ(folders->item(0)->text(), QString(99, '-'));
    EXPECT_EQ(window->findChild<QListWidget*>("YearList")->currentItem()->text(), "2026");
    window->findChild<QLineEdit*>("LeagueFolderLabel")->setText("Draft 2026");
    window->findChild<QRadioButton*>("TeamOption(2)")->click();
    EXPECT_EQ(folders->count(), window->findChild<QListWidget*>("PlayerFolderList")->count());
    Click(window, "CreateCommand");
    EXPECT_EQ(LastMessage(), "New Folder Created!");
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), store::WithTrailingSeparator(made));
  ExpectFirstRecentOnce(made);
  EXPECT_EQ(store::Teams(1).City.Str(), "Team1");
  // The 32 teams don't fill slots 1 to 32: the last stands in slot 58 and slot 9 stays out of the
  // league, so slots between them are left free.
  EXPECT_EQ(store::Teams(58).City.Str(), "Team32");
  EXPECT_EQ(store::Teams(9).InLeague, 0);
  EXPECT_EQ(store::League().LeagueRules.StandingsOneDivision, 0);
}

TEST_F(LeagueToolsWindowsTest, AnAllStarLeagueIsMadeAndOpened) {
  // Must be in place before the button is pressed; TearDown puts the former service back.
  LeagueToolServiceTable().AllStarVoting = DemoVoting;
  const fs::path made = demo_ / "All Star Teams";
  FromTheMenu("CreateAllStarTeamsMenu", "BBCreateAllStarTeams", [&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Create All-Star Teams");
    EXPECT_EQ(fs::path(window->findChild<QLineEdit*>("Text1")->text().toStdString()), made);
    Click(window, "Command2");
    // The folder is read after the click, so the message has to name the new league and not the
    // demo.
    EXPECT_EQ(LastMessage(), "All Star teams are located in " + store::Folders().LeagueFolder.string() + ".");
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), store::WithTrailingSeparator(made));
  ExpectFirstRecentOnce(made);
  EXPECT_EQ(store::Teams(1).City.Str(), "All Stars 1");
  // The second league's team stands in slot 41, and slot 2 remains unused.
  EXPECT_EQ(store::Teams(41).City.Str(), "All Stars 2");
  EXPECT_EQ(store::Teams(2).InLeague, 0);
  // Only chosen players are stored: 56 for the two teams, out of the 180 numbers on the two
  // ballots.
  EXPECT_EQ(store::CountLeaguePlayers(), 56);
}

TEST_F(LeagueToolsWindowsTest, AnAllStarFolderRefusedKeepsItsTrailingSeparatorInCopyTo) {
  const fs::path stars = seasons_ / "Stars";
  // A file inside makes the folder exist, which brings up the overwrite question.
  test::WriteRaw(stars / "Other.txt", "kept");
  FromTheMenu("CreateAllStarTeamsMenu", "BBCreateAllStarTeams", [&](QWidget* window) {
    auto* text = window->findChild<QLineEdit*>("Text1");
    // The two spaces at the end must be gone afterwards, with a separator in their place, even
    // though the answer is No.
    text->setText(QString::fromStdString(stars.string() + "  "));
    dialogs_.yesNoAnswers = {false};
    Click(window, "Command2");
    EXPECT_EQ(LastMessage(), "Directory already exists, overwrite?");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(text->text().toStdString(), stars.string() + "/");
  });
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), demo_) << "No leaves everything unchanged";
}

// With no game window made yet the refusal is still heard.
TEST_F(LeagueToolsWindowsTest, AnAllStarDestinationNamingAFileBeepsAndIsRefused) {
  // Held in a variable so that it lasts until the end of the test.
  const test::NoGameView fresh;
  const fs::path file = seasons_ / "AFile";
  // A plain file holds the wanted folder's name. No overwrite is offered: one beep and a message
  // refuse it, and the window stays open for another name.
  test::WriteRaw(file, "x");
  FromTheMenu("CreateAllStarTeamsMenu", "BBCreateAllStarTeams", [&](QWidget* window) {
    window->findChild<QLineEdit*>("Text1")->setText(QString::fromStdString(file.string()));
    Click(window, "Command2");
    EXPECT_EQ(dialogs_.beeps, 1);
    EXPECT_EQ(LastMessage(), file.string() + " already exists!");
    EXPECT_EQ(dialogs_.shown.back().title, "Folder already exists!");
    EXPECT_TRUE(window->isVisible());
  });
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), demo_);
}

TEST_F(LeagueToolsWindowsTest, AnAllStarLeagueHoldsTheSecondLeaguesVotingReport) {
  // A known text, so that a report written to the wrong folder would show as a change.
  test::WriteRaw(demo_ / store::kReportFile, "the demo's report");
  const fs::path made = demo_ / "All Star Teams";
  // The voting service is not replaced here, so the real voting runs and writes its report.
  FromTheMenu("CreateAllStarTeamsMenu", "BBCreateAllStarTeams", [&](QWidget* window) { Click(window, "Command2"); });
  // Stops the test if the new league was not opened, since its report is read next.
  ASSERT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), store::WithTrailingSeparator(made));
  const std::string report = test::ReadRaw(made / store::kReportFile);
  EXPECT_TRUE(report.starts_with("Zephra Baseball All-Star Voting")) << report;
  EXPECT_EQ(test::ReadRaw(demo_ / store::kReportFile), "the demo's report") << "the open league's report stays";
}

}  // namespace
}  // namespace zephra::teams
