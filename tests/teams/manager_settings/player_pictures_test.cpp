/*
 * Chooses between a player's photo, a generic figure and an empty picture, with real files in a
 * temporary photo folder. The choice depends on the file name and size, and the depth chart and
 * the rotation treat a small file differently. The generic figure is picked by main position and
 * throwing hand. Slot 0 means that nobody is ranked.
 */
#include "teams/manager_settings/player_pictures.h"

#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "store/setup/folders_state.h"
#include "support/fixtures/manager_roster_test.h"

namespace zephra::teams {
namespace {

class PlayerPicturesTest : public test::ManagerRosterTest {
 protected:
  void SetUp() override {
    ManagerRosterTest::SetUp();
    store::Folders().PhotoFolder = folder_.Path();
  }
  void Photo(const std::string& name, int bytes) {
    // The file holds only filler bytes, so a Photo result shows that the size decides and the
    // image is not decoded.
    std::ofstream(folder_ / name, std::ios::binary) << std::string(static_cast<std::size_t>(bytes), 'x');
  }
};

TEST_F(PlayerPicturesTest, NobodyRankedGivesTheEmptyPicture) {
  EXPECT_EQ(DepthChartPicture(kSide, 0).Shown, PlayerPicture::Kind::Empty);
  EXPECT_EQ(RotationPicture(kSide, 0).Shown, PlayerPicture::Kind::Empty);
}

TEST_F(PlayerPicturesTest, DepthPictureByPhotoSize) {
  struct Case {
    const char* file;
    int bytes;
    PlayerPicture::Kind shown;
  };
  // Fifty bytes is the limit: 50 gives the empty picture and 51 the photo. The 20-byte file and
  // the one ending in PNG both fall back to the generic figure, the latter despite its 500 bytes.
  const Case cases[] = {
      {"first_base.jpg", 20, PlayerPicture::Kind::Generic},
      {"first_base.jpg", 50, PlayerPicture::Kind::Empty},
      {"first_base.jpg", 51, PlayerPicture::Kind::Photo},
      {"first_base.PNG", 500, PlayerPicture::Kind::Generic},
  };
  for (const Case& c : cases) {
    Photo(c.file, c.bytes);
    store::PlayerRecord& p = Batter(8, 3, 120, 400, 110);
    p.Throws = "L";
    p.PhotoFile = c.file;
    const PlayerPicture picture = DepthChartPicture(kSide, 8);
    EXPECT_EQ(picture.Shown, c.shown) << c.file << " " << c.bytes;
    if (c.shown == PlayerPicture::Kind::Generic) {
      EXPECT_EQ(picture.GenericPosition, 3);
      EXPECT_TRUE(picture.LeftHanded);
    }
    if (c.shown == PlayerPicture::Kind::Photo) {
      EXPECT_EQ(picture.PhotoPath, folder_ / c.file);
    }
  }
}

TEST_F(PlayerPicturesTest, GenericPictureByMainPositionAndHand) {
  struct Case {
    int games;
    const char* throws;
    int position;
  };
  // The first number is used as the position that gets 30 games; 0 leaves the player without
  // fielding games, which gives figure 0.
  const Case cases[] = {{1, "R", 1}, {2, "L", 2}, {5, "L", 5}, {0, "L", 0}};
  for (const Case& c : cases) {
    store::PlayerRecord& p = Player(9, "R", c.throws);
    // Clearing the record removes the fielding games of the previous case. It also wipes team and
    // hand, so both are set again.
    p = store::PlayerRecord{};
    p.Team = kTeam;
    p.Throws = c.throws;
    if (c.games > 0) p.Fielding(c.games, 1).G = 30;
    const PlayerPicture picture = DepthChartPicture(kSide, 9);
    EXPECT_EQ(picture.GenericPosition, c.position);
    EXPECT_EQ(picture.LeftHanded, std::string(c.throws) == "L");
  }
}

TEST_F(PlayerPicturesTest, MainPositionTiesGoToTheLowerNumber) {
  store::PlayerRecord& p = Player(9);
  p.Fielding(6, 1).G = 40;
  p.Fielding(4, 1).G = 40;
  // Games under the second index 2 do not count, otherwise position 8 would win with 90.
  p.Fielding(8, 2).G = 90;
  EXPECT_EQ(MainPosition(p), 4);
}

TEST_F(PlayerPicturesTest, RotationPlaceWithoutPhotoShowsTheOutfielderPicture) {
  store::PlayerRecord& p = Pitcher(2, 30, 30, 0, 600, 70, "L");
  p.PhotoFile = "../escape.jpg";
  Photo("starter.jpg", 50);
  const PlayerPicture noPhoto = RotationPicture(kSide, 2);
  EXPECT_EQ(noPhoto.Shown, PlayerPicture::Kind::Generic);
  // The rotation uses figure 0 for a pitcher, where the depth chart would go by his main position.
  EXPECT_EQ(noPhoto.GenericPosition, 0);
  EXPECT_TRUE(noPhoto.LeftHanded);
  p.PhotoFile = "starter.jpg";
  // At 50 bytes the rotation shows the generic figure, while the depth chart shows an empty
  // picture for the same size.
  EXPECT_EQ(RotationPicture(kSide, 2).Shown, PlayerPicture::Kind::Generic);
  Photo("starter.jpg", 400);
  EXPECT_EQ(RotationPicture(kSide, 2).Shown, PlayerPicture::Kind::Photo);
}

}  // namespace
}  // namespace zephra::teams
