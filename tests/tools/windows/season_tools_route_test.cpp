#include <QApplication>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>

#include "narration/startup_tables.h"
#include "platform/files/folders.h"
#include "platform/qt/qt_modal.h"
#include "shell/state.h"
#include "shell/windows/main_window.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/shipped_files.h"
#include "support/data_tree_test.h"
#include "support/demo_league.h"
#include "support/source_folders.h"
#include "tools/data/kit/input_folders.h"

// The season tools reached as the developer reaches them: Alt-D on the main
// window, then the tool's button on the tools form.
namespace zephra::tools {
namespace {

namespace fs = std::filesystem;

class SeasonToolsRouteTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    shell::ResetShellState();
    narration::LoadNameTables();
    test::OpenShippedDemoLeague(drive_);
    store::InstallShippedPictures(test::ShippedDataFolder() / "pictures");
    store::DataTree().RecentLeagues[1] = store::Folders().LeagueFolder.string();
    store::SaveRecentLeagues();
    fs::create_directories(platform::DeveloperRoot());
    main_.show();
    main_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&main_));
  }

  // Alt-D, a click on `button` of the form, and Exit. False when no form showed.
  bool ClickOnForm(const char* button) {
    bool shown = false;
    platform::ActOnNextModal([&](QWidget* form) {
      shown = true;
      auto* command = form->findChild<QPushButton*>(button);
      EXPECT_NE(command, nullptr) << button;
      if (command != nullptr) command->click();
      QApplication::processEvents();
      if (auto* exit = form->findChild<QPushButton*>("ExitCommand")) exit->click();
    });
    QTest::keyClick(&main_, Qt::Key_D, Qt::AltModifier);
    const bool seen = QTest::qWaitFor([&shown] { return shown; }, 5000);
    platform::ActOnNextModal({});
    return seen;
  }

  shell::BBMAIN main_;
};

TEST_F(SeasonToolsRouteTest, TheHistoricalImportAnsweredNoWritesNothing) {
  const fs::path input = data::InputFolder(data::InputSet::HistoricalDatabase);
  fs::create_directories(input);
  fs::copy_file(test::SourceFolder() / "data/sources/baseballdatabank/Teams.csv", input / "teams.csv");
  ASSERT_TRUE(ClickOnForm("ImportHistoricalSeasonsCommand"));
  ASSERT_FALSE(dialogs_.shown.empty());
  EXPECT_EQ(dialogs_.shown[0].kind, "yesno");
  EXPECT_EQ(dialogs_.shown[0].text, "Create Seasons?");
  EXPECT_FALSE(fs::exists(data::ToolSeasonsFolder()));
}

}  // namespace
}  // namespace zephra::tools
