/*
 * Runs the saved-game list functions against a league folder on disk and checks what they return
 * and what they leave behind. A test writes files of chosen names and sizes, makes its calls, then
 * looks at the folder, the box file name and the game-in-progress flag. Message boxes go to a
 * recorder that keeps their texts and gives the scripted yes/no answers.
 */
#include "shell/play_menu/resume_list.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/state.h"
#include "postgame/state.h"
#include "store/setup/folders_state.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

class ResumeListTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // A subfolder, so that a test can put a file beside it that "../" reaches from the league
    // folder.
    league_ = folder_.Path() / "league";
    fs::create_directories(league_);
    store::Folders().LeagueFolder = league_;
    // Starts true so that the tests can see it cleared; from false, those checks would pass with
    // no work done.
    game::Game().GameInProgress = true;
  }

  void Write(const fs::path& path, std::size_t bytes) const {
    std::ofstream out(path, std::ios::binary);
    out << std::string(bytes, 'x');
  }

  fs::path league_;
  test::RecordingDialogs dialogs_;
};

TEST_F(ResumeListTest, TheSavesAreTheHalFilesInNameOrder) {
  // The case of the extension does not matter and ".Hal2" still counts, but ".HA2" does not, nor
  // does a name that merely begins with "hal".
  for (const char* name : {"b game.hal", "A game.HAL", "notes.txt", "c game.Hal2", "old.HA2", "halves.dat"}) {
    Write(league_ / name, 10);
  }
  EXPECT_EQ(SavedGameNames(), (std::vector<std::string>{"A game.HAL", "b game.hal", "c game.Hal2"}));
}

// A pick is kept only for a usable save; a refused pick leaves no name and
// no game in progress, and measuring never creates the file.
TEST_F(ResumeListTest, OnlyAUsableSaveIsPicked) {
  // 999 and 1000 bytes sit on either side of the smallest usable size. The file outside is large
  // enough, so only its place can refuse it.
  Write(league_ / "short.hal", 999);
  Write(league_ / "whole.hal", 1000);
  Write(folder_.Path() / "outside.hal", 5000);
  struct Case {
    const char* name;
    bool picked;
  };
  // The good pick comes first: it leaves "whole.hal" as the box file name, which the refusal after
  // it must clear.
  for (const Case& k : {Case{"whole.hal", true}, Case{"short.hal", false}, Case{"missing.hal", false},
                        Case{"../outside.hal", false}}) {
    game::Game().GameInProgress = true;
    dialogs_.shown.clear();
    EXPECT_EQ(PickSavedGame(k.name), k.picked) << k.name;
    EXPECT_EQ(postgame::Box().BoxFileName, k.picked ? k.name : "") << k.name;
    EXPECT_EQ(game::Game().GameInProgress, k.picked) << k.name;
    if (k.picked) continue;
    ASSERT_EQ(dialogs_.shown.size(), 1u) << k.name;
    EXPECT_EQ(dialogs_.shown[0].text, "Game unavailable!");
    EXPECT_EQ(dialogs_.shown[0].title, "Game unavailable!");
  }
  EXPECT_FALSE(fs::exists(league_ / "missing.hal"));
}

TEST_F(ResumeListTest, DeletionsAskFirstAndStayInTheLeagueFolder) {
  for (const char* name : {"one.hal", "two.hal", "three.hal", "four.HA2"}) Write(league_ / name, 2000);
  Write(folder_.Path() / "outside.hal", 10);

  // The answers serve the two calls in turn. The "no" must leave the file there for the second
  // call to delete.
  dialogs_.yesNoAnswers = {false, true};
  EXPECT_FALSE(DeleteSavedGame("one.hal"));
  EXPECT_TRUE(DeleteSavedGame("one.hal"));
  EXPECT_EQ(dialogs_.shown[0].text, "Delete one.hal");
  EXPECT_EQ(dialogs_.shown[0].title, "Delete one.hal");
  EXPECT_FALSE(fs::exists(league_ / "one.hal"));

  dialogs_.yesNoAnswers = {true};
  // The name outside the folder is passed over without failing the call.
  EXPECT_TRUE(DeleteSelectedGames({"two.hal", "../outside.hal"}));
  EXPECT_EQ(dialogs_.shown.back().text, "Delete Selected Saved Games?");
  EXPECT_FALSE(fs::exists(league_ / "two.hal"));
  EXPECT_TRUE(fs::exists(folder_.Path() / "outside.hal"));

  dialogs_.yesNoAnswers = {true};
  EXPECT_TRUE(ClearAllSavedGames());
  EXPECT_EQ(dialogs_.shown.back().text, "Clear All Saved Games?");
  // "four.HA2" has to go too, although the list of saves would not show that extension.
  EXPECT_TRUE(fs::is_empty(league_));
  EXPECT_FALSE(game::Game().GameInProgress);
}

TEST_F(ResumeListTest, LeavingAndOpeningTheList) {
  // Equal sizes leave the name as the only difference: the bare "Previous Play.hal" goes, a longer
  // name ending in it stays.
  Write(league_ / "Previous Play.hal", 20000);
  Write(league_ / "May-1 A at B  Previous Play.hal", 20000);
  RemoveStraySave();
  EXPECT_FALSE(fs::exists(league_ / "Previous Play.hal"));
  EXPECT_TRUE(fs::exists(league_ / "May-1 A at B  Previous Play.hal"));
  postgame::Box().BoxFileName = "May-1 A at B  Previous Play.hal";
  LeaveResumeList();
  EXPECT_TRUE(postgame::Box().BoxFileName.empty());
  EXPECT_FALSE(game::Game().GameInProgress);
}

}  // namespace
}  // namespace zephra::shell
