/*
 * Checks PrepareInjury, which works out a player's durability, games missed, expected misses, and
 * whether and how long he may be hurt. The tests start from the player in Regular and change a few
 * fields. Length and eligibility are drawn at random, so they are checked by bounds and counts
 * over thousands of seeded calls, while durability and games missed are exact.
 */
#include <gtest/gtest.h>

#include "store/formulas/injury_formula.h"
#include "store/basics/random.h"

namespace zephra::store {
namespace {

InjuryInputs Regular() {
  InjuryInputs in;
  in.Durability = 7;
  in.RulesSeasonGames = 162;
  in.EraSeasonGames = 162;
  in.TeamGamesPlayed = 60;
  // Has to agree with TeamGamesPlayed and the season length above; a test that changes either one
  // must set the share again.
  in.SeasonShare = SeasonShareOf(60, 162);
  in.FieldingGames[6] = 140;
  in.RealBattingGames = 140;
  in.SeasonPlateAppearances = 600;
  in.ReplayBattingGames = 55;
  return in;
}

TEST(InjuryFormulaTest, DurabilityAndExpectedGamesMissed) {
  struct Case {
    const char* name;
    int durability, universal;
    bool alternate;
    int altDurability;
    int playerDurability;
  };
  // A universal rating other than 0 replaces the player's own, so 4 becomes 10. Alternate reality
  // takes AltDurability instead, so 7 becomes 3.
  const Case cases[] = {
      {"real ratings", 7, 0, false, 3, 7},
      {"everyone rated 10", 4, 10, false, 3, 10},
      {"alternate reality", 7, 0, true, 3, 3},
      {"durability 0 passed on", 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    InjuryInputs in = Regular();
    in.Durability = c.durability;
    in.UniversalDurability = c.universal;
    in.AlternateReality = c.alternate;
    in.AltDurability = c.altDurability;
    const InjuryValues v = PrepareInjury(in);
    EXPECT_EQ(v.PlayerDurability, c.playerDurability) << c.name;
    // The team has played 60 games and he has batted in 55, so 5 are missed whatever his
    // durability.
    EXPECT_EQ(v.GamesMissedSoFar, 5) << c.name;
  }
  // Everyone rated 10: X = E x 0.01 before the position-player cuts.
  InjuryInputs ten = Regular();
  ten.UniversalDurability = 10;
  const double x = PrepareInjury(ten).ExpectedGamesMissed;
  EXPECT_LE(x, 1.62 + 1e-9);
  // The cuts are 0.9 each, and seven of them take 1.62 down to about 0.775. The 1e-9 allows for
  // floating-point rounding.
  EXPECT_GE(x, 1.62 * 0.9 * 0.9 * 0.9 * 0.9 * 0.9 * 0.9 * 0.9 - 1e-9);
}

TEST(InjuryFormulaTest, IronManAndDurableRegular) {
  SeedRandom(3);
  InjuryInputs iron = Regular();
  // Equal to the season's 162 games, which is what brings the expected misses to 0.
  iron.RealBattingGames = 162;
  iron.Durability = 10;
  for (int i = 0; i < 2000; ++i) {
    const InjuryValues v = PrepareInjury(iron);
    ASSERT_LE(v.InjuryLengthDays, 2.6 + 1e-9);
    ASSERT_GE(v.InjuryLengthDays, 0);
    // He played all his team's real games: nothing expected, nothing left.
    ASSERT_EQ(v.ExpectedGamesMissed, 0);
    ASSERT_EQ(v.GamesLeftToMiss, 0);
  }
}

TEST(InjuryFormulaTest, EligibilityAndLimits) {
  SeedRandom(4);
  InjuryInputs none = Regular();
  none.Durability = 0;
  // Durability 0 rules out eligibility altogether, so one eligible result in 2000 fails the test.
  for (int i = 0; i < 2000; ++i) ASSERT_FALSE(PrepareInjury(none).InjuryEligible);

  InjuryInputs capped = Regular();
  capped.Durability = 2;
  capped.MaximumInjury = 5;
  int eligible = 0;
  for (int i = 0; i < 4000; ++i) {
    const InjuryValues v = PrepareInjury(capped);
    // A maximum of 5 still allows lengths up to 6 days.
    ASSERT_LE(v.InjuryLengthDays, 6 + 1e-9);
    eligible += v.InjuryEligible ? 1 : 0;
  }
  // Eligible with chance about 0.7 / N for the odds N of the day.
  EXPECT_GT(eligible, 40);
  // Odds of 3 give the highest chance allowed for, 0.7 / 3, or about 933 of 4000, with 100 added
  // for luck.
  EXPECT_LT(eligible, 4000 * 0.7 / 3 + 100);
}

TEST(InjuryFormulaTest, SameSeedSameValues) {
  SeedRandom(77);
  const InjuryValues a = PrepareInjury(Regular());
  SeedRandom(77);
  const InjuryValues b = PrepareInjury(Regular());
  EXPECT_EQ(a.InjuryLengthDays, b.InjuryLengthDays);
  EXPECT_EQ(a.InjuryEligible, b.InjuryEligible);
  EXPECT_EQ(a.ExpectedGamesMissed, b.ExpectedGamesMissed);
}

TEST(InjuryFormulaTest, SeasonShare) {
  // Half fits 81 / (161 + 1), one more than the season's games. That extra game also keeps a
  // season of 0 from dividing by zero, and a share above 1 is cut to 1.
  EXPECT_DOUBLE_EQ(SeasonShareOf(81, 161), 0.5);
  EXPECT_DOUBLE_EQ(SeasonShareOf(200, 162), 1);
  EXPECT_DOUBLE_EQ(SeasonShareOf(0, 0), 0);
}

}  // namespace
}  // namespace zephra::store
