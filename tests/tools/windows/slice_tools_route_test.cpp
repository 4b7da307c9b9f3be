#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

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
#include "support/window_shot.h"
#include "tools/data/history/history_folders.h"
#include "tools/data/kit/input_folders.h"

// The career slice tools reached as the developer reaches them: Alt-D on
// the main window, then the tool's button on the tools form.
namespace zephra::tools {
namespace {

namespace fs = std::filesystem;

class SliceToolsRouteTest : public test::DataTreeTest {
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

  // Alt-D; `act` works on the form, which is left by its Exit button.
  bool AltD(const std::function<void(QWidget& form)>& act) {
    bool shown = false;
    platform::ActOnNextModal([&](QWidget* form) {
      shown = true;
      act(*form);
      if (auto* exit = form->findChild<QPushButton*>("ExitCommand")) exit->click();
    });
    QTest::keyClick(&main_, Qt::Key_D, Qt::AltModifier);
    const bool seen = QTest::qWaitFor([&shown] { return shown; }, 5000);
    platform::ActOnNextModal({});
    return seen;
  }

  static void Click(QWidget& form, const char* name) {
    auto* button = form.findChild<QPushButton*>(name);
    ASSERT_NE(button, nullptr) << name;
    button->click();
    QApplication::processEvents();
  }


  shell::BBMAIN main_;
};

TEST_F(SliceToolsRouteTest, TheSliceButtonsAskFirstAndTheReSortSortsTheSets) {
  const fs::path master = data::SliceSetFolder(2026, "-Master");
  fs::create_directories(master);
  std::ofstream(master / "BBPlayer", std::ios::binary) << std::string(1200, '\0');
  ASSERT_TRUE(AltD([this](QWidget& form) {
    auto* tabs = form.findChild<QTabWidget*>("SSTab1");
    const int shown = tabs->currentIndex();
    tabs->setCurrentIndex(3);
    test::SaveWindowShots(form, "slices");
    tabs->setCurrentIndex(shown);
    dialogs_.yesNoAnswers = {false};
    Click(form, "CreateBBPLAYERSLiceCommand");
    dialogs_.yesNoAnswers = {true};
    Click(form, "HistoryPutPlayersBackInFolderByYearCommand");
    dialogs_.yesNoAnswers = {false};
    Click(form, "CreateStateTeamsCommand");
  }));
  ASSERT_EQ(dialogs_.shown.size(), 4u);
  EXPECT_EQ(dialogs_.shown[0].text, "Create Career Slices?");
  EXPECT_EQ(dialogs_.shown[1].text, "BE SURE TO CHANGE DIM on Data(),Data2(),pData()!");
  EXPECT_EQ(dialogs_.shown[2].text, "DONE!");
  EXPECT_EQ(dialogs_.shown[3].text, "Create STATE teams?");
  EXPECT_EQ(fs::file_size(master / "BBPlayer"), 1200u);
  EXPECT_TRUE(fs::exists(master / "BBPlayer2"));
}

}  // namespace
}  // namespace zephra::tools
