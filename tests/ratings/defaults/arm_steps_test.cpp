/*
 * Checks the default steps for outfield arms, catcher arms, passed balls and double-play pivots by
 * loading made-up players, running one step over the player table and comparing the stored
 * ratings. The two arm steps measure a player against averages taken from the loaded players
 * themselves, so their expected values hold for exactly the set in the test. The passed-ball and
 * pivot cases rate one player at a time from his own counts.
 */
#include <gtest/gtest.h>

#include "ratings/defaults/default_rating_steps.h"
#include "support/fixtures/rating_step_test.h"

namespace zephra::ratings {
namespace {

class ArmStepsTest : public test::RatingStepTest {
 protected:
  static store::PlayerRecord Fielder(int position, int games, int assists) {
    store::PlayerRecord p = Player();
    p.Fielding(position, 1).G = static_cast<std::uint8_t>(games);
    p.Fielding(position, 1).A = static_cast<std::int16_t>(assists);
    return p;
  }

  // Players 1..n rated together by a step.
  static std::vector<store::PlayerRecord> RatedTogether(std::vector<store::PlayerRecord> players, void (*step)()) {
    // The step works on the shared player table, so the list goes in first. The returned vector is
    // a copy, with player 1 at index 0.
    SetPlayers(std::move(players));
    step();
    return store::PlayerTables().Players;
  }
};

TEST_F(ArmStepsTest, OutfieldArmsAgainstTheLeaguesAssistsPerGame) {
  // The league: 550 outfield games and 60 assists, 0.110 a game with the 0.001 added.
  store::PlayerRecord equalLeftCentre = Fielder(7, 50, 10);
  equalLeftCentre.Fielding(8, 1).G = 50;
  // Each outfielder feeds the league sums: 4 x 99 + 100 + 54 = 550 games and 10 + 10 + 10 + 20 +
  // 10 = 60 assists. Changing one of them moves the expected arms of the others.
  const std::vector<store::PlayerRecord> rated = RatedTogether(
      {Fielder(8, 99, 10), Fielder(7, 99, 10), Fielder(9, 99, 10), Fielder(9, 99, 20), equalLeftCentre,
       Fielder(3, 150, 100), Fielder(8, 54, 0)},
      DefaultOutfieldArmRatings);
  EXPECT_EQ(rated[0].OutfieldArm, 5) << "centre field: 4.55 rounded up";
  // Rounding comes before the position factor: 5 x (10 / 100) / 0.110 = 4.55 becomes 5, then 5 x
  // 0.75 = 3.75 gives 4. The unrounded 4.55 x 0.75 = 3.41 would give 3.
  EXPECT_EQ(rated[1].OutfieldArm, 4) << "left field counts 0.75 (3.75)";
  EXPECT_EQ(rated[2].OutfieldArm, 6) << "right field 1.25 (6.25)";
  EXPECT_EQ(rated[3].OutfieldArm, 9) << "11.25 clamped to 9";
  EXPECT_EQ(rated[4].OutfieldArm, 3) << "equal games in left and centre: a left fielder (4 x 0.75)";
  EXPECT_EQ(rated[5].OutfieldArm, 0) << "no outfield games";
  EXPECT_EQ(rated[6].OutfieldArm, 1) << "at least 1 for an outfielder";
}

TEST_F(ArmStepsTest, ALeagueWithoutOutfieldOrCatcherGamesKeepsTheArms) {
  // First-base games leave both steps without league games to divide by, so the ratings he came
  // with stay.
  store::PlayerRecord p = Fielder(3, 150, 100);
  p.OutfieldArm = 6;
  p.CatcherArm = 7;
  p.PBRate = 8;
  EXPECT_EQ(Rated(p, DefaultOutfieldArmRatings).OutfieldArm, 6);
  const store::PlayerRecord catcher = Rated(p, DefaultCatcherArmRatings);
  EXPECT_EQ(catcher.CatcherArm, 7);
  EXPECT_EQ(catcher.PBRate, 8);
}

TEST_F(ArmStepsTest, CatcherArmsAndAFirstPassedBallRating) {
  // The league: 200 games, 100 assists, 0.5001 a game.
  store::PlayerRecord strong = Fielder(2, 100, 80);
  strong.PassedBalls[1] = 5;
  store::PlayerRecord weak = Fielder(2, 100, 20);
  store::PlayerRecord firstBase = Fielder(3, 150, 100);
  firstBase.PBRate = 6;
  const std::vector<store::PlayerRecord> rated =
      RatedTogether({strong, weak, firstBase}, DefaultCatcherArmRatings);
  EXPECT_EQ(rated[0].CatcherArm, 8);
  // 4.95 is 5 passed balls x 100 / (100 + 1) games.
  EXPECT_EQ(rated[0].PBRate, 8) << "13 - 4.95 = 8.05";
  EXPECT_EQ(rated[1].CatcherArm, 2);
  EXPECT_EQ(rated[1].PBRate, 9) << "no passed balls: 13, at most 9";
  EXPECT_EQ(rated[2].CatcherArm, 0);
  EXPECT_EQ(rated[2].PBRate, 6) << "left for non-catchers";
}

TEST_F(ArmStepsTest, PassedBallRatings) {
  struct Case {
    int games, passedBalls;
    int rating;
  };
  // Without passed balls the games alone decide, and the rows sit on both sides of each limit,
  // such as 10 and 11 or 100 and 101.
  const Case cases[] = {
      {0, 0, 0},    {1, 0, 5},    {10, 0, 5},  {11, 0, 6},   {30, 0, 6},     {31, 0, 7},  {50, 0, 7},
      {51, 0, 8},   {100, 0, 8},  {101, 0, 9}, {120, 0, 9},  {121, 0, 10},   {130, 0, 10}, {130, 1, 10},
      {130, 13, 2}, {100, 5, 5},  {100, 20, 1}, {100, 200, 0},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Fielder(2, c.games, 0);
    p.PassedBalls[1] = static_cast<std::uint8_t>(c.passedBalls);
    p.PBRate = 7;
    EXPECT_EQ(Rated(p, DefaultPassedBallRatings).PBRate, c.rating) << c.games << " games, " << c.passedBalls;
  }
}

TEST_F(ArmStepsTest, DoublePlayPivotRatings) {
  struct Case {
    const char* name;
    int secondBase, shortstop, doublePlays;
    int rating;
  };
  // The limits count one game more than he played, so 99 games reach the 100-game floor of 6. In
  // the last row 200 + 100 games exceed 255 and are cleared, which leaves 0 + 1 = 1, and even 100
  // double plays are then held to 3.
  const Case cases[] = {
      {"150 games, 120 double plays: 9.49", 0, 150, 120, 9},
      {"150 games, 80 double plays: 0.66 raised to 7", 0, 150, 80, 7},
      {"both positions count", 75, 75, 120, 9},
      {"at most 10", 0, 150, 150, 10},
      {"100 games raise to 6", 99, 0, 0, 6},
      {"60 games raise to 5", 59, 0, 0, 5},
      {"45 games raise to 4", 44, 0, 0, 4},
      {"20 games raise to 3", 19, 0, 0, 3},
      {"3 games and many double plays are held to 3", 3, 0, 10, 3},
      {"6 games at most 4", 6, 0, 10, 4},
      {"15 games: above 6 becomes 5", 15, 0, 12, 5},
      {"no middle-infield games", 0, 0, 0, 0},
      {"impossible games are cleared: g = 1, held to 3", 200, 100, 100, 3},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Player();
    p.Fielding(4, 1).G = static_cast<std::uint8_t>(c.secondBase);
    p.Fielding(6, 1).G = static_cast<std::uint8_t>(c.shortstop);
    p.Fielding(6, 1).DP = static_cast<std::uint8_t>(c.doublePlays);
    const store::PlayerRecord rated = Rated(p, DefaultDoublePlayPivotRatings);
    EXPECT_EQ(rated.DPPivot, c.rating) << c.name;
    EXPECT_LE(rated.Fielding(4, 1).G + rated.Fielding(6, 1).G, 255) << c.name;
  }
}

}  // namespace
}  // namespace zephra::ratings
