/*
 * Tests packing a league's files into a zip, using the demo league. The fixture puts played games
 * into the score table and matching box score and film files into the league folder; each test
 * then ticks a group, calls BeginLeagueZip and checks the messages collected in talk_. Finished
 * archives are unpacked again, so the names compared are those that really reached the disk. The
 * zip library must be installed before the first zip call and withdrawn before the fixture goes.
 */
#include "exchange/files/league_zip/league_zip.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "platform/libraries/libzip_zip.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_numbers.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "narration/startup_tables.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/files/temp_folder.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

// The folder is not emptied first, so files of an earlier unpacking would be counted too; callers
// give each archive a folder of its own. A set makes the result independent of the directory's
// order.
std::set<std::string> Unpacked(const fs::path& archive, const fs::path& out) {
  fs::create_directories(out);
  platform::LibzipZip().ExtractFlat(archive, out);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(out)) names.insert(entry.path().filename().string());
  return names;
}

class LeagueZipTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    store::CreateDataFolders();
    narration::LoadNameTables();
    platform::InstallZip(&zip_);
    league_ = store::Folders().LeagueFolder;
    // The expected film names are built from these two cities, so they are fixed here instead of
    // taken from the demo league.
    store::Teams(1).City = "Boston";
    store::Teams(41).City = "Chicago";
    // With the league's own games gone, the first Play is game 1, the second game 2, and so on.
    store::League().GameScores.clear();
  }
  void TearDown() override {
    // The installed pointer leads to a member of this fixture, so it must be withdrawn before the
    // fixture is destroyed.
    platform::InstallZip(nullptr);
    DataTreeTest::TearDown();
  }

  // A played game of team 1 at team 41, with its box score and film files.
  void Play(int month, int day, int gameOfDay, const std::string& box) {
    store::GameScoreRecord score;
    score.Game.VisitorTeam = 1;
    score.Game.HomeTeam = 41;
    score.Game.Month = static_cast<std::uint8_t>(month);
    score.Game.Day = static_cast<std::uint8_t>(day);
    score.Game.Year = 2025;
    score.Game.GameOfDay = static_cast<std::uint8_t>(gameOfDay);
    score.Game.BoxFile = box;
    store::League().GameScores.push_back(score);
    // The count is stored apart from the list and has to follow each game added.
    store::League().GameScoreCount = static_cast<int>(store::League().GameScores.size());
    std::ofstream(league_ / (box + ".BOX")) << "box " << box;
    std::ofstream(league_ / PlayedGameFilmName(month, day, "Boston", "Chicago", gameOfDay)) << "film";
  }

  LeagueZipChoice Choice(const std::string& name, ZipGroup group) const {
    LeagueZipChoice choice;
    choice.League = LeagueFolder();
    choice.Folder = folder_.Path();
    choice.NameText = name;
    // The ticks run parallel to the boxes of kZipGroupBoxes, not to the values of ZipGroup, so the
    // group is looked up through the box at the same index.
    for (std::size_t i = 0; i < kZipGroupBoxes.size(); ++i) choice.Groups[i] = kZipGroupBoxes[i].Group == group;
    return choice;
  }

  platform::LibzipZip zip_;
  fs::path league_;
};

TEST_F(LeagueZipTest, TheSecondGameOfADayZipsItsBoxScoreAndItsFilmNamedWithTwo) {
  EXPECT_EQ(PlayedGameFilmName(4, 17, "Boston", "Chicago", 1), "0417 Apr 17 Boston at Chicago.flm");
  Play(4, 17, 1, "BOX0001");
  Play(4, 17, 2, "BOX0002");
  LeagueZipChoice choice = Choice("My League 04-17-2025", ZipGroup::BoxScores);
  // Games are chosen by their number from 1, so 2 means the second Play, BOX0002. Both games share
  // date and teams; only the "-2" in the film name tells them apart.
  choice.Games = {2};
  ASSERT_TRUE(BeginLeagueZip(talk_, choice));
  const fs::path archive = folder_.Path() / "My League 04-17-2025.zip";
  const std::set<std::string> names = Unpacked(archive, folder_.Path() / "out");
  EXPECT_TRUE(names.contains("0417 Apr 17 Boston at Chicago-2.flm"));
  EXPECT_TRUE(names.contains("BOX0002.BOX"));
  EXPECT_FALSE(names.contains("BOX0001.BOX"));
  EXPECT_FALSE(names.contains("0417 Apr 17 Boston at Chicago.flm"));
  EXPECT_EQ(talk_.Said.back().Text,
            "The file 'My League 04-17-2025.zip' has been saved in the folder " + (folder_.Path() / "").string());
}

