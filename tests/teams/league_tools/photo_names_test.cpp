/*
 * Pins down how a player photo's file name is built from a name, a year, a club and a format. Two
 * tests call the name builders directly with text. The last writes players to the league's file,
 * runs the assigning pass over it and reads the records back.
 */
#include <gtest/gtest.h>

#include <string>

#include "teams/league_tools/league_tools_test.h"
#include "teams/league_tools/photo_names.h"

namespace zephra::teams {
namespace {

using test::LeagueToolsTest;

TEST(PhotoNames, FollowTheChosenFormat) {
  struct Case {
    PhotoNameFormat format;
    const char* first;
    const char* last;
    const char* expected;
  };
  using O = PhotoNameOrder;
  // The longest name has 11 + 1 + 20 = 32 characters and is cut to 30; ".bmp" makes it 34, and the
  // second cut takes the type off again. The next has 24, so 28 with its type, and keeps it whole.
  const Case cases[] = {
      {{O::LastFirst, false, true, false, "bmp"}, "John", "Smith", "Smith_John-1957.bmp"},
      {{O::FirstLast, false, false, false, "jpg"}, "John", "Smith", "John_Smith.jpg"},
      {{O::CommaLastFirst, true, false, true, "jpg"}, "John", "Smith", "NYY-1957-Smith,John.jpg"},
      {{O::CommaFirstLast, false, false, false, "jpg"}, "John", "Smith", "John,Smith.jpg"},
      // Cut to 30 before the type is added and again after.
      {{O::FirstLast, false, false, false, "bmp"}, "Bartholomew", "Featherstonehaughton", "Bartholomew_Featherstonehaught"},
      {{O::FirstLast, false, false, false, "bmp"}, "Bart", "Featherstonehaughto", "Bart_Featherstonehaughto.bmp"},
      // Names are file names: separators become blanks, never a folder.
      {{O::FirstLast, false, false, false, "jpg"}, "a/b", "Smith", "a b_Smith.jpg"},
  };
  for (const Case& c : cases) {
    const std::string name = PhotoFileName(c.first, c.last, "1957", "NYY", c.format);
    EXPECT_EQ(name, c.expected);
  }
}

TEST(PhotoNames, TheQuestionShowsJohnSmithOf1957) {
  EXPECT_EQ(PhotoNameSample({PhotoNameOrder::LastFirst, false, true, false, "bmp"}), "Smith_John-1957.bmp");
}

TEST_F(LeagueToolsTest, PlayersOfTeamsAndThePoolGetTheirPhotoNames) {
  const int rostered = FirstRostered(1);
  ChangePlayer(rostered, [](store::PlayerRecord& p) {
    p.FirstName.Set("John");
    p.LastName.Set("Smith");
    p.Season = 1957;
  });
  // Writing one past the count appends a record, so PlayerCount() is this player's number
  // afterwards. Team 0 puts him on no team, and the pass must leave his photo alone.
  ChangePlayer(PlayerCount() + 1, [](store::PlayerRecord& p) {
    p.FirstName.Set("Gone");
    p.Team = 0;
    p.PhotoFile.Set("keep.jpg");
  });
  AssignPhotoNames({PhotoNameOrder::LastFirst, false, true, false, "bmp"});
  EXPECT_EQ(Player(rostered).PhotoFile.Str(), "Smith_John-1957.bmp");
  EXPECT_EQ(Player(PlayerCount()).PhotoFile.Str(), "keep.jpg");
}

}  // namespace
}  // namespace zephra::teams
