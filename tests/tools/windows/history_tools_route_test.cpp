#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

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
#include "tools/data/history/history_database.h"
#include "tools/data/kit/input_folders.h"

// The history collection's tools reached as the developer reaches them:
// Alt-D on the main window, then the tool's button on the tools form.
namespace zephra::tools {
namespace {

namespace fs = std::filesystem;

class HistoryToolsRouteTest : public test::DataTreeTest {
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

  static QString Progress(QWidget& form) {
    return form.findChild<QLabel*>("BaseballHistorProgressLabel")->text();
  }

  shell::BBMAIN main_;
};

TEST_F(HistoryToolsRouteTest, TheFolderButtonMakesTheCollectionUnderTheDeveloperRoot) {
  ASSERT_TRUE(AltD([](QWidget& form) {
    Click(form, "MkDirDebutSubFoldersCommand");
    auto* tabs = form.findChild<QTabWidget*>("SSTab1");
    const int shown = tabs->currentIndex();
    tabs->setCurrentIndex(3);
    test::SaveWindowShots(form, "history");
    tabs->setCurrentIndex(shown);  // the form keeps its tab for the next opening
  }));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "DONE!");
  const fs::path seasons = data::ToolSeasonsFolder();
  EXPECT_TRUE(fs::is_directory(seasons / "BBHistory2026-Master"));
  EXPECT_TRUE(fs::is_directory(seasons / "BBHistory2026-Japan"));
  EXPECT_EQ(seasons.parent_path().parent_path().parent_path(), platform::DeveloperRoot());
}

TEST_F(HistoryToolsRouteTest, TheDatabaseButtonShowsItsProgressAndTheCatalogButtonsAskOrTell) {
  const fs::path input = data::InputFolder(data::InputSet::HistoricalDatabase);
  fs::create_directories(input);
  std::ofstream(input / "people.csv") << "h1,h2,h3,h4,h5,h6,h7,h8,h9,h10,h11,h12,h13,h14,h15,h16,h17,h18,h19,h20,"
                                          "h21,h22,h23,h24\n"
                                          "p1,1950,1,1,USA,NY,C,,,,,,,Ann,Able,G,1,1,R,R,d,f,r,b\n"
                                          "p2,1951,1,1,USA,NY,C,,,,,,,Bo,Baker,G,1,1,B,L,d,f,r,b\n";
  for (const char* name : {"batting.csv", "pitching.csv", "fielding.csv"}) std::ofstream(input / name) << "h\n";
  ASSERT_TRUE(AltD([this](QWidget& form) {
    EXPECT_EQ(Progress(form), "Baseball History Progress");
    dialogs_.yesNoAnswers = {true};
    Click(form, "BaseballHistoryCommand1");
    EXPECT_EQ(Progress(form), "Creating -  2 Bo Baker");
    dialogs_.yesNoAnswers = {false};
    Click(form, "CatalogCorrectionsCommand");
    Click(form, "CreateBBPlayerCatalogCommand");
    EXPECT_EQ(Progress(form), "BB2025.zip");
    // The form lives for the whole program; later tests in this process open it fresh.
    form.findChild<QLabel*>("BaseballHistorProgressLabel")->setText("Baseball History Progress");
  }));
  EXPECT_EQ(fs::file_size(data::HistoryDatabaseFile()), 2u * 1200u);
  ASSERT_EQ(dialogs_.shown.size(), 4u);
  EXPECT_EQ(dialogs_.shown[1].text, "Finished!");
  EXPECT_EQ(dialogs_.shown[2].text, "CORRECT CATALOG?");
  const std::string& done = dialogs_.shown[3].text;
  EXPECT_EQ(done.rfind(" 0 Player Records In The Catalog!\nPackages skipped:\nBB1880.zip: missing\n", 0), 0u) << done;
  EXPECT_TRUE(done.ends_with("\nBB1886.zip: missing\n... and 148 more")) << done;
}

}  // namespace
}  // namespace zephra::tools
