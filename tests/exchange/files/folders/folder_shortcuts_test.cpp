/*
 * Checks which folder a shortcut or a remembered choice leads to, above all when the Downloads or
 * Seasons folder does not exist. The fixture builds a data root, a league folder and a program
 * folder on disk and points XDG_DOWNLOAD_DIR at a path it leaves uncreated. Tests create that
 * folder when they need it, then compare what the export, zip and package lookups return.
 */
#include "exchange/files/folders/folder_shortcuts.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "store/setup/folders_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

class FolderShortcutsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The environment belongs to the whole process, so the old value is kept here and put back in
    // `TearDown`; otherwise later tests would see this fixture's path.
    if (const char* old = std::getenv("XDG_DOWNLOAD_DIR")) oldDownloads_ = old;
    store::LeagueFolders& folders = store::Folders();
    folders.DataRoot = Make("drive/oqsports-data/baseball");
    // Creating East also creates its parent Seasons, which the fallback to the Seasons folder
    // depends on.
    folders.LeagueFolder = Make("drive/oqsports-data/baseball/Seasons/East");
    folders.ProgramFolder = Make("program");
    downloads_ = folder_.Path() / "Downloads";
    setenv("XDG_DOWNLOAD_DIR", downloads_.c_str(), 1);
  }
  void TearDown() override {
    if (oldDownloads_.empty()) {
      unsetenv("XDG_DOWNLOAD_DIR");
    } else {
      setenv("XDG_DOWNLOAD_DIR", oldDownloads_.c_str(), 1);
    }
    StoreTest::TearDown();
  }

  fs::path Make(const char* relative) {
    const fs::path path = folder_.Path() / relative;
    fs::create_directories(path);
    return path;
  }

  fs::path downloads_;
  std::string oldDownloads_;
};

TEST_F(FolderShortcutsTest, EachShortcutAndRememberedChoiceLeadsToItsFolder) {
  const fs::path seasons = store::Folders().DataRoot / "Seasons";
  const fs::path elsewhere = Make("elsewhere");
  struct Case {
    int choice;
    bool downloadsThere;
    fs::path shortcut;  // where the shortcut of that choice leads
    fs::path opening;   // where the window opens with the choice remembered
    fs::path zipOpening;  // where Zip League Files opens with it remembered
  };
  // Cases without Downloads must come before those with it, because the folder stays once a case
  // has created it. While it is missing, the shortcut and the zip window fall back on Seasons, but
  // the export window opens in the data root.
  const Case cases[] = {
      {kDataRootChoice, false, store::Folders().DataRoot, store::Folders().DataRoot, store::Folders().DataRoot},
      {kLeagueFolderChoice, false, store::Folders().LeagueFolder, store::Folders().LeagueFolder,
       store::Folders().LeagueFolder},
      {kProgramFolderChoice, false, store::Folders().ProgramFolder, store::Folders().ProgramFolder,
       store::Folders().ProgramFolder},
      // No Downloads folder: the fallback before it stays.
      {kDownloadsChoice, false, seasons, store::Folders().DataRoot, seasons},
      {kDownloadsChoice, true, downloads_, downloads_, downloads_},
      {7, true, elsewhere, elsewhere, elsewhere},
  };
  for (const Case& c : cases) {
    if (c.downloadsThere) fs::create_directories(downloads_);
    for (const ExportShortcut& shortcut : kExportShortcuts) {
      // A choice that has no entry in `kExportShortcuts` skips this check and is tested through
      // the two opening folders alone.
      if (shortcut.Choice == c.choice) {
        EXPECT_EQ(FollowShortcut(shortcut.Folders(), elsewhere), c.shortcut);
      }
    }
    EXPECT_EQ(ExportFolderForChoice(c.choice, elsewhere), c.opening) << c.choice;
    EXPECT_EQ(ZipFolderForChoice(c.choice, elsewhere), c.zipOpening) << c.choice;
  }
}

TEST_F(FolderShortcutsTest, ThePackageWindowsDownloadsShortcutFallsBackOnTheSeasonsFolder) {
  const fs::path seasons = store::Folders().DataRoot / "Seasons";
  const fs::path elsewhere = Make("elsewhere");
  const struct {
    ShortcutFolder folder;
    bool downloadsThere;
    fs::path shown;
  } cases[] = {
      {ShortcutFolder::SeasonsFolder, false, seasons},
      {ShortcutFolder::Downloads, false, seasons},
      {ShortcutFolder::LeagueFolder, false, store::Folders().LeagueFolder},
      {ShortcutFolder::Downloads, true, downloads_},
  };
  // The order matters here too: Downloads is asked for once while missing, giving Seasons, and
  // once after it was created.
  for (const auto& c : cases) {
    if (c.downloadsThere) fs::create_directories(downloads_);
    EXPECT_EQ(FollowPackageShortcut(c.folder, elsewhere), c.shown) << static_cast<int>(c.folder);
  }
}

TEST_F(FolderShortcutsTest, AMissingSeasonsFolderLeavesTheFolderShown) {
  const fs::path shown = Make("shown");
  // The new root has no Seasons folder and Downloads was not created, so neither step finds a
  // folder and the one already shown is returned.
  store::Folders().DataRoot = Make("root without seasons");
  const std::array steps{ShortcutFolder::SeasonsFolder, ShortcutFolder::Downloads};
  EXPECT_EQ(FollowShortcut(steps, shown), shown);
}

}  // namespace
}  // namespace zephra::exchange::files
