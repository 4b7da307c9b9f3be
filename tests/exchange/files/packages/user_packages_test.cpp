/*
 * Tests user packages, zips whose name prefix tells what kind of files they hold. The first test
 * covers the naming rules alone; the others install packages from a temporary folder into the logo
 * folder, or create one from the demo league's teams. Results are read from the disk and from
 * talk_, which records messages and supplies scripted answers. InstallPackages ends with a closing
 * message even after a package failed, so notes about single packages are looked for before it.
 */
#include "exchange/files/packages/user_packages.h"

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <string>

#include "exchange/files/team_mods/team_mods.h"
#include "loading/team_load.h"
#include "platform/libraries/libzip_zip.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/raw_file.h"
#include "support/files/zip_writer.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

TEST(UserPackageNamesTest, StadiumSoundsTakeTheirPositionsAndPrefixesMarkTheKind) {
  // Positions do not follow the numbers: sound 10 stands at 1, before sound 1 at 31.
  const struct {
    int n;
    int position;
  } sounds[] = {{1, 31}, {10, 1}, {100, 10}, {99, 288}};
  for (const auto& s : sounds) EXPECT_EQ(StadiumSoundPosition(s.n), s.position) << s.n;
  // Spaces around the typed part are dropped. An empty part still leaves the dash before the
  // extension, as the next case shows.
  EXPECT_EQ(PackageCaption(0, " Classic "), "Baseball-Logos-Classic.zip");
  EXPECT_EQ(PackageCaption(5, ""), "Baseball-TeamStadiumSounds-.zip");
  // An extension in capitals counts and is kept as typed; ".zip" is added only where there is
  // none.
  EXPECT_EQ(PackageFileName("Baseball-Logos-Classic.ZIP"), "Baseball-Logos-Classic.ZIP");
  EXPECT_EQ(PackageFileName("Baseball-Logos-Classic"), "Baseball-Logos-Classic.zip");
  // The kind is the same index that PackageCaption takes, and -1 means no package. Case is
  // ignored, but the prefix must be whole: "Baseball-Logo.zip" lacks the s and fits no kind.
  const struct {
    const char* name;
    int kind;
  } names[] = {{"baseball-logos-old.zip", 0}, {"Baseball-Logo.zip", -1}, {"BASEBALL-VICTORYSONGS.zip", 4},
               {"Other.zip", -1}};
  for (const auto& n : names) EXPECT_EQ(PackageKindOf(n.name), n.kind) << n.name;
  // A listed name needs a package prefix and ".zip" in any case, though not at its end:
  // "OLD.ZIP.bak" is listed, while a readme without it is not.
  const struct {
    const char* name;
    bool listed;
  } listed[] = {{"Baseball-Logos-Two.zip", true},       {"BASEBALL-LOGOS-OLD.ZIP.bak", true},
                {"Baseball-Logos-Notes.txt", false},    {"BASEBALL-LOGOS-readme", false},
                {"Baseball-Logo.zip", false}};
  for (const auto& l : listed) EXPECT_EQ(ListsAsPackage(l.name), l.listed) << l.name;
}

class UserPackagesTest : public test::DataTreeTest {
 protected:
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    store::CreateDataFolders();
    platform::InstallZip(&zip_);
    logos_ = store::Folders().LogoFolder;
    // The tests write logos through plain streams, which do not create missing folders.
    fs::create_directories(logos_);
  }
  void TearDown() override {
    platform::InstallZip(nullptr);
    DataTreeTest::TearDown();
  }
  platform::LibzipZip zip_;
  fs::path logos_;
};

TEST_F(UserPackagesTest, UnsafeEntriesAreRefusedAndNamedWhileThePlainFilesInstall) {
  const std::string outside = (folder_.Path() / "outside.jpg").string();
  // Three entries would leave the logo folder: one climbs, one has an absolute path, and one is a
  // link, marked by the third value, whose content is its target. The two plain files come last,
  // so they show that a refusal does not stop the rest.
  test::WriteZip(folder_.Path() / "Baseball-Logos-Mixed.zip", {
                                                                  {"../climb.jpg", "climb"},
                                                                  {outside, "absolute"},
                                                                  {"link.jpg", outside, true},
                                                                  {"Boston.jpg", "boston"},
                                                                  {"Chicago.jpg", "chicago"},
                                                              });
  ASSERT_TRUE(InstallPackages(talk_, folder_.Path(), {"Baseball-Logos-Mixed.zip"}));
  EXPECT_EQ(test::ReadRaw(logos_ / "Boston.jpg"), "boston");
  EXPECT_EQ(test::ReadRaw(logos_ / "Chicago.jpg"), "chicago");
  // symlink_status looks at the link itself. A plain exists would follow it to the missing outside
  // file and report false even if the link had been created.
  EXPECT_FALSE(fs::exists(fs::symlink_status(logos_ / "link.jpg")));
  EXPECT_FALSE(fs::exists(outside));
  ASSERT_GE(talk_.Said.size(), 2u);
  // The refusals are gathered into one message, the last before the closing one.
  const std::string refused = talk_.Said[talk_.Said.size() - 2].Text;
  for (const std::string& name : {std::string("../climb.jpg"), outside, std::string("link.jpg")}) {
    EXPECT_NE(refused.find("Baseball-Logos-Mixed.zip: " + name), std::string::npos) << name;
  }
  EXPECT_EQ(talk_.Said.back().Text, "Zips Installed!");
}

