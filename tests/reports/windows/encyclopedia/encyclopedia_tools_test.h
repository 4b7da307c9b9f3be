/*
 * Sets up the encyclopedia tests and drives the program's windows through their real controls. The
 * fixture opens the demo league, writes known player and team records to disk, and its helpers
 * then open the encyclopedia from the main window and tool windows from its menu. A modal window
 * holds up the call that opens it, so the code that acts on it is registered before the click or
 * trigger. Records are read back from the files, messages from the dialog recorder and reports
 * from the report file.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/encyclopedia_files.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "support/windows/window_shot.h"

namespace zephra::reports::tools_test {

// A control that is not found fails the test but does not stop it, so null reaches the caller.
template <class T>
T* Find(QWidget* window, const QString& name) {
  T* control = window->findChild<T*>(name);
  EXPECT_NE(control, nullptr) << name.toStdString();
  return control;
}

// The caption must match exactly, including any ampersand, as in "&Compress Encyclopedia".
inline QAction* MenuEntry(QWidget* window, const QString& caption) {
  for (QAction* action : Find<QMenuBar>(window, "MenuBar")->findChildren<QAction*>()) {
    if (action->text() == caption) return action;
  }
  ADD_FAILURE() << "no menu entry " << caption.toStdString();
  return nullptr;
}

// At-bats are the only batting figure set. A test makes a partial season by lowering the 30 to 5.
inline store::PlayerRecord Batter(const char* first, const char* last, int season) {
  store::PlayerRecord p;
  p.LastName = last;
  p.FirstName = first;
  p.Season = static_cast<std::int16_t>(season);
  p.Team = 5;
  p.TeamMigrated = 251;
  p.FranchiseCode = "NYY";
  p.Batting(2, 2).AB = 30;
  return p;
}

// The demo league open in the main window and an encyclopedia "Classic"
// with three seasons of 1925 and 1927 and a team season of each year.
class EncyclopediaToolsTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    narration::LoadStatNames();
    test::OpenShippedDemoLeague(drive_);
    store::SetupRecord& setup = store::Setup();
    setup.EncyclopediaNames[1] = "Classic";
    setup.CurrentEncyclopedia = 1;
    setup.EncyclopediaEditionSeen = 99;
    store::SaveSetupFile();
    std::vector<store::PlayerSeasonEntry> entries;
    // The order fixes the record numbers: tests read Baker 1927 as Seasons()[0], Adams 1925 as [1]
    // and Baker 1928 as [2].
    for (const store::PlayerRecord& p :
         {Batter("Tom", "Baker", 1927), Batter("Al", "Adams", 1925), Batter("Tom", "Baker", 1928)}) {
      entries.push_back({p, nullptr});
    }
    store::AppendPlayerSeasons(Files(), entries);
    store::RecordFile teams(Files().Teams, store::kTeamRecordLength);
    for (const int season : {1925, 1927}) {
      store::TeamRecord t;
      t.City = "Riverton", t.Abbreviation = "NYY", t.Season = static_cast<std::int16_t>(season);
      t.Wins = 80, t.Losses = 74, t.InLeague = 1;
      // Record numbers start at 1, so 1925 is team record 1 and 1927 is record 2.
      teams.Write(season == 1925 ? 1 : 2, t);
    }
  }

  // The paths follow the current encyclopedia, so SetUp chooses one before it calls this.
  static store::EncyclopediaPaths Files() { return *store::CurrentEncyclopediaFiles(); }
  // Reads the file anew on each call, so a test sees what a tool has just written. Records marked
  // deleted are still in the result.
  static std::vector<store::PlayerRecord> Seasons() {
    const store::RecordFile file(Files().Players, store::kPlayerRecordLength);
    std::vector<store::PlayerRecord> records;
    file.ReadAll(store::EncyclopediaRecordCount(file), records);
    return records;
  }

  // Opens the encyclopedia from the main window; `look` drives it.
  void WithEncyclopedia(const std::function<void(QWidget*)>& look) {
    shell::BBMAIN main;
    main.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&main));
    shell::ActivateBBMAIN();
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* window) {
      opened = window->objectName() == "BBENCYCLOPEDIA";
      look(window);
      // Leaving the window lets the click on the main window return, after which `opened` can be
      // checked.
      QTest::mouseClick(Find<QPushButton>(window, "Command1"), Qt::LeftButton);
    });
    Find<QAbstractButton>(&main, "MainCommand(10)")->click();
    EXPECT_TRUE(opened);
  }

  // Triggers the entry; `drive` acts on the window it opens.
  QString OpenFromMenu(QWidget* window, const QString& caption, const std::function<void(QWidget*)>& drive) {
    QString seen;
    platform::ActOnNextModal([&](QWidget* child) {
      seen = child->objectName();
      drive(child);
      // A tool that finished has closed its own window. One still open is pictured and dismissed
      // here, or the trigger below would not return.
      if (child->isVisible()) {
        zephra::test::SaveWindowShots(*child);
        QTest::mouseClick(child->findChild<QPushButton*>(seen == "BBEncyclopediaDeleteYear" ? "CancelCommand" : "Command1"),
                          Qt::LeftButton);
      }
    });
    MenuEntry(window, caption)->trigger();
    return seen;
  }

  // Searches from the newest dialog back and passes over other kinds, such as questions. The
  // result is empty if no message was shown.
  std::string LastMessage() const {
    for (auto it = dialogs_.shown.rbegin(); it != dialogs_.shown.rend(); ++it) {
      if (it->kind == "message") return it->text;
    }
    return {};
  }
};


// Keeps the kind and the lines of every report shown.
class ShownReports : public ReportDisplay {
 public:
  ShownReports() { InstallReportDisplay(this); }
  ~ShownReports() override { InstallReportDisplay(nullptr); }
  // The lines are copied at once because the reports share one file name.
  void ShowReportModal() override {
    std::vector<std::string> lines;
    store::AppendTextFileLines(store::Folders().LeagueFolder / store::kReportFile, lines);
    shown.push_back({Report().ReportKind, lines});
  }
  std::vector<std::pair<std::string, std::vector<std::string>>> shown;
};

}  // namespace zephra::reports::tools_test
