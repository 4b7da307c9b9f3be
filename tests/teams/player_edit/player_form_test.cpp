/*
 * Follows a player's details from the store into an edit form and back. ShowPlayer turns record
 * fields into list rows and text, and also corrects out-of-range ratings in the record itself.
 * SavePlayer converts the rows back and skips unselected lists and unusable text. Pitcher ratings
 * are written only when the player has pitching games, so tests that change them need Reliever
 * first.
 */
#include <gtest/gtest.h>

#include <string>

#include "store/state/sides.h"
#include "support/fixtures/store_test.h"
#include "teams/player_edit/player_form.h"

namespace zephra::teams {
namespace {

constexpr int kSide = 1;
constexpr int kSlot = 7;

class PlayerFormTest : public test::StoreTest {
 protected:
  // Several ratings start below the range of their lists so that ShowPlayer has something to
  // correct: 40 for the fastball, 14 for holding runners, and 3 or 0 where the list starts at 100.
  // Uniform 101 stands for no number.
  void SetUp() override {
    StoreTest::SetUp();
    store::PlayerRecord& p = Player();
    p.FirstName = "Sam";
    p.LastName = "Okafor";
    p.ShortName = "Okafor";
    p.Bats = "R";
    p.Throws = "L";
    p.Age = 28;
    p.Season = 1957;
    p.Uniform = 101;
    p.FastballSpeed = 40;
    p.HoldRunners = 14;
    p.SBJump = 3;
    p.BatterGB = 0;
    p.PitcherType = 0;
    p.SpecialtyPitch = 104;
    p.ClutchPitching = 4;
  }
  static store::PlayerRecord& Player() { return store::Sides().SidePlayers(kSide, kSlot); }
  static store::PlayerRecord2& Player2() { return store::Sides().SidePlayers2(kSide, kSlot); }
  // A relief pitcher: 100 innings, 400 at-bats against him, 100 singles.
  static void Reliever(int earnedRuns, int saves) {
    store::PlayerRecord& p = Player();
    // Games must be above zero for the form to enable its pitching part.
    p.Pitching[1].G = 60;
    p.Pitching[1].Outs = 300;
    p.Pitching[1].ER = static_cast<std::uint8_t>(earnedRuns);
    p.Pitching[1].Sv = static_cast<std::uint8_t>(saves);
    p.Against(1, 1).AB = 200;
    p.Against(1, 1).H = 50;
    p.Against(1, 2).AB = 200;
    p.Against(1, 2).H = 50;
  }
};

// A period whose end month is 0 has no end, so its other three fields are emptied too. Rows are
// offsets into the lists: age 28 is row 28 - 1 = 27, and 1957 is row 1957 - 1876 = 81.
TEST_F(PlayerFormTest, ShowingCorrectsRatingsBelowTheirListsAndEmptiesInactivePeriodsWithoutAnEnd) {
  Player().InactiveFromMonth[2] = 5;
  Player().InactiveFromDay[2] = 3;
  Player().InactiveToMonth[2] = 0;
  Player().InactiveToDay[2] = 9;
  const PlayerForm form = ShowPlayer(kSide, kSlot);
  EXPECT_EQ(Player().FastballSpeed, 50);
  EXPECT_EQ(Player().HoldRunners, 10);
  EXPECT_EQ(Player().SBJump, 100);
  EXPECT_EQ(Player().BatterGB, 100);
  EXPECT_EQ(Player().PitcherType, 100);
  EXPECT_EQ(Player().InactiveFromMonth[2] + Player().InactiveFromDay[2] + Player().InactiveToDay[2], 0);
  EXPECT_EQ(form.Uniform, "");
  EXPECT_EQ(form.BatsRow, 1);
  EXPECT_EQ(form.ThrowsRow, 0);
  EXPECT_EQ(form.AgeRow, 27);
  EXPECT_EQ(form.YearRow, 81);
}

// With 21 earned runs the suggestion is 3 without saves, 5 with 25 and 7 with 45, so saves raise
// it. A pitcher without outs gets 0. The suggestion is only shown: neither the rating nor its lock
// is stored by ShowPlayer.
TEST_F(PlayerFormTest, TheSuggestedClutchFollowsTheRuleAndTheSaves) {
  const struct {
    int earnedRuns, saves, suggested;
  } cases[] = {{15, 15, 9}, {21, 0, 3}, {21, 25, 5}, {21, 45, 7}};
  for (const auto& c : cases) {
    Reliever(c.earnedRuns, c.saves);
    EXPECT_EQ(ShowPlayer(kSide, kSlot).SuggestedClutch, c.suggested) << c.earnedRuns << " " << c.saves;
  }
  Player().Pitching[1] = {};
  Player().Pitching[1].G = 3;
  const PlayerForm none = ShowPlayer(kSide, kSlot);
  EXPECT_EQ(none.SuggestedClutch, 0) << "no outs recorded";
  EXPECT_EQ(ClutchCaption(kSide, kSlot, none.SuggestedClutch), "Clutch(0)");
  EXPECT_EQ(Player().ClutchLocked, 0) << "showing him locks nothing";
  Player().ClutchPitching = 0;
  // With a stored rating of 4 the caption adds the suggestion, but with both at 0 it is the plain
  // word.
  EXPECT_EQ(ClutchCaption(kSide, kSlot, 0), "Clutch");
}

// The lock depends on ClutchChanged and not on the row, so saving an untouched form keeps rating 4
// and leaves it unlocked.
TEST_F(PlayerFormTest, OnlyAClutchRowTheUserChangedLocksTheRating) {
  Reliever(15, 15);
  PlayerForm form = ShowPlayer(kSide, kSlot);
  SavePlayer(kSide, kSlot, form);
  EXPECT_EQ(Player().ClutchLocked, 0);
  EXPECT_EQ(Player().ClutchPitching, 4);
  form.ClutchRow = 6;
  form.ClutchChanged = true;
  SavePlayer(kSide, kSlot, form);
  EXPECT_EQ(Player().ClutchLocked, 1);
  EXPECT_EQ(Player().ClutchPitching, 6);
}

// The word noname, in whatever capitals or spacing, keeps the old short name, so those cases must
// run before Sammy replaces it. A nickname is stored with one quote on each side, without doubling
// quotes already typed. A blank uniform is stored as 101.
TEST_F(PlayerFormTest, NamesNicknamesAndUniforms) {
  const struct {
    const char* shortName;
    const char* nickname;
    const char* uniform;
    const char* storedShort;
    const char* storedNickname;
    int storedUniform;
  } cases[] = {
      {"noname", "", "", "Okafor", "''", 101},
      {" NoNaMe ", "'Ace", "7", "Okafor", "'Ace'", 7},
      {"Sammy", " Ace' ", "12", "Sammy", "'Ace'", 12},
      {"Sam", "'", "0", "Sam", "''", 0},
  };
  for (const auto& c : cases) {
    PlayerForm form = ShowPlayer(kSide, kSlot);
    form.ShortName = c.shortName;
    form.Nickname = c.nickname;
    form.Uniform = c.uniform;
    SavePlayer(kSide, kSlot, form);
    EXPECT_EQ(Player().ShortName.Str(), c.storedShort) << c.shortName;
    EXPECT_EQ(Player2().Nickname.Str(), c.storedNickname) << c.nickname;
    // The nickname is held in two places, the second player record and the side's nickname table,
    // and saving must update both.
    EXPECT_EQ(store::Sides().PlayerNicknames(kSide, kSlot), c.storedNickname);
    EXPECT_EQ(Player().Uniform, c.storedUniform) << c.uniform;
  }
  // Uniform 0 is a real number and shows as text, unlike 101, which shows blank.
  EXPECT_EQ(ShowPlayer(kSide, kSlot).Uniform, "0");
}

// The player has no games pitched, so the rows set here are ignored. The 50 and 10 expected below
// come from ShowPlayer correcting 40 and 14, not from the save.
TEST_F(PlayerFormTest, WithoutPitchingGamesSaveLeavesThePitcherRatings) {
  PlayerForm form = ShowPlayer(kSide, kSlot);
  EXPECT_FALSE(form.PitchingEnabled);
  EXPECT_EQ(form.FastballRow, -1);
  form.FastballRow = 30;
  form.SpecialtyRow = 1;
  form.HoldRow = 2;
  form.ClutchRow = 8;
  form.ClutchChanged = true;
  SavePlayer(kSide, kSlot, form);
  EXPECT_EQ(Player().FastballSpeed, 50);
  EXPECT_EQ(Player().SpecialtyPitch, 104);
  EXPECT_EQ(Player().HoldRunners, 10);
  EXPECT_EQ(Player().ClutchPitching, 4);
  EXPECT_EQ(Player().ClutchLocked, 0);
}

// The cases build on each other because a refused box keeps what the previous case stored. Each
// box is judged separately: in the last case -1 feet is refused and 5 stays, while 3 inches is
// stored. A photo needs a plain image file name, so a text file, a path or a blank keeps the old
// one.
TEST_F(PlayerFormTest, HeightWeightAndPhotosOutsideTheirRangeAreIgnored) {
  const struct {
    const char* feet;
    const char* inches;
    const char* weight;
    const char* photo;
    int storedFeet, storedInches, storedWeight;
    const char* storedPhoto;
  } cases[] = {
      {"6", "2", "190", "Okafor.gif", 6, 2, 190, "Okafor.gif"},
      {"10", "12", "1000", "notes.txt", 6, 2, 190, "Okafor.gif"},
      {"5", "11", "0", "../x.jpg", 5, 11, 0, "Okafor.gif"},
      {"5", "11", "0", "", 5, 11, 0, "Okafor.gif"},
      {"-1", "3", "999", "Sam Okafor.JPEG", 5, 3, 999, "Sam Okafor.JPEG"},
  };
  for (const auto& c : cases) {
    PlayerForm form = ShowPlayer(kSide, kSlot);
    form.HeightFeet = c.feet;
    form.HeightInches = c.inches;
    form.Weight = c.weight;
    form.PendingPhoto = c.photo;
    SavePlayer(kSide, kSlot, form);
    EXPECT_EQ(Player2().HeightFeet, c.storedFeet) << c.feet;
    EXPECT_EQ(Player2().HeightInches, c.storedInches) << c.inches;
    EXPECT_EQ(Player2().Weight, c.storedWeight) << c.weight;
    EXPECT_EQ(Player().PhotoFile.Str(), c.storedPhoto) << c.photo;
  }
}

// Row -1 means nothing is selected, so an age of 0 survives the save. Year row 174 gives 1876 +
// 174 = 2050, and jump row 7 gives 107. Availability rows are one below their month or day, so 3
// is April, while inactive rows equal the stored number.
TEST_F(PlayerFormTest, ListsStoreTheirRowsAndUnselectedListsKeepTheField) {
  Player().Age = 0;
  PlayerForm form = ShowPlayer(kSide, kSlot);
  EXPECT_EQ(form.AgeRow, -1);
  form.BatsRow = 2;
  form.ThrowsRow = 1;
  form.YearRow = 174;
  form.SBJumpRow = 7;
  form.AvailabilityRows = {3, 0, 8, 29};
  form.InactiveRows[0] = {6, 1, 6, 30};
  // Form arrays count from 0 and record arrays from 1, so range row 8 belongs to position 9.
  form.RangeRows[8] = 9;
  SavePlayer(kSide, kSlot, form);
  const store::PlayerRecord& p = Player();
  EXPECT_EQ(p.Age, 0);
  EXPECT_EQ(p.Bats.Str(), "S");
  EXPECT_EQ(p.Throws.Str(), "R");
  EXPECT_EQ(p.Season, 2050);
  EXPECT_EQ(p.SBJump, 107);
  EXPECT_EQ(p.AvailableFromMonth, 4);
  EXPECT_EQ(p.AvailableToDay, 30);
  EXPECT_EQ(p.InactiveToDay[1], 30);
  EXPECT_EQ(p.Range[9], 9);
}

// The first name is trimmed, and reserved characters are percent-encoded, so an ampersand or
// equals sign in a name stays part of the search text instead of starting another parameter.
TEST_F(PlayerFormTest, ThePhotoSearchIsAFixedHostWithAnEncodedQuery) {
  EXPECT_EQ(PhotoSearchAddress(" Sam ", "O'Neil&x=1"),
            "https://www.google.com/search?q=Sam%20O%27Neil%26x%3D1%20Baseball%20Images");
}

}  // namespace
}  // namespace zephra::teams