TEST_F(LeagueZipTest, SixtyGamesOfferTwentyFiveAndFiftyAndFiftyMarksTheMostRecent) {
  // The remainder keeps days within 1 to 28, so dates do not rise with the game number: game 27
  // falls on day 28, game 60 on day 5. Most recent therefore means the highest numbers, not the
  // latest dates.
  for (int g = 1; g <= 60; ++g) Play(5, 1 + g % 28, 1, "BOX" + std::to_string(g));
  EXPECT_EQ(MostRecentChoices(60), (std::vector<std::string>{std::string(99, '-'), "25", "50"}));
  // A choice is offered as soon as the games reach it: exactly 25 games already offer "25".
  EXPECT_EQ(MostRecentChoices(25).back(), "25");
  ZipGameList list = BuildZipGameList();
  ASSERT_EQ(list.Rows.size(), 60u);
  EXPECT_EQ(list.MarkedGames().size(), 60u);
  // A new list starts with each of its games marked, so the marks are cleared before the newest 50
  // are set.
  list.MarkAll(0);
  list.MarkMostRecent(50);
  std::vector<int> expected;
  // Fifty games back from 60 end at 11, and the list gives the newest first.
  for (int g = 60; g >= 11; --g) expected.push_back(g);
  EXPECT_EQ(list.MarkedGames(), expected);
}

TEST_F(LeagueZipTest, TeamLogosAddTheLeagueTeamsLogosOrSayNoneWereFound) {
  const fs::path& logos = store::Folders().LogoFolder;
  fs::create_directories(logos);
  // Logo names from the demo league would otherwise decide what is found.
  for (const int team : store::kTeamNumbers) store::Teams(team).LogoFile = "";
  std::ofstream(league_ / "BBPLAYOFFS") << "brackets";
  ASSERT_TRUE(BeginLeagueZip(talk_, Choice("Logos", ZipGroup::TeamLogos)));
  EXPECT_EQ(Unpacked(folder_.Path() / "Logos.zip", folder_.Path() / "none"),
            (std::set<std::string>{"BBPLAYOFFS", "DRAFTLOG"}));
  EXPECT_EQ(talk_.Said[talk_.Said.size() - 2].Text, "No team logo files were found.");
  store::Teams(1).LogoFile = "Boston.jpg";
  // This name leads to an existing file one level above the logo folder. Its absence from the
  // archive shows that the file was refused, not merely missing.
  store::Teams(41).LogoFile = "../Chicago.jpg";
  std::ofstream(logos / "Boston.jpg") << "logo";
  std::ofstream(logos.parent_path() / "Chicago.jpg") << "outside";
  // Logos.zip is left from the first run, so the second asks before replacing it; this is the
  // scripted yes.
  talk_.Answers = {true};
  ASSERT_TRUE(BeginLeagueZip(talk_, Choice("Logos", ZipGroup::TeamLogos)));
  EXPECT_EQ(Unpacked(folder_.Path() / "Logos.zip", folder_.Path() / "some"),
            (std::set<std::string>{"BBPLAYOFFS", "DRAFTLOG", "Boston.jpg"}));
  EXPECT_EQ(talk_.Said[talk_.Said.size() - 2].Title, "Overwrite");
}

TEST_F(LeagueZipTest, AnArchiveThatCannotBeWrittenIsNamedAndNotCalledSaved) {
  LeagueZipChoice choice = Choice("League", ZipGroup::Rules);
  choice.Folder = folder_.Path() / "no-such-folder";
  EXPECT_FALSE(BeginLeagueZip(talk_, choice));
  EXPECT_EQ(talk_.Said.back().Text,
            "The file 'League.zip' could not be saved in the folder " + (choice.Folder / "").string());
  const struct {
    const char* name;
    bool anyGroup;
    const char* told;
  } refusals[] = {{"  ", true, "You must specify a zip file!"}, {"League", false, "You must select files to include!"}};
  for (const auto& r : refusals) {
    LeagueZipChoice c = Choice(r.name, r.anyGroup ? ZipGroup::Rules : ZipGroup::Players);
    // An empty set of ticks overrides the group that Choice set. The other case has a group but a
    // name of two spaces, which counts as no name.
    if (!r.anyGroup) c.Groups = {};
    EXPECT_FALSE(BeginLeagueZip(talk_, c));
    EXPECT_EQ(talk_.Said.back().Text, r.told);
  }
}

}  // namespace
}  // namespace zephra::exchange::files
