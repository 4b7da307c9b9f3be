/*
 * Checks how player photos, uniforms and logos are found and put on the game screen. FindPicture
 * and AcceptedPictureName decide whether a name and file can be used. The loaders take no
 * arguments: a test first sets Cursor().LoopIndex to a position or base, or Cursor().CurrentSide
 * to a side, along with the players and options, then calls the loader. Results appear in the
 * screen table's controls and in Drawing().PhotoShown.
 */
#include <gtest/gtest.h>

#include <string>

#include "game/state.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/field/drawing_state.h"
#include "gamescreen/photos/generic_pictures.h"
#include "gamescreen/photos/picture_lookup.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/state/cursors.h"
#include "store/eras_parks/park_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/setup/folders_state.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"
#include "store/state/sides.h"
#include "gamescreen/drawing_test.h"
#include "support/fixtures/data_tree_test.h"
#include "support/files/raw_file.h"

namespace zephra::gamescreen {
namespace {

constexpr int kSlot = 7;

class PhotoLoadersTest : public test::DrawingTest {
 protected:
  // Side 1 bats and side 2 fields, so runner pictures come from side 1's players and fielder
  // pictures from side 2's. The park image's width of 10200 is what the pitcher photo's place is
  // measured against.
  void SetUp() override {
    DrawingTest::SetUp();
    game::GameState& g = game::Game();
    g.GameInProgress = true;
    g.Counts.BattingSide = 1;
    g.Counts.FieldingSide = 2;
    GameScreen().SetRect("ParkImage", {0, 0, 10200, 7000});
  }
  // A test may replace PictureLoads in the shared service table; without this reset, later tests
  // in the same process would load pictures through the replacement.
  void TearDown() override {
    ScreenServiceTable() = ScreenServices{};
    DataTreeTest::TearDown();
  }

  // Names the photo of the player in kSlot and writes a file of the given length. With 0 bytes the
  // name is set but no file is written.
  static void Photo(int side, const std::string& name, std::size_t bytes) {
    store::Sides().SidePlayers(side, kSlot).PhotoFile.Set(name);
    if (bytes > 0) test::WriteRaw(store::Folders().PhotoFolder / name, std::string(bytes, 'x'));
  }

