/*
 * Checks installing a zipped season as the active league, from cleaning the typed folder name to
 * what is left on disk. The fixture zips the demo league's own files into a package, and the tests
 * pass it, or a bad one, to InstallSeason with a target name. The talk_ object stands in for the
 * user: Answers holds the replies queued for questions, and Said keeps the messages to check.
 * Results are judged by the files under Seasons and by the active league folder.
 */
#include "exchange/files/season_install/season_install.h"

#include <gtest/gtest.h>

#include <deque>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "exchange/files/staging/staging_folders.h"
#include "platform/libraries/libzip_zip.h"
#include "store/league/league_players.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/recent_leagues.h"
#include "store/setup/setup_file.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/files/zip_writer.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

TEST(SeasonFolderNameTest, LeadingMarksDatesAndCopyNumbersAreCleanedAway) {
  const struct {
    const char* typed;
    // Covers both the date and the copy number, while leading marks go either way: with false, "#=
    // BB2025 01-31-2025" loses only its marks and "BB2025 (3)" stays whole. "BB (1)" keeps its
    // number even with true.
    bool removeDate;
    const char* kept;
  } cases[] = {
      {"BB2025-01-31-2025", true, "BB2025-"},  // the install drops the last "-"
      {"BB2025 01-31-2025 (2)", true, "BB2025"},
      {"--BB1990", true, "BB1990"},
      {"BB1999", true, "BB1999"},
      {"BB (1)", true, "BB (1)"},
      {"BB2025 (1)", true, "BB2025"},
      {"#= BB2025 01-31-2025", false, "BB2025 01-31-2025"},
      {"BB2025 (3)", false, "BB2025 (3)"},
      {"Demo ", true, "Demo "},  // typed on: only leading marks go
      {" Demo Copy", true, "Demo Copy"},
      {"Demo Copy (2)", true, "Demo Copy"},
  };
  for (const auto& c : cases) EXPECT_EQ(CleanSeasonFolderName(c.typed, c.removeDate), c.kept) << c.typed;
  // Only the extension goes here; the copy number is left for CleanSeasonFolderName.
  EXPECT_EQ(ProposedSeasonFolder("BB2025 (1).zip"), "BB2025 (1)");
  EXPECT_TRUE(ListsAsSeasonPackage("bb2025.zip", false));
  EXPECT_FALSE(ListsAsSeasonPackage("Season2025.zip", false));
  EXPECT_TRUE(ListsAsSeasonPackage("Season2025.zip", true));
}

class SeasonInstallTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    platform::InstallZip(&zip_);
    // The package holds the demo league's record files.
    std::vector<fs::path> files;
    // The iterator does not descend, so files in subfolders of the league are not packed.
    for (const auto& entry : fs::directory_iterator(store::Folders().LeagueFolder)) {
      if (entry.is_regular_file()) files.push_back(entry.path());
    }
    package_ = folder_.Path() / "BB2025-01-31-2025.zip";
    // A failure here leaves SetUp at once, and GoogleTest then skips the test body, so no test
    // runs without its package.
    ASSERT_TRUE(zip_.ZipFiles(package_, files));
    // The program's start-up state: the data tree, the setup and the recent leagues read.
    store::CreateDataFolders();
    store::LoadSetupFile();
    store::LoadRecentLeagues();
  }
  void TearDown() override {
    // InstallZip was handed the address of a fixture member, so it is withdrawn before zip_ is
    // destroyed; otherwise the pointer would outlive the object.
    platform::InstallZip(nullptr);
    DataTreeTest::TearDown();
  }
  fs::path Seasons() const { return DataRoot() / "Seasons"; }

  platform::LibzipZip zip_;
  fs::path package_;
};

TEST_F(SeasonInstallTest, APackageInstallsIntoItsCleanedFolderAsTheActiveLeagueWithPhotoNames) {
  // The cleaned name is still "BB2025-"; InstallSeason drops the final dash, hence the folder
  // BB2025 below and in the message.
  ASSERT_TRUE(InstallSeason(talk_, package_, CleanSeasonFolderName("BB2025-01-31-2025", true)));
  const fs::path target = Seasons() / "BB2025";
  EXPECT_TRUE(fs::is_regular_file(target / "Teamdata"));
  // Both paths get a closing separator, so a difference in that alone does not fail the
  // comparison.
  EXPECT_EQ(store::WithTrailingSeparator(store::Folders().LeagueFolder), store::WithTrailingSeparator(target));
  EXPECT_EQ(talk_.Said.back().Text, "Season Installed!\n\nBB2025");
  store::ReadLeaguePlayers();
  store::PlayerRecord& first = store::PlayerTables().LeaguePlayers(1);
  EXPECT_EQ(first.PhotoFile.Str(), first.FirstName.Str() + "_" + first.LastName.Str() + ".jpg");
}

