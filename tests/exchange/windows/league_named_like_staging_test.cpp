/*
 * Installs the same packaged season twice through the main window's install dialog, under two
 * names that begin with a dot, and plays a day in each. What the folder reader returns for each
 * league right after its play is kept in a map. The first main window is then destroyed, a second
 * one is shown, and the program is started again twice, with both leagues compared against the map
 * after each start. The fixture builds the package from the demo league before the test body runs,
 * and the recorded dialogs show whether a start had anything to say.
 */
#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

#include "platform/libraries/libzip_zip.h"
#include "platform/qt/qt_modal.h"
#include "shell/data_root_hold.h"
#include "shell/main_window.h"
#include "shell/startup.h"
#include "shell/windows/main_window.h"
#include "store/league/league_tables.h"
#include "store/league/schedule/schedule.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/fixtures/data_tree_test.h"
#include "support/windows/program_restart.h"
#include "support/windows/window_shot.h"

// Leagues installed through Install > "Season" under the names the
// program's installs once unpacked into, then played: two starts of the
// program later each is whole, its own photo folder with it, and the last
// one installed is the league the program opens, with nothing to say.
namespace zephra::exchange {
namespace {

namespace fs = std::filesystem;

class LeagueNamedLikeStagingTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    platform::InstallZip(&zip_);
    test::StartProgramAgain();
    // The package: the demo league the first start installed.
    std::vector<fs::path> files;
    // Only the files directly in the league's folder go into the package; subfolders are passed
    // over.
    for (const auto& entry : fs::directory_iterator(Seasons() / "Demo League")) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    // A fatal failure here skips the test body, but TearDown still runs.
    ASSERT_TRUE(zip_.ZipFiles(Seasons() / "BB2025.zip", files));
  }
  void TearDown() override {
    shell::ReleaseDataRoot();
    // The platform was handed a pointer to zip_, a member of this fixture, so it is cleared before
    // the fixture is destroyed.
    platform::InstallZip(nullptr);
    DataTreeTest::TearDown();
  }
  fs::path Seasons() const { return DataRoot() / "Seasons"; }

  // Install > "Season": the package clicked, the name typed, "Install".
  void InstallFromTheMenu(shell::BBMAIN& main, const std::string& name) {
    bool opened = false;
    // The handler is set before the menu action is triggered below, as the window it acts on opens
    // during that trigger. An ASSERT inside it leaves only the handler, not the test.
    platform::ActOnNextModal([&](QWidget* window) {
      opened = true;
      ASSERT_EQ(window->objectName(), "BBINSTALLSEASON");
      window->findChild<QPushButton*>("LookInSeasonsCommand")->click();
      auto* packages = window->findChild<QListWidget*>("ZipFileList");
      const auto found = packages->findItems("BB2025.zip", Qt::MatchExactly);
      ASSERT_EQ(found.size(), 1);
      // Item views take mouse events on their viewport, and visualItemRect gives its rectangle in
      // the viewport's coordinates.
      QTest::mouseClick(packages->viewport(), Qt::LeftButton, {}, packages->visualItemRect(found[0]).center());
      auto* folderName = window->findChild<QLineEdit*>("NewFolderText");
      // keyClicks adds to the text already there, so any proposed name has to go first.
      folderName->clear();
      QTest::keyClicks(folderName, QString::fromStdString(name));
      EXPECT_EQ(folderName->text().toStdString(), name);
      test::SaveWindowShots(*window, name);
      // Dialogs from the earlier steps are dropped, so the count of one below covers only what
      // "Install" raises.
      dialogs_.shown.clear();
      window->findChild<QPushButton*>("Command1")->click();
      EXPECT_FALSE(window->isVisible());
      if (window->isVisible()) window->hide();
    });
    main.findChild<QAction*>("SeasonInstall2")->trigger();
    ASSERT_TRUE(opened);
    ASSERT_EQ(dialogs_.shown.size(), 1u) << dialogs_.shown.front().text;
    EXPECT_EQ(dialogs_.shown[0].text, "Season Installed!\n\n" + name);
  }

  // The installed league's first day played as the autoplay plays it.
  static void PlayTheFirstDay() {
    store::LoadSchedule();
    store::League().LeagueRules.AutoplayDisplayChoice = 0;
    store::Setup().ComputerGameMode = 0;
    // Without a marked game nothing would be played, and the later comparison would cover only
    // freshly unpacked files.
    ASSERT_GT(test::MarkFirstScheduledDays(1), 0);
    test::PlayMarkedGames(226);
    ASSERT_GT(store::League().GameScoreCount, 0);
  }

  platform::LibzipZip zip_;
};

TEST_F(LeagueNamedLikeStagingTest, InstalledAndPlayedItStaysWholeOverTwoStarts) {
  // The order matters: the second name is installed last and so is the one expected to be active
  // after each start.
  const std::string names[] = {".zephra-install", ".zephra-install-2"};
  std::map<std::string, std::map<std::string, std::string>> played;
  {
    shell::BBMAIN main;
    main.SetProgramEnd([] {});
    main.show();
    for (const std::string& name : names) {
      ASSERT_NO_FATAL_FAILURE(InstallFromTheMenu(main, name));
      ASSERT_EQ(shell::ActiveLeagueName(), name);
      ASSERT_TRUE(fs::is_regular_file(Seasons() / name / "BBPLAYER")) << name;
      ASSERT_NO_FATAL_FAILURE(PlayTheFirstDay());
      // The photo lies outside the season's folder, so the snapshot below does not cover it and it
      // is read back separately.
      test::WriteRaw(DataRoot() / "PlayerPhotos" / name / "Face.jpg", "the league's own photo");
      // Taken before the next install: the entry for ".zephra-install" predates
      // ".zephra-install-2", so harm done to the first league by the second install would show
      // too.
      played[name] = test::ReadFolderFiles(Seasons() / name);
    }
  }
  shell::BBMAIN main;
  main.SetProgramEnd([] {});
  main.resize(1024, 740);
  main.show();
  for (int start = 1; start <= 2; ++start) {
    dialogs_.shown.clear();
    test::StartProgramAgain();
    EXPECT_TRUE(dialogs_.shown.empty()) << "start " << start << ": " << dialogs_.shown.front().text;
    EXPECT_EQ(shell::ActiveLeagueName(), names[1]) << "start " << start;
    for (const std::string& name : names) {
      // Compared as a plain bool, so a mismatch does not print the contents of both folders.
      EXPECT_TRUE(test::ReadFolderFiles(Seasons() / name) == played[name]) << "start " << start << ": " << name;
      EXPECT_EQ(test::ReadRaw(DataRoot() / "PlayerPhotos" / name / "Face.jpg"), "the league's own photo") << name;
    }
    EXPECT_FALSE(fs::exists(Seasons() / "BBPLAYER")) << "no league file loose in Seasons";
  }
  shell::ActivateBBMAIN();
  // Lets pending paint and activation events run before the shot is taken.
  QApplication::processEvents();
  test::SaveWindowShots(main, "after two starts");
}

}  // namespace
}  // namespace zephra::exchange