  static const ControlEntry& Control(const std::string& name) { return GameScreen().Get(name); }
};

TEST_F(PhotoLoadersTest, AFileMustBeLongEnoughToBeAPicture) {
  struct Case {
    PictureKind kind;
    std::size_t bytes;
    bool used;
  };
  // Each pair sits on either side of a limit: photos of players and fielders need 11 bytes, logos
  // and uniforms 50.
  const Case cases[] = {
      {PictureKind::PlayerPhoto, 10, false}, {PictureKind::PlayerPhoto, 11, true},
      {PictureKind::FielderPhoto, 10, false}, {PictureKind::FielderPhoto, 11, true},
      {PictureKind::Logo, 49, false},         {PictureKind::Logo, 50, true},
      {PictureKind::Uniform, 49, false},      {PictureKind::Uniform, 50, true},
  };
  const std::filesystem::path folder = folder_.Path() / "pictures";
  for (const Case& c : cases) {
    test::WriteRaw(folder / "Ace.jpg", std::string(c.bytes, 'x'));
    // The name carries trailing blanks, as a padded field would, and must still find Ace.jpg.
    EXPECT_EQ(FindPicture(folder, "Ace.jpg     ", c.kind).has_value(), c.used)
        << static_cast<int>(c.kind) << " " << c.bytes;
  }
  EXPECT_FALSE(FindPicture(folder, "Gone.jpg", PictureKind::PlayerPhoto).has_value());
  // Looking for a missing picture must not create an empty file under its name.
  EXPECT_FALSE(std::filesystem::exists(folder / "Gone.jpg"));
}

TEST_F(PhotoLoadersTest, OnlyPlainPictureNamesAreLookedFor) {
  struct Case {
    const char* name;
    PictureKind kind;
    bool accepted;
  };
  // The rules depend on the kind. A stem ending in an underscore is refused for a player photo but
  // accepted for a logo, and a wmf file is accepted for a player photo but not for a fielder's.
  // Capitals in the ending don't matter, and a name with a folder in it is refused.
  const Case cases[] = {
      {"photo.jpg", PictureKind::PlayerPhoto, true},      {"photo.JPEG", PictureKind::PlayerPhoto, true},
      {"photo_.jpg", PictureKind::PlayerPhoto, false},    {"photo_.jpeg", PictureKind::PlayerPhoto, false},
      {"Sub\\photo.jpg", PictureKind::PlayerPhoto, false}, {"Sub/photo.jpg", PictureKind::PlayerPhoto, false},
      {"A.jpg", PictureKind::PlayerPhoto, false},         {"photo.png", PictureKind::PlayerPhoto, false},
      {"photo.wmf", PictureKind::PlayerPhoto, true},      {"photo.wmf", PictureKind::FielderPhoto, false},
      {"photo.gif", PictureKind::FielderPhoto, true},     {"logo_.jpg", PictureKind::Logo, true},
      {"..\\Uni.jpg", PictureKind::Uniform, false},       {"Road.bmp", PictureKind::Uniform, true},
  };
  for (const Case& c : cases) EXPECT_EQ(AcceptedPictureName(c.name, c.kind), c.accepted) << c.name;
}

TEST_F(PhotoLoadersTest, AFileThatDoesNotReadAsAPictureIsMissing) {
  // Makes each picture fail to load. The file has 500 bytes, well over the length limit, so the
  // generic picture can be due to nothing but this answer.
  ScreenServiceTable().PictureLoads = [](const char*) { return false; };
  Photo(1, "Runner.jpg", 500);
  game::Game().Counts.RunnerOnBase[2] = kSlot;
  // LoopIndex is the base whose runner is loaded; it must match the RunnerOnBase entry set above.
  store::Cursor().LoopIndex = 2;
  LoadRunnerPhoto();
  EXPECT_FALSE(Drawing().PhotoShown);
  EXPECT_EQ(Control("BaseRunnerImage(2)").Picture, GenericPictureFile(GenericPicture::BaseRunner));
}

TEST_F(PhotoLoadersTest, AMetafileShowsInTheLargePhotoButNotOnTheField) {
  game::GameState& g = game::Game();
  store::SetupRecord& prefs = store::Setup();
  prefs.ChalkboardSize = 2;
  prefs.PlayerPhotosOn = 1;
  prefs.GameDisplayOptionMainPitcherPhoto = 1;
  prefs.MainBatterPitcherPhotoSizeChoice = 2;
  store::Parks(store::Ballparks().CurrentPark).LayoutOptions[3] = 2;
  Photo(2, "Lefty.wmf", 500);
  store::Sides().SidePlayers(2, kSlot).Throws.Set("L");
  // The same player stands at position 1 and is the current pitcher, so both loaders below deal
  // with the one wmf file.
  g.Counts.Fielders(2, 1) = kSlot;
  g.Counts.CurrentPitcher = kSlot;

  store::Cursor().LoopIndex = 1;
  LoadFielderPhoto();
  EXPECT_EQ(Control("FielderImage(1)").Picture, GenericPictureFile(GenericPicture::PitcherLeft));
  // PhotoShown is true here although the picture is a generic one, so it can't be read as proof
  // that the player's own photo was found.
  EXPECT_TRUE(Drawing().PhotoShown);

  LoadMainPitcherPhoto();
  EXPECT_EQ(Control("ExtraPitcherImage").Picture, (store::Folders().PhotoFolder / "Lefty.wmf").string());
  EXPECT_TRUE(Control("ExtraPitcherImage").Visible);
  // Right edge 1 inside the park's for the home side; 750 wide at the design width.
  EXPECT_NEAR(Control("ExtraPitcherImage").Rect.Right(), 10200 - 1, 0.01);
  // With the right edge at 10199 and a width of 750, the photo begins at 9449. The tolerance
  // allows for rounding in the scaled rectangle.
  EXPECT_NEAR(Control("ExtraPitcherImage").Rect.Width, 750, 0.01);
}

TEST_F(PhotoLoadersTest, AFielderWithoutPhotoGetsAGenericPictureByPositionAndHand) {
  struct Case {
    int position;
    const char* throws;
    GenericPicture picture;
  };
  // Catcher and first baseman have pictures of their own, while positions 5 and 8 get the general
  // fielder and outfielder. The Throws field picks the left or right version.
  const Case cases[] = {
      {2, "R", GenericPicture::CatcherRight},    {3, "L", GenericPicture::FirstBasemanLeft},
      {5, "R", GenericPicture::FielderRight},    {8, "L", GenericPicture::OutfielderLeft},
  };
  store::Setup().ChalkboardSize = 3;
  store::Setup().PlayerPhotosOn = 0;
  for (const Case& c : cases) {
    store::Sides().SidePlayers(2, kSlot).Throws.Set(c.throws);
    game::Game().Counts.Fielders(2, c.position) = kSlot;
    store::Cursor().LoopIndex = c.position;
    LoadFielderPhoto();
    EXPECT_EQ(Control(Item("FielderImage", c.position)).Picture, GenericPictureFile(c.picture)) << c.position;
    EXPECT_FALSE(Drawing().PhotoShown) << "the generic picture counts only with the generic option";
  }
  // With the labels carrying the fielders no picture is put on the icon.
  store::Setup().ChalkboardSize = 1;
  store::Setup().PlayerPhotoLabelsWithPhoto = 1;
  // The picture is emptied first, so finding it empty afterwards shows that the loader put nothing
  // there.
  GameScreen().SetPicture("FielderImage(4)", "");
  game::Game().Counts.Fielders(2, 4) = kSlot;
  store::Cursor().LoopIndex = 4;
  LoadFielderPhoto();
  EXPECT_EQ(Control("FielderImage(4)").Picture, "");
  EXPECT_FALSE(Control("FielderImage(4)").Visible);
}

TEST_F(PhotoLoadersTest, UniformsOnlyForLeagueTeamsAndOnlyInsideTheUniformFolder) {
  store::Setup().GameDisplayOptionTeamUniformPhoto = 1;
  GameScreen().SetRect("TeamImage(1)", {2000, 0, 600, 600});
  test::WriteRaw(store::Folders().UniformFolder / "Road.jpg", std::string(80, 'x'));
  struct Case {
    int team;
    const char* name;
    bool shown;
  };
  // The same file is offered to teams on both sides of two limits: 80 and 201 get their uniform,
  // 81 and 200 don't. In the last two cases the team is accepted, so it is the folder in the name
  // that is refused.
  const Case cases[] = {
      {3, "Road.jpg", true},     {80, "Road.jpg", true},         {81, "Road.jpg", false},
      {200, "Road.jpg", false},  {201, "Road.jpg", true},        {240, "Road.jpg", true},
      {3, "../Road.jpg", false}, {3, "Uniforms\\Road.jpg", false},
  };
  store::Cursor().CurrentSide = 1;
  for (const Case& c : cases) {
    // Hidden again before each case, or a uniform shown by the case before could pass for this
    // one's.
    GameScreen().SetVisible("HiddenUniformImage(1)", false);
    store::Sides().SideTeam[1] = c.team;
    store::Managers(c.team).UniformFiles[1].Set(c.name);
    LoadSideUniform();
    EXPECT_EQ(Control("HiddenUniformImage(1)").Visible, c.shown) << c.team << " " << c.name;
  }
  // Beside the logo, as tall as it and two thirds as wide.
  store::Sides().SideTeam[1] = 3;
  store::Managers(3).UniformFiles[1].Set("Road.jpg");
  LoadSideUniform();
  const TwipsRect uniform = Control("HiddenUniformImage(1)").Rect;
  EXPECT_NEAR(uniform.Height, 600, 0.01);
  // The logo starts at 2000 and the uniform ends 10 before it, at 1990.
  EXPECT_NEAR(uniform.Right(), 2000 - 10, 0.01);
}

TEST_F(PhotoLoadersTest, AnOffScreenUniformStillDressesTheIcons) {
  store::SetupRecord& prefs = store::Setup();
  // The uniform's own display is off, but fielders are to wear it in place of a photo. It is
  // therefore still loaded, with its left edge far off the screen at -99999.
  prefs.GameDisplayOptionTeamUniformPhoto = 0;
  prefs.PlayerPhotoUniformInsteadOfPhoto = 1;
  prefs.PlayerPhotoFielders = 1;
  prefs.ChalkboardSize = 2;
  test::WriteRaw(store::Folders().UniformFolder / "Home.gif", std::string(80, 'x'));
  // Sides 1 and 2 are teams 3 and 4 here, and the index into UniformFiles follows the side. Both
  // name one file, so a single expected path serves the fielder and the runner.
  store::Managers(4).UniformFiles[2].Set("Home.gif");
  store::Managers(3).UniformFiles[1].Set("Home.gif");
  // Both sides are loaded before the icons, since the fielder wears side 2's uniform and the
  // runner side 1's.
  for (int side : {1, 2}) {
    store::Cursor().CurrentSide = side;
    LoadSideUniform();
  }
  EXPECT_EQ(Control("HiddenUniformImage(2)").Rect.Left, -99999);
  const std::string uniform = (store::Folders().UniformFolder / "Home.gif").string();

  game::Game().Counts.Fielders(2, 6) = kSlot;
  store::Cursor().LoopIndex = 6;
  LoadFielderPhoto();
  EXPECT_EQ(Control("FielderImage(6)").Picture, uniform);
  EXPECT_TRUE(Control("FielderImage(6)").Visible);

  game::Game().Counts.RunnerOnBase[1] = kSlot;
  store::Cursor().LoopIndex = 1;
  LoadRunnerPhoto();
  EXPECT_EQ(Control("BaseRunnerImage(1)").Picture, uniform);
  EXPECT_TRUE(Control("BaseRunnerImage(1)").Visible);
}

TEST_F(PhotoLoadersTest, LogosNeedFiftyBytesAndHideOtherwise) {
  store::Teams(3).LogoFile.Set("Hawks.jpg");
  store::Cursor().CurrentSide = 1;
  for (std::size_t bytes : {49u, 50u}) {
    test::WriteRaw(store::Folders().LogoFolder / "Hawks.jpg", std::string(bytes, 'x'));
    LoadSideLogo();
    EXPECT_EQ(Control("TeamImage(1)").Visible, bytes == 50) << bytes;
  }
  // Loading a logo also leaves the team of the current side in the cursor, a side effect that code
  // run afterwards can see.
  EXPECT_EQ(store::Cursor().CurrentTeam, 3);
}

}  // namespace
}  // namespace zephra::gamescreen
