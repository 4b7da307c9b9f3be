/*
 * Checks the one-line summary of a player, the choice of his photo file and the drawn figure used
 * without a photo. Each test takes the first team player on side 1 and overwrites the fields that
 * the rule under test depends on.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "store/setup/folders_state.h"
#include "teams/roster/player_card_line.h"
#include "teams/roster/roster_screen_test.h"

namespace zephra::teams {
namespace {

class PlayerCardLineTest : public RosterScreenTest {
 protected:
  void SetUp() override {
    RosterScreenTest::SetUp();
    slot_ = TeamSlots(1)[0];
  }
  store::PlayerRecord& Player() { return store::Sides().SidePlayers(1, slot_); }
  int slot_ = 0;
};

TEST_F(PlayerCardLineTest, ThePrimaryPositionAndHandLeadTheLine) {
  store::PlayerRecord& p = Player();
  p.Fielding = {};
  // Equal games at positions 4 and 6: the lower number wins the tie, so the line starts with 2B.
  p.Fielding(4, 1).G = 20;
  p.Fielding(6, 1).G = 20;
  p.Bats = "L";
  // Searching backwards from position 0 can match only at the very start, so a result of 0 means
  // that the line begins with this text.
  EXPECT_EQ(PlayerCardLine(1, slot_).rfind("2B " + p.FirstName.Str() + " " + p.LastName.Str() + " (L)  ", 0), 0u);
  // Without a game at any position he is shown as DH.
  p.Fielding = {};
  p.Season = 1972;
  const std::string line = PlayerCardLine(1, slot_);
  EXPECT_EQ(line.rfind("DH ", 0), 0u);
  EXPECT_NE(line.find(" HR "), std::string::npos);
  EXPECT_EQ(line.substr(line.size() - 4), " RBI");
}

TEST_F(PlayerCardLineTest, APitcherShowsHisThrowsAndRecord) {
  store::PlayerRecord& p = Player();
  p.Fielding = {};
  // With position 1 as his primary one, the throwing hand replaces the batting hand and the 12-7
  // record follows the name.
  p.Fielding(1, 1).G = 30;
  p.Throws = "R";
  p.Pitching[1].W = 12;
  p.Pitching[1].L = 7;
  const std::string line = PlayerCardLine(1, slot_);
  EXPECT_EQ(line.rfind("P " + p.FirstName.Str() + " " + p.LastName.Str() + " (R)  12-7  ", 0), 0u) << line;
}

TEST_F(PlayerCardLineTest, OnlyAPlainPictureNameOfARealFileIsAPhoto) {
  const std::filesystem::path folder = store::Folders().PhotoFolder;
  ASSERT_FALSE(folder.empty());
  std::filesystem::create_directories(folder);
  // The file holds 12 bytes and Tiny.jpg only 10, so size alone separates them. Neither is a real
  // picture, which shows that the content is not decoded.
  std::ofstream(folder / "Good.jpg") << "0123456789AB";
  std::ofstream(folder / "Tiny.jpg") << "0123456789";
  std::ofstream(folder / "Note.txt") << "0123456789AB";
  struct Case {
    const char* name;
    bool photo;
  };
  const Case cases[] = {{"Good.jpg", true},         {"Tiny.jpg", false},    {"Note.txt", false},
                        {"..\\Good.jpg", false},     {"sub/Good.jpg", false}, {"Missing.jpg", false}};
  for (const Case& c : cases) {
    Player().PhotoFile = c.name;
    EXPECT_EQ(!PlayerCardPhoto(1, slot_).empty(), c.photo) << c.name;
  }
}

TEST_F(PlayerCardLineTest, WithoutAPhotoTheFigureFollowsHisWork) {
  store::PlayerRecord& p = Player();
  p.SeasonBatting.AB = 300;
  p.Pitching[1].BF = 0;
  p.Bats = "L";
  EXPECT_EQ(GenericCardFigure(1, slot_), CardFigure::LeftBatter);
  // 400 BF now stand against 300 AB, so he counts as a pitcher, and the figure follows his
  // throwing hand instead of his batting hand.
  p.Pitching[1].BF = 400;
  p.Throws = "R";
  EXPECT_EQ(GenericCardFigure(1, slot_), CardFigure::RightPitcher);
}

}  // namespace
}  // namespace zephra::teams
