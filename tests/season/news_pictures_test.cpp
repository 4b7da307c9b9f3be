/*
 * Checks which picture stands beside a news item about a player: his own photo if its name and
 * size pass, or else a generic one for his role and hand. The tests write files into the temporary
 * folder, add players to the store and ask NewsPlayerPictureOf by player number.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "season/schedule_screen/highlights.h"
#include "store/league/league_players.h"
#include "support/fixtures/store_test.h"

namespace zephra::season {
namespace {

struct NameCase {
  const char* name;
  bool shown;
};

// The case of the ending doesn't matter, and a bare "jpg" without a dot is refused.
TEST(NewsPictureName, PlainPictureNamesWithoutThePlaceholderMark) {
  const NameCase cases[] = {
      {"Bos.jpg", true},      {"Bos.JPEG", true}, {"Bos.wmf", true},    {"Bos.bmp", true},     {"Bos.gif", false},
      {"Bos_.jpg", false},    {"Bos_.jpeg", false}, {"../Bos.jpg", false}, {"jpg", false},     {"", false},
  };
  for (const NameCase& c : cases) EXPECT_EQ(NewsPictureName(c.name), c.shown) << '"' << c.name << '"';
}

class NewsPlayerPictureTest : public test::StoreTest {
 protected:
  // A player with real at-bats and batters faced, his hand and his photo name.
  int AddPlayer(int atBats, int battersFaced, const char* bats, const char* throws, const char* photo) {
    store::PlayerRecord p;
    p.Batting(1, 1).AB = static_cast<std::int16_t>(atBats);
    p.Pitching[1].BF = static_cast<std::int16_t>(battersFaced);
    p.Bats = bats;
    p.Throws = throws;
    p.PhotoFile = photo;
    store::PlayerTables().Players.push_back(p);
    // Player numbers start at 1, so the new count is also the number of the player just added.
    return store::PlayerTables().LeaguePlayerCount = static_cast<int>(store::PlayerTables().Players.size());
  }
  void WritePhoto(const char* name, int bytes) {
    std::ofstream(folder_.Path() / name, std::ios::binary) << std::string(static_cast<std::size_t>(bytes), 'x');
  }
};

// 500 at-bats against no batters faced make a batter, shown by his batting hand; 700 faced against
// 20 at-bats make a pitcher, shown by his throwing hand. A switch hitter gets the right-handed
// picture though he throws left. The size limit is lower than for leader photos: 21 bytes pass.
TEST_F(NewsPlayerPictureTest, HisPhotoOrTheGenericPictureOfHisRoleAndHand) {
  WritePhoto("Big.jpg", 21);
  WritePhoto("Small.jpg", 20);
  const int withPhoto = AddPlayer(500, 0, "L", "L", "Big.jpg");
  const int smallPhoto = AddPlayer(500, 0, "L", "R", "Small.jpg");
  const int pitcher = AddPlayer(20, 700, "L", "R", "");
  const int switchHitter = AddPlayer(300, 0, "S", "L", "");

  EXPECT_EQ(NewsPlayerPictureOf(withPhoto, folder_.Path()).Photo, folder_.Path() / "Big.jpg");
  const NewsPlayerPicture small = NewsPlayerPictureOf(smallPhoto, folder_.Path());
  EXPECT_TRUE(small.Photo.empty()) << "20 bytes or less is not a photo";
  EXPECT_EQ(small.Generic, GenericPicture::LeftBatter);
  EXPECT_EQ(NewsPlayerPictureOf(pitcher, folder_.Path()).Generic, GenericPicture::RightPitcher);
  EXPECT_EQ(NewsPlayerPictureOf(switchHitter, folder_.Path()).Generic, GenericPicture::RightBatter);
  EXPECT_TRUE(NewsPlayerPictureOf(switchHitter + 1, folder_.Path()).Photo.empty()) << "past the table";
}

}  // namespace
}  // namespace zephra::season
