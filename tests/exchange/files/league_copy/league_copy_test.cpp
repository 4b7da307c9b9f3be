/*
 * Copies the open demo league to other folders with CopyCurrentDatabase and checks what arrives,
 * what is said and which league is active afterwards. The fixture remembers the league's folder
 * and its file names, so that tests can show that the source was left alone. A plain copy is
 * compared byte by byte, while a playoff copy is checked for what it leaves out or resets. The
 * remaining tests cover targets that are refused, need a yes first or fail midway; whether the
 * typed target ends in a separator decides some of these.
 */
#include "exchange/files/league_copy/league_copy.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "store/league/league_tables.h"
#include "store/league/season_files.h"
#include "store/league/schedule/playoffs.h"
#include "store/league/teams/league_team_loader.h"
#include "store/league/teams/league_teams.h"
#include "store/records/league/playoffs_record.h"
#include "store/setup/data_folders.h"
#include "store/setup/data_tree_state.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/league/teams/team_numbers.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "teams/state.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

// Lists regular files by bare name and passes over subfolders, so that the contents of two folders
// can be compared directly.
std::set<std::string> FileNames(const fs::path& folder) {
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(folder)) {
    if (entry.is_regular_file()) names.insert(entry.path().filename().string());
  }
  return names;
}

class CopyCurrentDatabaseTest : public test::DataTreeTest {
 protected:
  // The league must be open before its folder can be read, and the names are taken before a test
  // changes anything.
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeagueAsLastUsed(drive_);
    league_ = store::WithTrailingSeparator(store::Folders().LeagueFolder);
    before_ = FileNames(league_);
  }

  // A separator at the end of the name survives the join, so "Old/" and "Old" give the two ways of
  // typing a target.
  std::string Seasons(const std::string& name) const { return (DataRoot() / "Seasons" / name).string(); }

  fs::path league_;
  // The file names the league folder should still have at the end; a test that adds files there
  // has to read them again.
  std::set<std::string> before_;
};

// With or without a separator at its end, the league folder gives the same proposal, which itself
// ends in one.
TEST_F(CopyCurrentDatabaseTest, TheProposedFolderIsTheLeagueFolderWithBackup) {
  EXPECT_EQ(ProposedCopyFolder("/d/Seasons/BB1927/"), "/d/Seasons/BB1927Backup/");
  EXPECT_EQ(ProposedCopyFolder("/d/Seasons/BB1927"), "/d/Seasons/BB1927Backup/");
}

TEST_F(CopyCurrentDatabaseTest, APlainCopyHoldsEveryFileAndBecomesTheActiveLeague) {
  const std::string target = ProposedCopyFolder(league_);
  const CopyOutcome outcome = CopyCurrentDatabase(LeagueFolder(), talk_, target, kPlainCopyMode);
  EXPECT_TRUE(outcome.Made);
  EXPECT_EQ(outcome.Target, target);
  EXPECT_EQ(FileNames(target), before_);
  for (const std::string& name : before_) EXPECT_EQ(test::ReadRaw(fs::path(target) / name), test::ReadRaw(league_ / name)) << name;
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder).string(), target);
  // The copy moves to the front of the recent leagues and pushes the source to second place.
  EXPECT_EQ(store::DataTree().RecentLeagues[1], target);
  EXPECT_EQ(store::DataTree().RecentLeagues[2], league_.string());
  EXPECT_EQ(FileNames(league_), before_);
}

TEST_F(CopyCurrentDatabaseTest, ATargetTypedWithItsSeparatorThatHoldsFilesIsRefused) {
  const std::string target = Seasons("Old/");
  test::WriteRaw(fs::path(target) / "keep.txt", "kept");
  EXPECT_FALSE(CopyCurrentDatabase(LeagueFolder(), talk_, target, kPlainCopyMode).Made);
  ASSERT_FALSE(talk_.Said.empty());
  EXPECT_EQ(talk_.Said.back().Text, target + " already exists!");
  EXPECT_EQ(talk_.Said.back().Title, "Folder already exists!");
  EXPECT_EQ(FileNames(target), std::set<std::string>{"keep.txt"});
}

TEST_F(CopyCurrentDatabaseTest, ATargetTypedWithoutItsSeparatorAsksToOverwrite) {
  const std::string typed = Seasons("Old");
  test::WriteRaw(fs::path(typed) / "keep.txt", "kept");
  test::WriteRaw(fs::path(typed) / "Teamdata", "stale");

  // No answer has been set up yet, so the question counts as declined and the stale file stays.
  // The returned target has its separator added even so.
  const CopyOutcome refused = CopyCurrentDatabase(LeagueFolder(), talk_, typed, kPlainCopyMode);
  EXPECT_FALSE(refused.Made);
  EXPECT_EQ(refused.Target, typed + "/");
  EXPECT_EQ(talk_.Said.back().Text, "Directory already exists, overwrite?");
  EXPECT_EQ(test::ReadRaw(fs::path(typed) / "Teamdata"), "stale");

  // With a yes, files of the same name are replaced, and a file that the league doesn't have, such
  // as keep.txt, is left in place.
  talk_.Answers = {true};
  EXPECT_TRUE(CopyCurrentDatabase(LeagueFolder(), talk_, typed, kPlainCopyMode).Made);
  EXPECT_EQ(test::ReadRaw(fs::path(typed) / "Teamdata"), test::ReadRaw(league_ / "Teamdata"));
  EXPECT_EQ(test::ReadRaw(fs::path(typed) / "keep.txt"), "kept");
}