TEST_F(SeasonInstallTest, OverAnExistingLeagueItAsksEmptiesTheScoresAndKeepsOtherFiles) {
  const fs::path target = Seasons() / "BB2025";
  fs::create_directories(target);
  // The temporary streams close at the end of each statement, so both files are complete on disk
  // before the install starts.
  std::ofstream(target / "BBSCORES") << "old played games";
  std::ofstream(target / "Notes.txt") << "mine";
  // No answer is queued, and the install ends as on a no: it returns false with the question as
  // its last message and the old scores intact.
  EXPECT_FALSE(InstallSeason(talk_, package_, "BB2025"));
  EXPECT_EQ(talk_.Said.back().Text, "Directory already exists, overwrite?");
  EXPECT_EQ(test::ReadRaw(target / "BBSCORES"), "old played games");
  talk_.Answers = {true};
  ASSERT_TRUE(InstallSeason(talk_, package_, "BB2025"));
  EXPECT_EQ(test::ReadRaw(target / "Notes.txt"), "mine");
  EXPECT_NE(test::ReadRaw(target / "BBSCORES"), "old played games");
}

TEST_F(SeasonInstallTest, APackageWithoutTheLeagueFilesOrNotAZipIsRefusedBeforeTheScoresAreTouched) {
  const fs::path target = Seasons() / "BB2025";
  fs::create_directories(target);
  std::ofstream(target / "BBSCORES") << "old played games";
  // This zip holds Teamdata but no BBPLAYER, so one of the two files alone is not enough.
  test::WriteZip(folder_.Path() / "BBPictures.zip", {{"Teamdata", "teams"}, {"photo.jpg", "jpg"}});
  std::ofstream(folder_.Path() / "BB2025.exe") << "MZ not a zip";
  // A yes is queued for each package, so neither call can fail for want of a reply to the
  // overwrite question.
  talk_.Answers = {true, true};
  for (const char* package : {"BBPictures.zip", "BB2025.exe"}) {
    EXPECT_FALSE(InstallSeason(talk_, folder_.Path() / package, "BB2025")) << package;
    EXPECT_EQ(talk_.Said.back().Text, std::string("'") + package +
                                              "' is not a season package: it must be a zip file holding Teamdata "
                                              "and BBPLAYER.");
  }
  EXPECT_EQ(test::ReadRaw(target / "BBSCORES"), "old played games");
  // The package is good here; a folder name of nothing but spaces stops the install.
  EXPECT_FALSE(InstallSeason(talk_, package_, "  "));
  EXPECT_EQ(talk_.Said.back().Text, "You must select a season to install!");
}

// However an install ends, the package's files are in the league or gone:
// the hidden folder they were unpacked into does not stay.
TEST_F(SeasonInstallTest, NoStagingFolderOutlivesAnInstall) {
  const fs::path staging = StagingArea();
  std::ofstream(folder_.Path() / "BB2025.exe") << "MZ not a zip";
  // The order of the cases matters: the first creates BB2025, so the last two meet an existing
  // league and use their queued no and yes.
  const struct {
    const char* name;
    fs::path package;
    std::deque<bool> answers;
    bool installed;
  } cases[] = {
      {"installed", package_, {}, true},
      {"not a package", folder_.Path() / "BB2025.exe", {}, false},
      {"overwriting refused", package_, {false}, false},
      {"overwritten", package_, {true}, true},
  };
  for (const auto& c : cases) {
    talk_.Answers = c.answers;
    EXPECT_EQ(InstallSeason(talk_, c.package, "BB2025"), c.installed) << c.name;
    EXPECT_FALSE(fs::exists(staging)) << c.name;
  }
}

// A league may take any name the installer accepts, those of the folders
// installs unpack into among them: it installs as a new league, asking
// nothing, and what the next start clears of installs leaves it whole.
TEST_F(SeasonInstallTest, ALeagueNamedLikeAStagingFolderInstallsWholeAndStays) {
  for (const char* name : {".zephra-install", ".zephra-install-2", ".zephra-staging", "season"}) {
    // Said is emptied for each name, so that a single message, the closing one, proves nothing was
    // asked.
    talk_.Said.clear();
    ASSERT_TRUE(InstallSeason(talk_, package_, name)) << name;
    ASSERT_EQ(talk_.Said.size(), 1u) << name << ": " << talk_.Said.front().Text;
    EXPECT_EQ(talk_.Said.back().Text, std::string("Season Installed!\n\n") + name);
    const fs::path league = Seasons() / name;
    // Names and contents are taken before the clearing, so the comparison after it catches a
    // changed, lost or added file.
    const std::map<std::string, std::string> installed = test::ReadFolderFiles(league);
    EXPECT_TRUE(installed.contains("Teamdata") && installed.contains("BBPLAYER")) << name;
    ClearLeftStagingFolders();
    EXPECT_EQ(test::ReadFolderFiles(league), installed) << name;
  }
  EXPECT_FALSE(fs::exists(Seasons() / "BBPLAYER")) << "no league file loose in Seasons";
}

}  // namespace
}  // namespace zephra::exchange::files
