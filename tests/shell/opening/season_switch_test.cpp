/*
 * Switching between leagues is tested here on real folders, with two full copies of the demo
 * league to move between. A switch touches three things that must agree: the active league folder,
 * the recent list in memory with the newest league at index 1, and the file that list is saved in.
 * Refused folders must leave all of them alone and say why in a dialog. The remaining tests cover
 * the text helpers, clearing the list, and how new and damaged leagues open.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "shell/opening/season_switch.h"
#include "store/files/read_only_folder.h"
#include "store/records/league/league_rules_record.h"
#include "store/records/players/player_record.h"
#include "store/records/record_codec.h"
#include "store/records/teams/team_record.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"

namespace zephra::shell {
namespace {

namespace fs = std::filesystem;

class SeasonSwitchTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    demo_ = store::Folders().LeagueFolder.string();
    // The closing slash matters, because recent entries are compared as plain strings and the same
    // folder without it would count as another league.
    other_ = (DataRoot() / "Seasons" / "Second League").string() + "/";
    fs::create_directories(other_);
    fs::copy(demo_, other_, fs::copy_options::overwrite_existing | fs::copy_options::recursive);
  }
  // Walks the saved part of the list, which is one-based, so index 0 is not looked at.
  static int Count(const std::string& folder) {
    int n = 0;
    for (int i = 1; i <= store::kMaxSavedRecentLeagues; ++i) n += store::DataTree().RecentLeagues[i] == folder;
    return n;
  }
  // Reads the bytes on disk, so a test can tell what was saved from what is merely in memory.
  std::string RecentFile() const {
    std::ifstream in(DataRoot() / store::kRecentLeaguesFile, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  std::string demo_;
  std::string other_;
};

TEST_F(SeasonSwitchTest, AListedLeagueMovesToTheHeadOnce) {
  auto& recent = store::DataTree().RecentLeagues;
  recent[1] = demo_;
  recent[2] = other_;
  store::SaveRecentLeagues();
  ASSERT_TRUE(ChooseLeague(other_));
  EXPECT_EQ(recent[1], other_);
  EXPECT_EQ(recent[2], demo_);
  EXPECT_EQ(store::Folders().LeagueFolder.string(), other_);
  const std::string file = RecentFile();
  // The first and the last occurrence coincide when the name is not repeated; the count after
  // reading the list back then asks for exactly one entry.
  EXPECT_EQ(file.find("Second League"), file.rfind("Second League")) << "the file holds it once";
  store::ReadRecentLeagues();
  EXPECT_EQ(Count(other_), 1);
  EXPECT_EQ(recent[2], demo_);
}

TEST_F(SeasonSwitchTest, AFullListDropsItsLastEntryForANewLeague) {
  auto& recent = store::DataTree().RecentLeagues;
  // Fills every saved slot, so a new league has to push one out. These folders are never created,
  // since only their place in the list counts.
  for (int i = 1; i <= store::kMaxSavedRecentLeagues; ++i) {
    recent[i] = (DataRoot() / "Seasons" / ("League number " + std::to_string(i))).string() + "/";
  }
  // Copied before the call, because opening the new league shifts the entries and overwrites this
  // slot. Each entry moves down one, so the last slot ends up with number 49, the one before it.
  const std::string last = recent[store::kMaxSavedRecentLeagues];
  ASSERT_TRUE(OpenNewLeague(other_));
  EXPECT_EQ(recent[1], other_);
  EXPECT_EQ(Count(last), 0);
  EXPECT_EQ(recent[store::kMaxSavedRecentLeagues],
            (DataRoot() / "Seasons" / "League number 49").string() + "/");
}

TEST_F(SeasonSwitchTest, ShortEntriesAreNotListedAndAMissingFolderIsRefused) {
  auto& recent = store::DataTree().RecentLeagues;
  recent[1] = demo_;
  // Three characters, a bare drive root: it stays in the list but is left out of the chooser, and
  // the entry after it still appears.
  recent[2] = "C:/";
  recent[3] = other_;
  const std::vector<std::string> entries = ChooserEntries();
  EXPECT_EQ(entries, (std::vector<std::string>{demo_, other_}));
  const std::string missing = (DataRoot() / "Seasons" / "Gone Away").string() + "/";
  EXPECT_FALSE(ChooseLeague(missing));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, missing + " is not available!");
  EXPECT_EQ(recent[1], demo_);
}

// A folder the user chooses that holds no league is refused, and a league
// cannot be made in the Seasons folder itself: neither writes a thing.
TEST_F(SeasonSwitchTest, NeitherAChosenFolderOfNoLeagueNorTheSeasonsFolderOpens) {
  auto& recent = store::DataTree().RecentLeagues;
  recent[1] = demo_;
  store::SaveRecentLeagues();
  const std::string blank = (DataRoot() / "Seasons" / "Blank League").string() + "/";
  // The folder exists but is empty, so it is refused for what it lacks, although the message is
  // the same as for a missing folder.
  fs::create_directories(blank);
  EXPECT_FALSE(ChooseLeague(blank));
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, blank + " is not available!");
  EXPECT_EQ(recent[1], demo_);
  const std::string seasons = (DataRoot() / "Seasons").string() + "/";
  EXPECT_FALSE(OpenNewLeague(seasons));
  ASSERT_EQ(dialogs_.shown.size(), 2u);
  EXPECT_EQ(dialogs_.shown[1].text, "A league cannot be made in " + seasons + ".");
  EXPECT_EQ(recent[1], demo_);
  EXPECT_EQ(store::Folders().LeagueFolder.string(), demo_);
  // Still the single quoted line saved above, so neither refusal rewrote the file.
  EXPECT_EQ(RecentFile(), "\"" + demo_ + "\"\n");
  EXPECT_FALSE(fs::exists(DataRoot() / "Seasons" / "Blank League" / "Teamdata")) << "nothing is written into it";
}

TEST_F(SeasonSwitchTest, TheSeasonsFolderItselfIsNoSeason) {
  // Either kind of slash, a closing separator and the case of the letters make no difference. A
  // league below the folder does not count, nor does the bare word with no path before it.
  const struct {
    const char* folder;
    bool seasons;
  } cases[] = {{"/data/oqsports-data/baseball/Seasons", true}, {"/data/oqsports-data/baseball/seasons/", true},
               {"C:\\oqsports-data\\baseball\\SEASONS\\", true}, {"/data/Seasons/Demo League/", false},
               {"Seasons", false}};
  for (const auto& c : cases) EXPECT_EQ(IsSeasonsFolder(c.folder), c.seasons) << c.folder;
}

// The text is the first three characters, three dots and the last folder name: "/root/Seasons/Demo
// League/" gives "/ro", "..." and "Demo League". When the last separator lies within those three
// characters, as in "C\xyz", only the three characters remain.
TEST_F(SeasonSwitchTest, TheRecentBoxShortensFoldersToTheirOwnName) {
  EXPECT_EQ(RecentListText("C:\\oqsports-data\\baseball\\Seasons\\Season 1927\\"), "C:\\...Season 1927");
  EXPECT_EQ(RecentListText("/root/Seasons/Demo League/"), "/ro...Demo League");
  EXPECT_EQ(RecentListText("C:\\x"), "C:\\...x");
  EXPECT_EQ(RecentListText("C\\xyz"), "C\\x") << "a separator before the third character";
}

TEST_F(SeasonSwitchTest, ClearingTheListKeepsTheActiveLeague) {
  auto& recent = store::DataTree().RecentLeagues;
  recent[1] = demo_;
  recent[2] = other_;
  store::SaveRecentLeagues();
  ClearRecentSeasons();  // answered No
  EXPECT_EQ(recent[2], other_);
  // The first call found no answer waiting and counted as No; this queued Yes lets the second one
  // clear the list.
  dialogs_.yesNoAnswers.push_back(true);
  ClearRecentSeasons();
  EXPECT_EQ(recent[1], demo_);
  EXPECT_TRUE(recent[2].empty());
  EXPECT_EQ(store::Folders().LeagueFolder.string(), demo_);
  EXPECT_EQ(dialogs_.shown.back().text, "List Cleared!");
  // Read back from disk to show that the saved list kept the active league too.
  store::ReadRecentLeagues();
  EXPECT_EQ(recent[1], demo_);
}

// A league made in an empty folder opens whole and writable, then and
// whenever it is chosen again; a league that lost its rules is still told
// damaged and kept read-only when it is chosen.
TEST_F(SeasonSwitchTest, ALeagueMadeInAnEmptyFolderOpensWholeAndALostRulesFileIsTold) {
  const struct {
    const char* name;
    bool made;  // made new here, else a copy of the demo without its rules, chosen
    bool damaged;
  } cases[] = {{"Made Blank", true, false}, {"Rules Lost", false, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string folder = (DataRoot() / "Seasons" / c.name).string() + "/";
    if (!c.made) {
      fs::copy(demo_, folder, fs::copy_options::recursive);
      fs::remove(fs::path(folder) / store::kRulesFile);
    }
    dialogs_.shown.clear();
    ASSERT_TRUE(c.made ? OpenNewLeague(folder) : ChooseLeague(folder));
    // Going to the demo league and back makes the folder open a second time, from what is on disk
    // and not from what the first opening left in memory.
    ASSERT_TRUE(ChooseLeague(demo_));
    ASSERT_TRUE(ChooseLeague(folder));
    // Gathers the messages of all three openings, so a warning from any of them is found, and the
    // league made new must have caused none.
    std::string told;
    for (const auto& shown : dialogs_.shown) told += shown.text + "\n";
    EXPECT_EQ(told.find("is damaged: BBRULES is missing") != std::string::npos, c.damaged) << told;
    EXPECT_EQ(store::KeptReadOnly(folder), c.damaged);
    if (c.damaged) continue;
    EXPECT_EQ(told, "");
    EXPECT_TRUE(fs::exists(fs::path(folder) / store::kTeamFile));
    EXPECT_TRUE(fs::exists(fs::path(folder) / store::kPlayerFile));
    const fs::path rules = fs::path(folder) / store::kRulesFile;
    ASSERT_TRUE(fs::exists(rules));
    // A rules file shorter than one packed record would be incomplete.
    EXPECT_GE(fs::file_size(rules), store::PackedSize<store::LeagueRulesRecord>());
  }
}

}  // namespace
}  // namespace zephra::shell