TEST_F(CopyCurrentDatabaseTest, ATargetNamingAFileAndALeagueWithNoFilesBeep) {
  const fs::path empty = DataRoot() / "Seasons" / "Empty";
  fs::create_directories(empty);
  test::WriteRaw(fs::path(Seasons("Old")) / "keep.txt", "kept");
  test::WriteRaw(Seasons("AFile"), "x");
  struct Case {
    fs::path league;
    std::string target;
    std::string said;
    int beeps;
  };
  // The same existing folder "Old" is refused with a beep when typed with its separator, but
  // without it leads to the question and no beep.
  const Case cases[] = {
      {league_, Seasons("Old/"), Seasons("Old/") + " already exists!", 1},
      {league_, Seasons("AFile"), Seasons("AFile") + " already exists!", 1},
      {empty, Seasons("New"), "There are no files to install!", 1},
      {league_, Seasons("Old"), "Directory already exists, overwrite?", 0},
      {league_, (league_ / "Inner/").string(), "Choose a folder outside the league's folder!", 0},
  };
  for (const Case& c : cases) {
    // The beep counter runs on through the cases, so each one is measured by its difference.
    const int before = dialogs_.beeps;
    EXPECT_FALSE(CopyCurrentDatabase(c.league, talk_, c.target, kPlainCopyMode).Made) << c.target;
    EXPECT_EQ(talk_.Last(), c.said) << c.target;
    EXPECT_EQ(dialogs_.beeps - before, c.beeps) << c.target;
  }
  // A league with no files is refused before its target folder is created.
  EXPECT_FALSE(fs::exists(Seasons("New")));
}

TEST_F(CopyCurrentDatabaseTest, ATargetInsideTheLeagueFolderIsRefused) {
  for (const std::string& target : {league_.string(), (league_ / "Inner/").string()}) {
    EXPECT_FALSE(CopyCurrentDatabase(LeagueFolder(), talk_, target, kPlainCopyMode).Made) << target;
  }
  EXPECT_FALSE(fs::exists(league_ / "Inner"));
  EXPECT_EQ(FileNames(league_), before_);
}

TEST_F(CopyCurrentDatabaseTest, AFailedCopyIsToldAndNotMadeActive) {
  // The target ends in a separator and exists, but holds a folder and no files, so the copy gets
  // under way and fails at Teamdata instead of being refused at once.
  const fs::path target = Seasons("Broken/");
  fs::create_directories(target / "Teamdata");  // a folder where a file must go
  EXPECT_FALSE(CopyCurrentDatabase(LeagueFolder(), talk_, target.string(), kPlainCopyMode).Made);
  EXPECT_NE(talk_.Said.back().Text.find("Teamdata"), std::string::npos);
  // The active league and the head of the recent list change after a successful copy, so here both
  // still name the source.
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), league_);
  EXPECT_EQ(store::DataTree().RecentLeagues[1], league_.string());
}

TEST_F(CopyCurrentDatabaseTest, APlayoffCopyKeepsTheBracketAndItsClubsAlone) {
  store::PlayoffsRecord& bracket = store::League().Playoffs[1];
  // Teams 1 and 2 are the one pair entered here, and so the clubs expected to remain in the copied
  // league.
  bracket.SeriesTeamA[0] = 1;
  bracket.SeriesTeamB[0] = 2;
  bracket.SeriesWinsA[0] = 3;
  store::League().CurrentBracket = 1;
  // Writes the bracket to disk, because the copy is later compared with the bytes of this file.
  store::SavePlayoffs();
  test::WriteRaw(league_ / "BOX7.BOX", "a box");
  test::WriteRaw(league_ / "Game12.box", "a box");
  test::WriteRaw(league_ / store::kWinLossFile, std::string(72, '\x01'));
  // Read again because the box files and the win-loss file were just added to the source.
  before_ = FileNames(league_);
  const std::string playoffs = test::ReadRaw(league_ / store::kPlayoffsFile);

  const std::string target = Seasons("Playoffs/");
  ASSERT_TRUE(CopyCurrentDatabase(LeagueFolder(), talk_, target, kPlayoffCopyMode).Made);

  EXPECT_FALSE(fs::exists(fs::path(target) / "BOX7.BOX"));
  EXPECT_FALSE(fs::exists(fs::path(target) / "Game12.box"));
  EXPECT_EQ(test::ReadRaw(fs::path(target) / store::kPlayoffsFile), playoffs);
  EXPECT_EQ(test::ReadRaw(fs::path(target) / store::kWinLossFile), "");  // the replay season starts again
  // The log is emptied in the copy alone; the source keeps its 72 bytes.
  EXPECT_EQ(test::ReadRaw(league_ / store::kWinLossFile).size(), 72u);
  EXPECT_FALSE(teams::LeagueOps().SynchronizeInProgress);
  // Loads the clubs anew, so that the check below doesn't rest on what memory held before the
  // copy.
  store::LoadLeagueTeams();
  // Compares two truth values, so it fails for a club wrongly kept as well as for one wrongly
  // dropped.
  for (const int t : store::kTeamNumbers) EXPECT_EQ(store::Teams(t).InLeague == 1, t == 1 || t == 2) << t;
  EXPECT_EQ(FileNames(league_), before_);
  EXPECT_EQ(test::ReadRaw(league_ / store::kPlayoffsFile), playoffs);
}

}  // namespace
}  // namespace zephra::exchange::files