TEST_F(UserPackagesTest, ReplacingInstalledFilesIsAskedOnceAndADamagedPackageIsNamedBeforeTheClosingMessage) {
  std::ofstream(logos_ / "Boston.jpg") << "mine";
  test::WriteZip(folder_.Path() / "Baseball-Logos-A.zip", {{"Boston.jpg", "new"}});
  test::WriteZip(folder_.Path() / "Baseball-Logos-B.zip", {{"Boston.jpg", "newer"}});
  // No answer is scripted, which counts as a no: the install stops before it changes anything.
  // Both packages would replace Boston.jpg, yet there is only one question.
  EXPECT_FALSE(InstallPackages(talk_, folder_.Path(), {"Baseball-Logos-A.zip", "Baseball-Logos-B.zip"}));
  EXPECT_EQ(talk_.Said.size(), 1u);
  EXPECT_TRUE(talk_.Said[0].Question);
  EXPECT_EQ(test::ReadRaw(logos_ / "Boston.jpg"), "mine");
  talk_.Answers = {true};
  ASSERT_TRUE(InstallPackages(talk_, folder_.Path(), {"Baseball-Logos-A.zip", "Baseball-Logos-B.zip"}));
  // Packages install in the order given, so the file of the second one stays.
  EXPECT_EQ(test::ReadRaw(logos_ / "Boston.jpg"), "newer");
  std::ofstream(folder_.Path() / "Baseball-Logos-Bad.zip") << "not a zip";
  // Clearing the earlier messages lets the next checks count from the first one.
  talk_.Said.clear();
  EXPECT_FALSE(InstallPackages(talk_, folder_.Path(), {"Baseball-Logos-Bad.zip"}));
  ASSERT_EQ(talk_.Said.size(), 2u);
  EXPECT_NE(talk_.Said[0].Text.find("Baseball-Logos-Bad.zip (not a zip file)"), std::string::npos);
  EXPECT_EQ(talk_.Said[1].Text, "Zips Installed!");
}

// A new package starts as an empty file: one of no bytes installs as a
// package of no files.
TEST_F(UserPackagesTest, AnEmptyFileInstallsAsAnEmptyPackage) {
  std::ofstream(folder_.Path() / "Baseball-Logos-.zip", std::ios::binary);
  EXPECT_TRUE(InstallPackages(talk_, folder_.Path(), {"Baseball-Logos-.zip"}));
  // A single message means that no fault was noted for the empty file, unlike the damaged package
  // above.
  ASSERT_EQ(talk_.Said.size(), 1u);
  EXPECT_EQ(talk_.Said[0].Text, "Zips Installed!");
}

TEST_F(UserPackagesTest, ALogoPackageOfTwoTeamsHoldsTheirLogosAndACreatedPackageReplacesTheOld) {
  const std::vector<int> teams = ModTeamList();
  ASSERT_GE(teams.size(), 2u);
  std::set<std::string> expected;
  for (int i = 0; i < 2; ++i) {
    // Each team is loaded before its logo name is read from the team table.
    loading::LoadTeam(teams[static_cast<std::size_t>(i)], 1);
    const std::string logo = store::Teams(teams[static_cast<std::size_t>(i)]).LogoFile.Str();
    ASSERT_FALSE(logo.empty());
    std::ofstream(logos_ / logo) << "logo of " << logo;
    expected.insert(logo);
  }
  std::array<bool, 6> ticked{};
  // Index 0 is the logo kind, so one zip is created although all six captions are filled.
  ticked[0] = true;
  std::array<std::string, 6> captions;
  for (std::size_t k = 0; k < 6; ++k) captions[k] = PackageCaption(k, "Two");
  const fs::path out = folder_.Path() / "out";
  fs::create_directories(out);
  // The old archive holds a file that no team names. Were the new logos added to it instead of
  // replacing it, Old.jpg would turn up among the unpacked names.
  test::WriteZip(out / "Baseball-Logos-Two.zip", {{"Old.jpg", "old"}});
  ASSERT_TRUE(CreatePackages(talk_, store::Folders().LeagueFolder, out, ticked, captions, {teams[0], teams[1]}));
  EXPECT_EQ(talk_.Said.back().Title, "Zip Files Created!");
  EXPECT_EQ(talk_.Said.back().Text,
            "Zip Files Created: 1\n\nTeams Included: 2\n\nLocation: " + out.string());
  const fs::path unpacked = folder_.Path() / "unpacked";
  fs::create_directories(unpacked);
  zip_.ExtractFlat(out / "Baseball-Logos-Two.zip", unpacked);
  std::set<std::string> names;
  for (const auto& entry : fs::directory_iterator(unpacked)) names.insert(entry.path().filename().string());
  EXPECT_EQ(names, expected);
  // A target folder that does not exist makes the call fail, and the last message names the
  // package concerned.
  EXPECT_FALSE(CreatePackages(talk_, store::Folders().LeagueFolder, folder_.Path() / "missing", ticked, captions, {teams[0]}));
  EXPECT_NE(talk_.Said.back().Text.find("Baseball-Logos-Two.zip"), std::string::npos);
}

}  // namespace
}  // namespace zephra::exchange::files
