/*
 * Checks how season folders are created and deleted on a real directory tree below a test data
 * root. SetUp makes "Seasons" with one active league in it, League adds further ones, and each
 * call is judged by the dialogs it shows and by what exists on disk afterwards. Both operations
 * must stay within Seasons, whatever name or path they are given.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "teams/league_folders.h"

namespace zephra::teams {
namespace {

namespace fs = std::filesystem;

class LeagueFoldersTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    store::Folders().DataRoot = DataRoot();
    seasons_ = DataRoot() / "Seasons";
    fs::create_directories(seasons_);
    // The active folder is stored with a trailing separator, while the tests mostly pass paths
    // without one, so a comparison has to cope with both forms.
    store::Folders().LeagueFolder = store::WithTrailingSeparator(League("Active League"));
  }

  // A league folder of Seasons holding one file.
  fs::path League(const std::string& name) {
    const fs::path folder = seasons_ / name;
    fs::create_directories(folder);
    // The file makes the folder non-empty, and its survival shows that a refused deletion removed
    // nothing.
    std::ofstream(folder / "Teamdata") << "x";
    return folder;
  }

  std::string LastText() const { return dialogs_.shown.empty() ? "" : dialogs_.shown.back().text; }

  fs::path seasons_;
};

TEST_F(LeagueFoldersTest, ABlankLeagueIsOnePlainNewFolderUnderSeasons) {
  // The trailing blanks are dropped, so the folder is "2026 Replay" and a second request without
  // blanks meets the same folder.
  const std::optional<fs::path> made = MakeBlankLeagueFolder("2026 Replay  ");
  ASSERT_TRUE(made);
  EXPECT_EQ(*made, store::WithTrailingSeparator(seasons_ / "2026 Replay"));
  EXPECT_TRUE(fs::is_directory(seasons_ / "2026 Replay"));
  EXPECT_TRUE(dialogs_.shown.empty());

  EXPECT_FALSE(MakeBlankLeagueFolder("2026 Replay"));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, (seasons_ / "2026 Replay").string() + " already exists!");
  EXPECT_EQ(dialogs_.shown[0].title, "Folder already exists!");

  // Empty and blank names, the two dot names and both kinds of separator are refused. If accepted,
  // "../Escaped" would land beside Seasons and "Two/Levels" would create two folders, which the
  // checks after the loop rule out.
  for (const char* name : {"", "   ", "..", ".", "../Escaped", "Two/Levels", "Back\\Slash"}) {
    dialogs_.shown.clear();
    EXPECT_FALSE(MakeBlankLeagueFolder(name)) << name;
    EXPECT_EQ(LastText(), "Enter one plain folder name, without separators!") << name;
  }
  EXPECT_FALSE(fs::exists(DataRoot() / "Escaped"));
  EXPECT_FALSE(fs::exists(seasons_ / "Two"));
}

TEST_F(LeagueFoldersTest, OnlyAnInactiveLeagueFolderOfSeasonsIsDeleted) {
  const fs::path outside = DataRoot() / "Elsewhere";
  fs::create_directories(outside);
  const fs::path nested = League("Nested");
  fs::create_directories(nested / "Inner");
  struct Case {
    fs::path Selected;
    std::string Message;
  };
  // Paths must be resolved before they are judged. The third one begins with Seasons but leads to
  // Elsewhere, and the sixth reaches the active league by a detour and ends in a separator, which
  // the appended empty part adds. A folder with subfolders is refused as a whole.
  const Case cases[] = {
      {seasons_, "Double-Click A Valid Season Folder!"},
      {outside, "Double-Click A Valid Season Folder!"},
      {seasons_ / "Nested" / ".." / ".." / "Elsewhere", "Double-Click A Valid Season Folder!"},
      {seasons_ / "Missing", "Double-Click A Valid Season Folder!"},
      {seasons_ / "Active League", "You Can't Delete The Active League Folder!"},
      {seasons_ / "Nested" / ".." / "Active League" / "", "You Can't Delete The Active League Folder!"},
      {nested, nested.string() + " holds other folders and is not deleted!"},
  };
  for (const Case& c : cases) {
    dialogs_.shown.clear();
    EXPECT_FALSE(DeleteLeagueFolder(c.Selected)) << c.Selected;
    ASSERT_EQ(dialogs_.shown.size(), 1u) << c.Selected << ": nothing is asked";
    EXPECT_EQ(dialogs_.shown[0].text, c.Message) << c.Selected;
    EXPECT_EQ(dialogs_.shown[0].title, "Invalid Selection!");
  }
  EXPECT_TRUE(fs::exists(outside));
  EXPECT_TRUE(fs::exists(nested / "Teamdata")) << "nothing of a refused folder is deleted";
  EXPECT_TRUE(fs::exists(seasons_ / "Active League" / "Teamdata"));
}

TEST_F(LeagueFoldersTest, DeletingAsksTwiceAndClearsTheFirstTenRecentEntries) {
  const fs::path old = League("Old Season");
  auto& recent = store::DataTree().RecentLeagues;
  recent[1] = store::Folders().LeagueFolder.string();
  recent[6] = store::WithTrailingSeparator(old).string();
  // Entry 12 names the same folder as entry 6 but lies beyond the first ten, so it has to survive
  // the deletion.
  recent[12] = old.string();

  // Yes to the first question and no to the second must leave the folder and the recent list
  // untouched.
  dialogs_.yesNoAnswers = {true, false};
  EXPECT_FALSE(DeleteLeagueFolder(old));
  EXPECT_TRUE(fs::exists(old / "Teamdata"));
  // The entry was stored with a trailing separator and the folder is passed without one, yet the
  // confirmed deletion below must still find and clear it.
  EXPECT_EQ(recent[6], store::WithTrailingSeparator(old).string());

  dialogs_.shown.clear();
  dialogs_.yesNoAnswers = {true, true};
  EXPECT_TRUE(DeleteLeagueFolder(old));
  EXPECT_FALSE(fs::exists(old));
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[0].text, "Delete?\r" + old.string());
  EXPECT_EQ(dialogs_.shown[1].text, "Please Confirm!\rDelete?\r" + old.string());
  EXPECT_EQ(dialogs_.shown[1].title, "Delete Season Folder?");
  EXPECT_EQ(recent[6], "");
  EXPECT_EQ(store::WithTrailingSeparator(recent[12]), store::WithTrailingSeparator(old)) << "only entries 1..10 are cleared";
  EXPECT_TRUE(fs::exists(seasons_ / "Active League"));
}

}  // namespace
}  // namespace zephra::teams
