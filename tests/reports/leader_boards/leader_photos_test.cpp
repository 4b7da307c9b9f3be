/*
 * Checks which picture, caption and colors go with a leader in each view. A player's own photo is
 * used when its file is found in the photo folder; otherwise a generic drawing is chosen from his
 * handedness, the view and the positions he played. The tests write files under a temporary data
 * root and pass a player, a view and an element index.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "reports/leader_boards/leader_board_test.h"
#include "reports/leader_boards/leader_photos.h"
#include "store/setup/data_folders.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"

namespace zephra::reports {
namespace {

using gamescreen::GenericPicture;

class LeaderPhotosTest : public test::LeaderBoardTest {
 protected:
  void SetUp() override {
    LeaderBoardTest::SetUp();
    // The data root is set before the photo folder is chosen, and the folder is created last, once
    // its path is known.
    store::Folders().DataRoot = folder_.Path();
    store::SetPlayerPhotoFolder(false);
    std::filesystem::create_directories(store::Folders().PhotoFolder);
  }
  void PhotoFile(const std::filesystem::path& file) {
    // The content is no real image, so the choice must rest on the file being there, not on
    // decoding it.
    std::ofstream(file, std::ios::binary) << std::string(200, 'x');
  }
};

TEST_F(LeaderPhotosTest, PhotoOfThePhotoFolderIsShown) {
  const int p = Batter("Framed", 1, 40, 10);
  Player(p).PhotoFile.Set("framed.jpg");
  PhotoFile(store::Folders().PhotoFolder / "framed.jpg");
  const LeaderPhoto photo = ChooseLeaderPhoto(p, kBattingView, 0);
  ASSERT_TRUE(photo.File.has_value());
  EXPECT_EQ(photo.File->filename(), "framed.jpg");
}

TEST_F(LeaderPhotosTest, MissingOrUnsafePhotoNamesGiveTheDrawingByBatsOrThrows) {
  // This file exists, but in the data root and not in the photo folder, so a name leading to it
  // must still be turned down.
  PhotoFile(folder_.Path() / "outside.jpg");
  const int p = Batter("Lefty", 1, 40, 10);
  Player(p).Bats.Set("L");
  const struct {
    const char* name;
  } cases[] = {{""}, {"absent.jpg"}, {"../outside.jpg"}, {"..\\outside.jpg"}, {"sub/outside.jpg"}};
  for (const auto& c : cases) {
    Player(p).PhotoFile.Set(c.name);
    const LeaderPhoto photo = ChooseLeaderPhoto(p, kBattingView, 0);
    EXPECT_FALSE(photo.File.has_value()) << c.name;
    EXPECT_EQ(photo.Drawing, GenericPicture::BatterLeft) << c.name;
  }
  // The batting view goes by the batting hand and the pitching view by the throwing hand, hence a
  // right-handed pitcher for a left-handed batter.
  EXPECT_EQ(ChooseLeaderPhoto(p, kPitchingView, 0).Drawing, GenericPicture::PitcherRight);
}

TEST_F(LeaderPhotosTest, LeftHandedThrowerWithoutFieldingGamesIsDrawnAsALeftHandedPitcher) {
  const int p = Batter("Nobody", 1, 40, 10);
  Player(p).Throws.Set("L");
  EXPECT_EQ(ChooseLeaderPhoto(p, kFieldingView, 3).Drawing, GenericPicture::PitcherLeft);
  // The games are entered in the real set (1), and they are enough to pick the outfielder drawing.
  Player(p).Fielding(8, 1).G = 5;
  EXPECT_EQ(ChooseLeaderPhoto(p, kFieldingView, 3).Drawing, GenericPicture::OutfielderLeft);
}

// The top strip ends at index 7; from index 8 on the caption is the name alone and the height
// share drops to 0.48.
TEST_F(LeaderPhotosTest, CaptionTakesTheTeamLineOnTheTopStripOnly) {
  const int p = Batter("Smith", 4, 40, 10);
  store::Teams(4).HomeForeColor = 0x00FF00;
  store::Teams(4).HomeBackColor = 0x000080;
  LeaderPhoto photo = ChooseLeaderPhoto(p, kBattingView, 7);
  EXPECT_EQ(photo.Caption, "Smith\rT04");
  EXPECT_EQ(photo.ForeColor, 0x00FF00);
  EXPECT_EQ(photo.BackColor, 0x000080);
  EXPECT_DOUBLE_EQ(photo.HeightShare, 1);
  store::Screen().ShowTeamYears = true;
  EXPECT_EQ(ChooseLeaderPhoto(p, kBattingView, 0).Caption, "Smith\r2020 T04");
  photo = ChooseLeaderPhoto(p, kBattingView, 8);
  EXPECT_EQ(photo.Caption, "Smith");
  EXPECT_DOUBLE_EQ(photo.HeightShare, 0.48);
  // A team number such as 701 stands for a player of several teams. His caption uses the combined
  // team text, and with no single team to take colors from he gets white on black.
  const int traded = Batter("Moved", 701, 40, 10);
  store::Combos().ComboTeamTexts[static_cast<std::size_t>(traded)] = "T02-T03";
  photo = ChooseLeaderPhoto(traded, kBattingView, 1);
  EXPECT_EQ(photo.Caption, "Moved\r2020 T02-T03");
  EXPECT_EQ(photo.ForeColor, 0xFFFFFF);
  EXPECT_EQ(photo.BackColor, 0);
}

TEST_F(LeaderPhotosTest, EachViewShowsItsOwnElements) {
  const int p = Batter("Shown", 1, 40, 10);
  const struct {
    int view;
    int index;
    bool shown;
  } cases[] = {{kBattingView, 20, true},      {kBattingView, 21, false},    {kBattingPlusView, 11, false},
               {kBattingPlusView, 12, true},  {kPitchingView, 0, true},     {kFieldingView, 60, true},
               {kMvpView, 14, true},          {kMvpView, 15, false},        {kCustomView, 0, false}};
  for (const auto& c : cases) {
    EXPECT_EQ(ChooseLeaderPhoto(p, c.view, c.index).Shown, c.shown) << c.view << " " << c.index;
  }
}

}  // namespace
}  // namespace zephra::reports
