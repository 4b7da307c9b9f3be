/*
 * Checks how the leader of a category becomes a picture with a label: the name in the leaders
 * table is looked up among the players, and the player found gives team, hand and photo file.
 * FindLeaderPhoto reads the shared store for players and teams, while the leaders and the photo
 * folder are passed in. The photo is used if its name passes UsableLeaderPhotoName and the file is
 * large enough; otherwise the path stays empty.
 */
#include "season/schedule_screen/leader_photo.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "support/fixtures/store_test.h"

namespace zephra::season {
namespace {

struct NameCase {
  const char* name;
  bool usable;
};

// "Ab.JPG" has just the six characters needed and "A.jpg" one too few. An underscore right before
// the ending is the placeholder mark, and a leading blank, a folder part or a .png ending also
// rules a name out.
TEST(LeaderPhotoName, OnlyPlainPictureNamesOfSixCharactersWithoutAPlaceholderMark) {
  const NameCase cases[] = {
      {"Smith.jpg", true},  {"Ab.JPG", true},      {"A.jpg", false},        {"Smith_.jpg", false},
      {"Smith_.jpeg", false}, {"Smith.jpeg", true}, {"Smith.png", false},   {" Smith.jpg", false},
      {"Smith.wmf", true},  {"../Smith.jpg", false}, {"a/Smith.jpg", false}, {"", false},
  };
  for (const NameCase& c : cases) EXPECT_EQ(UsableLeaderPhotoName(c.name), c.usable) << '"' << c.name << '"';
}

class LeaderPhotoTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Teams(7).City = "Boston";
    AddPlayer("John", "Smith", 0, 0, "");  // same name, never batted in the replay
    AddPlayer("John", "Smith", 7, 30, "JohnSmith.jpg");
    AddPlayer("Al", "Jones", 0, 0, "Jones_.jpg", 27);
    // The batter is read from category 0 and the pitcher from category 8. The table holds the full
    // name, the player record its two parts.
    leaders_.Names[store::LeaderTableEntry(1, 0)] = "John Smith";
    leaders_.Names[store::LeaderTableEntry(1, 8)] = "Al Jones";
  }

  void AddPlayer(const char* first, const char* last, int team, int atBats, const char* photo, int outs = 0) {
    store::PlayerRecord p;
    p.FirstName = first;
    p.LastName = last;
    p.Team = static_cast<std::int16_t>(team);
    // Batting right and throwing left shows which hand was read: RightHanded comes out true for
    // the batter and false for the pitcher.
    p.Bats = "R";
    p.Throws = "L";
    p.Batting(2, 2).AB = static_cast<std::int16_t>(atBats);
    p.Pitching[2].Outs = static_cast<std::int16_t>(outs);
    p.PhotoFile = photo;
    store::PlayerTables().Players.push_back(p);
    store::PlayerTables().LeaguePlayerCount = static_cast<int>(store::PlayerTables().Players.size());
  }

  // The content is no real picture; the tests depend on the file's name and size.
  void WritePhoto(const char* name, int bytes) {
    std::ofstream(folder_.Path() / name, std::ios::binary) << std::string(static_cast<std::size_t>(bytes), 'x');
  }

  store::LeadersRecord leaders_;
};

TEST_F(LeaderPhotoTest, TheBattingLeaderWhoBattedInTheReplayWithHisTeamAndPhoto) {
  // 51 bytes is the smallest size that passes, as the next test has 50 refused.
  WritePhoto("JohnSmith.jpg", 51);
  const LeaderPhoto photo = FindLeaderPhoto(leaders_, LeaderPhotoKind::Batter, false, folder_.Path());
  EXPECT_TRUE(photo.Shown);
  EXPECT_TRUE(photo.Found);
  EXPECT_TRUE(photo.RightHanded);
  EXPECT_EQ(photo.Label, "Smith\nBoston");
  EXPECT_EQ(photo.Team, 7);
  EXPECT_EQ(photo.Tooltip, "  John Smith  ");
  EXPECT_EQ(photo.Photo, folder_.Path() / "JohnSmith.jpg");
}

TEST_F(LeaderPhotoTest, ASmallMissingOrPlaceholderPhotoLeavesTheGenericPicture) {
  WritePhoto("JohnSmith.jpg", 50);
  EXPECT_TRUE(FindLeaderPhoto(leaders_, LeaderPhotoKind::Batter, false, folder_.Path()).Photo.empty());
  const LeaderPhoto pitcher = FindLeaderPhoto(leaders_, LeaderPhotoKind::Pitcher, false, folder_.Path());
  EXPECT_TRUE(pitcher.Found);
  EXPECT_FALSE(pitcher.RightHanded);
  // Without a team the second line of the label is empty, but the line break stays.
  EXPECT_EQ(pitcher.Label, "Jones\n");
  EXPECT_EQ(pitcher.Team, 0) << "a player of no team is labelled white on black";
  EXPECT_TRUE(pitcher.Photo.empty());
}

// Shown and Found differ: an unknown name still shows a picture, with no player behind it, while
// the ticker flag, the third argument, turns the picture off.
TEST_F(LeaderPhotoTest, AnUnknownLeaderOrTheTickerShowsNoPlayer) {
  leaders_.Names[store::LeaderTableEntry(1, 0)] = "Nobody Here";
  const LeaderPhoto unknown = FindLeaderPhoto(leaders_, LeaderPhotoKind::Batter, false, folder_.Path());
  EXPECT_TRUE(unknown.Shown);
  EXPECT_FALSE(unknown.Found);
  EXPECT_FALSE(unknown.RightHanded);
  EXPECT_FALSE(FindLeaderPhoto(leaders_, LeaderPhotoKind::Pitcher, true, folder_.Path()).Shown);
}

}  // namespace
}  // namespace zephra::season
