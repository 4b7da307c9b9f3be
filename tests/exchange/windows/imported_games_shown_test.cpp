/*
 * Plays the same import twice, once offline and once with a hosted session, chosen by the bool
 * test parameter. SetUp plays and exports games from one copy of the demo league, then opens a
 * second copy and puts the exported file in its folder. The test captures the main window before
 * the import, after it and after a simulated restart, and the restarted screen is the reference
 * the imported one must match. Program state is global, so each league is opened only after a
 * reset and the export count is kept in the fixture.
 */
#include <QAction>
#include <QApplication>
#include <QPushButton>
#include <QTableView>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "exchange/files/exchange_files_state.h"
#include "exchange/files/export/export_marks.h"
#include "exchange/files/export/game_export.h"
#include "narration/startup_tables.h"
#include "platform/qt/qt_modal.h"
#include "shell/main_window.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/internet/hosted_session.h"
#include "support/windows/opening_screen_shown.h"
#include "support/windows/program_restart.h"
#include "support/windows/window_shot.h"

// Games another member played, imported through the Import menu into the
// league the opening screen shows, with no internet session and with one
// hosted and no game begun: the screen and the leader board show them at
// once, as the program shows them when started again.
namespace zephra::exchange {
namespace {

namespace fs = std::filesystem;

constexpr int kDays = 3;

class ImportedGamesShownTest : public test::DataTreeTest, public ::testing::WithParamInterface<bool> {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    // A member's copy of the demo league plays its first days and exports them.
    OpenLeague(folder_.Path() / "member");
    ASSERT_GT(test::MarkFirstScheduledDays(kDays), 0);
    test::PlayMarkedGames(226);
    // Marks are cleared first so that the export holds exactly the games numbered 1 through
    // GameScoreCount.
    files::ClearExportMarks();
    for (int game = 1; game <= store::League().GameScoreCount; ++game) files::SetExportMark(game, files::kChosen);
    // Saved now because OpenLeague below resets the program state, after which League() describes
    // the fresh copy instead.
    exported_ = store::League().GameScoreCount;
    const fs::path outbox = folder_.Path() / "outbox";
    fs::create_directories(outbox);
    ASSERT_EQ(files::ExportGames(LeagueFolder(), talk_, outbox, "From Sam").Written, exported_);

    // This member's fresh copy, with the file in its league folder.
    OpenLeague(drive_);
    // The copy comes after OpenLeague because LeagueFolder() must already name this member's
    // league, not the exporting one.
    fs::copy_file(outbox / "From Sam.BBX", LeagueFolder() / "From Sam.BBX");
  }

  // Resets store, shell and exchange state before loading anything, so nothing of the league
  // opened earlier carries over. SetUp calls it twice with different drives.
  static void OpenLeague(const fs::path& drive) {
    test::ResetProgramState();
    shell::ResetShellState();
    files::ResetExchangeFileState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive);
    store::DataTree().RecentLeagues[1] = store::WithTrailingSeparator(store::Folders().LeagueFolder).string();
    store::SaveRecentLeagues();
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
  }

  int exported_ = 0;
};

TEST_P(ImportedGamesShownTest, TheOpeningScreenAndLeaderBoardShowImportedGamesAtOnce) {
  shell::BBMAIN main;
  main.SetProgramEnd([] {});
  main.resize(1024, 740);
  main.show();
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QApplication::processEvents();
  // Kept to prove later that the import changed something; without it two equally stale screens
  // would compare as alike.
  const test::OpeningScreenShown before = test::OpeningScreenOf(main);
  ASSERT_FALSE(before.Standings.empty());
  test::HostedSession session;
  if (GetParam()) {
    ASSERT_TRUE(session.Accept(main));
  }

  // Emptied so that the last box read after the import cannot be one left from startup or hosting.
  dialogs_.shown.clear();
  // The handler is set before the menu action is triggered, since a modal window holds up the
  // triggering call until it is dismissed. A failed ASSERT in here leaves only the lambda, not the
  // test.
  platform::ActOnNextModal([&](QWidget* window) {
    ASSERT_EQ(window->objectName(), "BBIMPORTGAMES");
    auto* view = window->findChild<QTableView*>("ImportGrid");
    ASSERT_EQ(view->model()->rowCount(), 1);
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {},
                      view->visualRect(view->model()->index(0, 0)).center());
    window->findChild<QPushButton*>("Command2")->click();
  });
  main.findChild<QAction*>("ImportMenu(1)")->trigger();
  // An empty handler replaces the one above, whose captures and expectations belong to the import
  // window alone.
  platform::ActOnNextModal({});
  ASSERT_FALSE(dialogs_.shown.empty());
  // Built from the saved count: with 12 games exported the text ends in "12 games imported, 0 not
  // imported."
  ASSERT_EQ(dialogs_.shown.back().text,
            "Import Complete!\r" + std::to_string(exported_) + " games imported, 0 not imported.");
  main.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&main));
  QApplication::processEvents();
  // Screen and leaders are both read before the restart, as the same window is refreshed
  // afterwards and would no longer show the import's own result.
  const test::OpeningScreenShown imported = test::OpeningScreenOf(main);
  test::SaveWindowShots(main, GetParam() ? "after-import-hosting" : "after-import");
  const std::vector<std::string> leaders = test::ReplayBattingLeaders(main);

  test::StartProgramAgain();
  shell::ActivateBBMAIN();
  QApplication::processEvents();
  const test::OpeningScreenShown restarted = test::OpeningScreenOf(main);
  ASSERT_NE(restarted.Standings, before.Standings) << "the games moved the standings";
  ASSERT_GT(restarted.Games.size(), 1u);

  test::ExpectShownAlike(imported, restarted);
  test::ExpectSameFilledLeaders(leaders, main);
}

// Bool() yields false and then true, giving the cases the suffixes Offline and HostingACall.
INSTANTIATE_TEST_SUITE_P(Sessions, ImportedGamesShownTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                           return std::string(info.param ? "HostingACall" : "Offline");
                         });

}  // namespace
}  // namespace zephra::exchange
