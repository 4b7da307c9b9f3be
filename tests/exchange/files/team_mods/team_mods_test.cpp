/*
 * These tests cover the team mod files: how a record is packed and named, which teams and files
 * are listed, and how mods are created, imported and applied. The fixture opens a shipped demo
 * league, takes the first listed team and gives each test an empty mods folder. Settings are
 * checked after LoadTeam has read the team again, so the tests see what was stored and not what
 * was left in memory.
 */
#include "exchange/files/team_mods/team_mods.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "loading/team_load.h"
#include "platform/fonts.h"
#include "store/league/teams/league_teams.h"
#include "store/records/record_codec.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/data_tree_test.h"
#include "support/demo_league.h"
#include "support/files/field_offsets.h"
#include "support/files/raw_file.h"

namespace zephra::exchange::files {
namespace {

namespace fs = std::filesystem;

// A font catalogue that knows just Arial and Georgia, so results do not depend on the fonts of the
// machine. It is installed for as long as it lives and removed in the destructor, which keeps the
// program from holding a dangling pointer.
class OneFont : public platform::FontCatalog {
 public:
  OneFont() { platform::InstallFontCatalog(this); }
  ~OneFont() override { platform::InstallFontCatalog(nullptr); }
  bool HasFont(std::string_view family) const override { return family == "Arial" || family == "Georgia"; }
};

TEST(TeamModRecordTest, ANewYorkModPacksAtItsOffsetsIsNamedByItsPaddedCityAndReadsBackEqual) {
  TeamModRecord mod;
  mod.City = "New York";
  mod.Nickname = "Gothams";
  mod.Abbreviation = "NYG";
  mod.FirstYear = 5;
  mod.LastYear = 1930;
  mod.Aka[1] = "NY";
  mod.AlternateNicknameMarker = kAlternateNicknameValid;
  mod.AlternateNickname = "Giants";
  mod.FontName = "Georgia";
  EXPECT_EQ(store::PackedSize<TeamModRecord>(), 341u);
  const test::FieldOffsets offsets = test::OffsetsOf(mod);
  // The offsets are part of the file format. Moving or resizing a field would make mod files
  // written earlier read back wrongly.
  EXPECT_EQ(offsets.Of(&mod.Aka[1]), 267u);
  EXPECT_EQ(offsets.Of(&mod.AlternateNicknameMarker), 285u);
  EXPECT_EQ(offsets.Of(&mod.FontName), 66u);
  EXPECT_EQ(offsets.Of(&mod.VictorySong), 227u);
  // The city is padded to a fixed width, years take four digits, so 5 becomes 0005, and the blanks
  // around the description are trimmed.
  EXPECT_EQ(ModFileName(mod, " Classic "), "New York        NYG 0005-1930 Classic.BBM");
  mod.LastYear = 0;
  // A last year of 0 appears as 0999 in the name, while the record keeps the 0, as the read-back
  // below shows. With an empty description the blank before the extension stays.
  EXPECT_EQ(ModFileName(mod, ""), "New York        NYG 0005-0999 .BBM");
  test::TempFolder folder;
  WriteTeamMod(folder / "mod.BBM", mod);
  // One record of 10000 bytes: the 341 packed, then zeros.
  EXPECT_EQ(fs::file_size(folder / "mod.BBM"), 10000u);
  const TeamModRecord back = ReadTeamMod(folder / "mod.BBM");
  // Comparing the encoded bytes covers every packed field without naming each one.
  EXPECT_EQ(store::EncodeRecord(back), store::EncodeRecord(mod));
  EXPECT_EQ(back.LastYear, 0);
}

class TeamModsTest : public test::DataTreeTest {
 protected:
  // The order matters: the team list can be read only once the league is open, and the league is
  // opened on the folders that the base fixture sets up.
  void SetUp() override {
    DataTreeTest::SetUp();
    test::OpenShippedDemoLeague(drive_);
    store::CreateDataFolders();
    team_ = ModTeamList().front();
    mods_ = folder_.Path() / "mods";
    fs::create_directories(mods_);
  }
  std::string City() const { return store::Teams(team_).City.Str(); }

