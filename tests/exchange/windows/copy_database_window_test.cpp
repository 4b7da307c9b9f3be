/*
 * Copies a league through the Utilities menu and checks the result both on disk and in the list of
 * recent leagues. Each test opens the demo league, triggers a menu entry and works the modal copy
 * window from a callback, then compares folders and files once the window has closed. The paths
 * covered are a backup copy, a cancelled copy, a playoff copy and two refused targets.
 */
#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/windows/window_shot.h"

namespace zephra::exchange {
namespace {

namespace fs = std::filesystem;

class CopyDatabaseWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    // Kept with its trailing separator, which the path steps in the tests rely on: for
    // "/a/League/" one parent_path() gives "/a/League" and a second gives "/a".
    league_ = store::WithTrailingSeparator(store::Folders().LeagueFolder);
    store::DataTree().RecentLeagues[1] = league_.string();
    store::SaveRecentLeagues();
  }

  // Utilities > `entry`, with `act` on the copy window once it shows.
  void FromTheMenu(const char* entry, const std::function<void(QWidget*)>& act) {
    shell::BBMAIN main;
    main.show();
    bool opened = false;
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      EXPECT_EQ(window->objectName(), "BBCOPYDATABASE");
      act(window);
      // A refused target leaves the window open; hiding it here ends the modal, so that trigger()
      // can return.
      if (window->isVisible()) window->hide();
    });
    main.findChild<QAction*>(entry)->trigger();
    // Without this, a menu entry that opened nothing would skip the checks in `act` and still
    // pass.
    EXPECT_TRUE(opened);
  }

  static QLineEdit* Target(QWidget* window) { return window->findChild<QLineEdit*>("Text1"); }

  fs::path league_;
};

TEST_F(CopyDatabaseWindowTest, BackupCopyProposesTheBackupFolderAndMakesItActive) {
  // The name is joined as text, so the backup lies beside the league and not inside it:
  // "/a/League/" gives "/a/LeagueBackup/".
  const std::string backup = league_.parent_path().string() + "Backup/";
  FromTheMenu("COPYDATABASEMENU", [&](QWidget* window) {
    EXPECT_EQ(window->windowTitle(), "Copy Current Data Base");
    EXPECT_EQ(window->findChild<QLabel*>("Label1")->text().toStdString(), store::Folders().LeagueFolder.string());
    EXPECT_EQ(Target(window)->text().toStdString(), backup);
    EXPECT_EQ(window->findChild<QPushButton*>("Command2")->text(), "Copy &Data Base");
    test::SaveWindowShots(*window);
    window->findChild<QPushButton*>("Command2")->click();
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_EQ(store::DataTree().RecentLeagues[1], backup);
  EXPECT_EQ(test::ReadRaw(fs::path(backup) / "Teamdata"), test::ReadRaw(league_ / "Teamdata"));

  // "&Cancel" hides the window and copies nothing.
  FromTheMenu("COPYDATABASEMENU", [&](QWidget* window) {
    // league_ still names the original folder although the backup is now the active league, so
    // "Other" would be created beside the original.
    Target(window)->setText((league_.parent_path().parent_path() / "Other").string().c_str());
    window->findChild<QPushButton*>("Command1")->click();
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_FALSE(fs::exists(league_.parent_path().parent_path() / "Other"));
}

TEST_F(CopyDatabaseWindowTest, APlayoffCopyLeavesTheBoxScoresBehind) {
  // Teams 1 and 2 are the one pairing set here, so team 3 serves below as a club outside the
  // playoffs.
  store::League().Playoffs[1].SeriesTeamA[0] = 1;
  store::League().Playoffs[1].SeriesTeamB[0] = 2;
  store::SavePlayoffs();
  // Planted so that its absence from the copy proves something; the league need not have a box
  // score of its own.
  test::WriteRaw(league_ / "BOX3.BOX", "a box");
  const fs::path target = league_.parent_path().parent_path() / "Playoffs";
  FromTheMenu("CREATEPLAYOFFDATABASE", [&](QWidget* window) {
    Target(window)->setText(target.string().c_str());
    window->findChild<QPushButton*>("Command2")->click();
    // The target was typed without a final slash; the window adds it to its own text box, and the
    // recent list holds the same form.
    EXPECT_EQ(Target(window)->text().toStdString(), target.string() + "/");
    EXPECT_FALSE(window->isVisible());
  });
  EXPECT_TRUE(fs::exists(target / "Teamdata"));
  EXPECT_FALSE(fs::exists(target / "BOX3.BOX"));
  EXPECT_EQ(store::DataTree().RecentLeagues[1], target.string() + "/");
  EXPECT_EQ(store::Teams(3).InLeague, 0);
}

// The two refusals of a typed target carry the error icon; the one that
// finds a file beeps first.
TEST_F(CopyDatabaseWindowTest, ARefusedTargetShowsTheErrorIcon) {
  const fs::path seasons = league_.parent_path().parent_path();
  test::WriteRaw(seasons / "AFile", "x");
  test::WriteRaw(seasons / "Old" / "keep.txt", "kept");
  // One refused target: what is typed, the kind, text and title of the dialog it must bring up,
  // and how many beeps that attempt adds.
  struct Case {
    std::string typed;
    std::string kind;
    std::string text;
    std::string title;
    int beeps;
  };
  const Case cases[] = {
      {(seasons / "AFile").string(), "message", (seasons / "AFile").string() + " already exists!",
       "Folder already exists!", 1},
      {(seasons / "Old").string(), "yesno", "Directory already exists, overwrite?",
       "Directory already exists, overwrite?", 0},
  };
  for (const Case& c : cases) {
    // The counter runs on across the cases, so each case is measured by its increase: the file
    // adds 1, the existing folder 0.
    const int before = dialogs_.beeps;
    FromTheMenu("COPYDATABASEMENU", [&](QWidget* window) {
      Target(window)->setText(QString::fromStdString(c.typed));
      window->findChild<QPushButton*>("Command2")->click();
      EXPECT_TRUE(window->isVisible()) << c.typed;
    });
    // Stops the test here if no dialog came up, since back() on an empty list is undefined.
    ASSERT_FALSE(dialogs_.shown.empty());
    EXPECT_EQ(dialogs_.shown.back().kind, c.kind) << c.typed;
    EXPECT_EQ(dialogs_.shown.back().text, c.text);
    EXPECT_EQ(dialogs_.shown.back().title, c.title);
    EXPECT_EQ(dialogs_.shown.back().icon, platform::DialogIcon::Critical) << c.typed;
    EXPECT_EQ(dialogs_.beeps - before, c.beeps) << c.typed;
  }
  // Neither refusal may switch the active league; the separator is added so that both paths
  // compare in the same form.
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), league_);
  EXPECT_EQ(test::ReadRaw(seasons / "Old" / "keep.txt"), "kept");
}

}  // namespace
}  // namespace zephra::exchange
