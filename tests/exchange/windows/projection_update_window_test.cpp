/*
 * Writes a one-record projection file for a player of the demo league, then drives the update
 * window from the main window's menu. The window is first asked to update with no file chosen,
 * which it must refuse, and then with the file selected and both of its questions answered. The
 * recorded dialogs and the player's stored record are checked while the handler still runs.
 */
#include <QAction>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/records/record_file.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/windows/window_shot.h"

namespace zephra::exchange {
namespace {

namespace fs = std::filesystem;

class ProjectionUpdateWindowTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
  }
};

TEST_F(ProjectionUpdateWindowTest, UpdatesFromTheChosenFileAndAsksAboutTheDefaults) {
  // A projection of a rostered player, his real at-bats changed.
  const fs::path seasons = store::Folders().DataRoot / store::kSeasonsFolderName;
  // Zero stands for "none found yet". The loop has no break, so this test keeps the first player
  // found; a team whose first roster slot holds 0 is passed over for the next.
  int number = 0;
  for (const int t : store::kTeamNumbers) {
    if (number == 0 && store::Teams(t).InLeague == 1) number = store::Teams(t).Roster[1];
  }
  store::PlayerRecord projected = store::ReadPlayer(number);
  // The two splits add up to the season's total set below: 200 + 355 = 555.
  projected.Batting(1, 1).AB = 200;
  projected.Batting(1, 2).AB = 355;
  projected.SeasonBatting.AB = 555;
  // The player is written as record 1, whatever his own number in the league.
  store::RecordFile(seasons / "2025UPDATE.txt", store::kPlayerRecordLength).Write(1, projected);

  shell::BBMAIN main;
  main.show();
  bool opened = false;
  platform::ActOnNextModal([&](QWidget* window) {
    opened = true;
    EXPECT_EQ(window->objectName(), "BBProjectionUpdate");
    EXPECT_EQ(window->windowTitle(), "Projection Update");
    window->findChild<QPushButton*>("LookInSeasonFolderCommand")->click();
    test::SaveWindowShots(*window);
    // Nothing is selected yet, so this click must end in the refusal checked next.
    window->findChild<QPushButton*>("UpdateCommand")->click();
    EXPECT_EQ(dialogs_.shown.back().text, "Please select a .upd file!");
    auto* files = window->findChild<QListWidget*>("File1");
    const auto found = files->findItems("2025UPDATE.txt", Qt::MatchExactly);
    ASSERT_EQ(found.size(), 1);
    files->setCurrentItem(found[0]);
    // Yes to the update itself, no to resetting the depth charts, in the order the questions are
    // checked below.
    dialogs_.yesNoAnswers = {true, false};
    window->findChild<QPushButton*>("UpdateCommand")->click();
    EXPECT_EQ(dialogs_.shown.back().text, "Update Complete!");
    // Both questions carry the error icon; the second is its own title.
    std::vector<test::RecordingDialogs::Shown> questions;
    // The list also holds the refusal and the completion message, so the questions are picked out
    // by kind.
    for (const auto& shown : dialogs_.shown) {
      if (shown.kind == "yesno") questions.push_back(shown);
    }
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_EQ(questions[0].title, "Please Confirm!");
    EXPECT_EQ(questions[0].icon, platform::DialogIcon::Critical);
    EXPECT_EQ(questions[1].text, "Reset Depth Charts, Bullpens, and Rotations?");
    EXPECT_EQ(questions[1].title, questions[1].text);
    EXPECT_EQ(questions[1].icon, platform::DialogIcon::Critical);
    // Before the main window's activation repairs the early season's lines.
    EXPECT_EQ(store::ReadPlayer(number).Batting(1, 2).AB, 355);
    EXPECT_FALSE(window->isVisible());
  });
  main.findChild<QAction*>("UpdateProjectionDataMenu")->trigger();
  // The expectations above live in the handler; had no window opened, none would have run and the
  // test would pass without this line.
  EXPECT_TRUE(opened);
}

}  // namespace
}  // namespace zephra::exchange