  OneFont fonts_;
  int team_ = 0;
  fs::path mods_;
};

// The team list is an exchange sort of the stored cities: two clubs of one
// city come out in the order the swaps leave them, not by number; a team
// numbered past 80 and below 201 is never listed.
TEST_F(TeamModsTest, TheTeamListSortsTheCitiesByExchange) {
  // The demo league's own teams are taken out first, so that only the rows below can appear in the
  // list.
  for (int team = 1; team <= store::kMaxTeamNumber; ++team) store::Teams(team).InLeague = 0;
  const struct {
    int team;
    const char* city;
  } rows[] = {{1, "Boston"}, {2, "Boston"}, {3, "Albany"}, {81, "Aaa"}, {201, "Chicago"}};
  for (const auto& row : rows) {
    store::Teams(row.team).City = row.city;
    store::Teams(row.team).InLeague = 1;
  }
  // Position 1 is compared with each later one: Boston (1) stays against Boston (2), then swaps
  // with Albany (3), which leaves 3, 2, 1. The equal Bostons are not swapped back. Team 81 would
  // come first by its city if it were listed.
  EXPECT_EQ(ModTeamList(), (std::vector<int>{3, 2, 1, 201}));
}

// The mod files of a folder, any letter case of ".BBM", in the order a file
// list shows them: by name, ignoring case.
TEST_F(TeamModsTest, TheModFilesStandByNameIgnoringCase) {
  for (const char* name : {"b.BBM", "C.Bbm", "A.bbm", "notes.txt", "D.BBM.txt"}) std::ofstream(mods_ / name) << "x";
  // A plain byte comparison would put C.Bbm before b.BBM, as capitals sort first. D.BBM.txt is
  // left out because the extension must end the name.
  EXPECT_EQ(ModFilesIn(mods_), (std::vector<std::string>{"A.bbm", "b.BBM", "C.Bbm"}));
}

TEST_F(TeamModsTest, ACreatedModImportsBackWithEveryMustMatchAndAppliesItsSettings) {
  const std::vector<std::string> names = CreateTeamMods(talk_, LeagueFolder(), mods_, {team_}, ModYears{}, "Test");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_TRUE(names[0].starts_with(City()));
  TeamModRecord mod = ReadTeamMod(mods_ / names[0]);
  // Default ModYears give the widest span, 0 to 9999.
  EXPECT_EQ(mod.FirstYear, 0);
  EXPECT_EQ(mod.LastYear, 9999);
  // The colour is changed in the file only, so finding it in the team later proves that the import
  // applied the mod.
  mod.HomeForeColor = 0x123456;
  mod.Nickname = store::Teams(team_).Nickname;
  WriteTeamMod(mods_ / names[0], mod);
  const std::vector<std::string> lines = ImportTeamMods(LeagueFolder(), mods_, {team_}, MustMatch{true, true, true});
  ASSERT_GE(lines.size(), 4u);
  EXPECT_EQ(lines[0], "BBM MOD Import Summary");
  // The first team's result is the fourth line of the summary.
  EXPECT_EQ(lines[3], City() + ": 1 file found");
  loading::LoadTeam(team_, 1);
  EXPECT_EQ(store::Teams(team_).HomeForeColor, 0x123456);
  mod.Abbreviation = "ZZZ";
  WriteTeamMod(mods_ / names[0], mod);
  // The file keeps its old name, so the match goes by the abbreviation inside the record. The
  // first flag alone is enough to turn the file away.
  EXPECT_EQ(ImportTeamMods(LeagueFolder(), mods_, {team_}, MustMatch{true, false, false})[3], City() + ": No files found");
}

TEST_F(TeamModsTest, NamesThatAreNotPlainOrFilesThatAreMissingAndAnUnknownFontAreListedAndLeftAlone) {
  loading::LoadTeam(team_, 1);
  // The font and logo are noted beforehand, to show later that rejected values did not replace
  // them.
  const std::string font = store::Managers(team_).TeamFont.Str();
  const std::string logo = store::Teams(team_).LogoFile.Str();
  fs::create_directories(store::Folders().UniformFolder);
  // Only the home uniform exists on disk, so the road uniform is a plain name with no file behind
  // it.
  std::ofstream(store::Folders().UniformFolder / "Home.jpg") << "a home uniform";
  TeamModRecord mod;
  mod.City = store::Teams(team_).City;
  mod.LogoFile = "../escape.jpg";
  mod.HomeUniform = "Home.jpg";
  mod.RoadUniform = "Road.jpg";
  mod.VictorySong = "/etc/passwd";
  mod.FontName = "Nowhere Sans";
  mod.ManagerPhoto = "..";
  std::string missing;
  ApplyTeamMod(LeagueFolder(), mod, team_, missing);
  // Rejected values are listed between asterisks as they stand in the mod, except the photo, which
  // appears as Manager. Home.jpg is absent because it was accepted.
  EXPECT_EQ(missing, " *../escape.jpg*  *Road.jpg*  */etc/passwd*  *Nowhere Sans*  *Manager* ");
  loading::LoadTeam(team_, 1);
  EXPECT_EQ(store::Managers(team_).UniformFiles[2].Str(), "Home.jpg");
  EXPECT_EQ(store::Managers(team_).TeamFont.Str(), font);
  EXPECT_EQ(store::Teams(team_).LogoFile.Str(), logo);
  // Shown first, the mod's font falls back to Arial, which an assignment then stores.
  EXPECT_FALSE(TestModFont(mod));
  EXPECT_EQ(mod.FontName.Str(), "Arial");
  missing.clear();
  // The same mod is applied again, now with a font the catalogue knows, so this time the team's
  // font changes.
  ApplyTeamMod(LeagueFolder(), mod, team_, missing);
  loading::LoadTeam(team_, 1);
  EXPECT_EQ(store::Managers(team_).TeamFont.Str(), "Arial");
}

}  // namespace
}  // namespace zephra::exchange::files
