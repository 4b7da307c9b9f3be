/*
 * Checks the default steps that rate a pitcher's hold on runners, his pitcher type and his clutch
 * pitching. The tests build a player record, run one step on it through Rated, and read the rating
 * or the repaired stat lines from the record that comes back. The hold and type steps measure him
 * against the league averages in the shared era table, so their tests set or clear the row for
 * league 1, season 2000 before calling Rated.
 */
#include <gtest/gtest.h>

#include <string>

#include "ratings/defaults/default_rating_steps.h"
#include "support/fixtures/rating_step_test.h"

namespace zephra::ratings {
namespace {

// SetUp runs before each test, so a test may overwrite or clear the league row and the next one
// still finds these three rates.
class PitchingStepsTest : public test::RatingStepTest {
 protected:
  void SetUp() override {
    RatingStepTest::SetUp();
    // Rates are per 1000 at-bats, so 250 hits leave 750 outs. A pitcher with 750 hitless at-bats
    // against him has the same 750 outs, and his strikeouts plus walks compare directly with the
    // league's 150 + 90 = 240.
    store::EraRecord& era = Era(1, 2000);
    era.StrikeoutRate = 150;
    era.WalkRate = 90;
    era.HitsRate = 250;
  }

  // A pitcher whose opponents' line against left-handers is given.
  static store::PlayerRecord Pitcher(const char* throws, int strikeouts, int walks, int atBats, int hits) {
    store::PlayerRecord p = Player();
    p.Throws.Set(throws);
    // Games pitched decide whether he gets a hold rating at all; with none the result is 0, not
    // the base of his hand.
    p.Pitching[1].G = 30;
    store::BattingStatLine& line = p.Against(1, 1);
    line.K = static_cast<std::int16_t>(strikeouts);
    line.BB = static_cast<std::int16_t>(walks);
    line.AB = static_cast<std::int16_t>(atBats);
    line.H = static_cast<std::int16_t>(hits);
    return p;
  }
};

TEST_F(PitchingStepsTest, HoldRatingsFollowStrikeoutsAndWalksAgainstTheLeague) {
  struct Case {
    const char* name;
    store::PlayerRecord player;
    int hold;
  };
  // Keeps the average left-hander's line and drops just his games, so the expected 0 cannot come
  // from the line itself.
  store::PlayerRecord fielder = Pitcher("L", 150, 90, 750, 0);
  fielder.Pitching[1].G = 0;
  const Case cases[] = {
      {"a league-average left-hander keeps 7", Pitcher("L", 150, 90, 750, 0), 7},
      {"more strikeouts: 7 - 20 x (300 - 240) / 750 = 5.4", Pitcher("L", 210, 90, 750, 0), 5},
      {"the same line counts from both hands", [] {
         // 100 + 110 strikeouts and 500 + 250 at-bats add up to the 210 and 750 of the case
         // before, hence the same 5.
         store::PlayerRecord p = Pitcher("L", 100, 90, 500, 0);
         p.Against(1, 2).K = 110;
         p.Against(1, 2).AB = 250;
         return p;
       }(), 5},
      {"a position player has no hold rating", fielder, 0},
      {"no at-bats against him: the right-hander's base", Pitcher("R", 0, 0, 0, 0), 4},
      {"no strikeouts or walks: the left-hander's base", Pitcher("L", 0, 0, 750, 100), 7},
      {"a blank hand counts as a right-hander", Pitcher(" ", 150, 90, 750, 0), 4},
      {"an unknown hand counts as a right-hander", Pitcher("X", 150, 90, 750, 0), 4},
      {"any pitcher gets at least 1", Pitcher("R", 600, 100, 750, 0), 1},
      {"at most 10", Pitcher("L", 0, 10, 750, 0), 10},
      {"impossible at-bats: the lines are cleared, the base stays", Pitcher("L", 150, 90, 1300, 0), 7},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Rated(c.player, DefaultHoldRatings).HoldRunners, c.hold) << c.name;
  }
}

// At-bats of 1300 are beyond belief, so the step writes zeros back into the record. The other
// hand's believable 300 at-bats and the earned runs go too, while the hit batsmen stay.
TEST_F(PitchingStepsTest, HoldRepairsWalksAndDamagedLinesAgainstHim) {
  store::PlayerRecord p = Pitcher("L", 150, 400, 1300, 80);
  p.Against(1, 1).HBP = 6;
  p.Against(1, 2).AB = 300;
  p.Pitching[1].ER = 70;
  const store::PlayerRecord rated = Rated(p, DefaultHoldRatings);
  EXPECT_EQ(rated.Against(1, 1).AB, 0);
  EXPECT_EQ(rated.Against(1, 1).BB, 0);
  EXPECT_EQ(rated.Against(1, 1).HBP, 6);
  EXPECT_EQ(rated.Against(1, 2).AB, 0);
  EXPECT_EQ(rated.Pitching[1].ER, 0);

  // With believable at-bats the walks are cut to 350 and not zeroed, so the line stays usable.
  store::PlayerRecord walks = Pitcher("L", 150, 400, 750, 0);
  EXPECT_EQ(Rated(walks, DefaultHoldRatings).Against(1, 1).BB, 350);
}

TEST_F(PitchingStepsTest, HoldWithoutLeagueAveragesUsesTheDefaultRowOrKeepsTheBase) {
  store::PlayerRecord p = Pitcher("L", 210, 90, 750, 0);
  p.Season = 1950;  // a season without averages
  EXPECT_EQ(Rated(p, DefaultHoldRatings).HoldRunners, 5) << "rated against 2000, league 1";
  // Empties the row that the 1950 season fell back to. The same pitcher now gets the left-hander's
  // base of 7 in place of 5.
  Era(1, 2000) = store::EraRecord{};
  EXPECT_EQ(Rated(p, DefaultHoldRatings).HoldRunners, 7) << "no league to compare with";
}

// The divisor 32 is (127 + 1) x 50 / 200: his hits plus one, times the league's extra-base share.
// So 36 gives 1.125 and type 105, 30 gives 0.94 and type 104, while 31 and 32 stay at the standard
// 100. At-bats matter as well: 13 extra-base hits (0.41) give 100 at 29 at-bats, 102 at 100 and
// 101 at 150. Hit counts of 401 or -1 give the standard type.
TEST_F(PitchingStepsTest, PitcherTypesCompareExtraBaseHitsOffHimWithTheLeague) {
  store::EraRecord& era = Era(1, 2000);
  era.HitsRate = 200;
  era.HomeRunRate = 20;
  era.DoublesRate = 30;  // extra-base hits are a quarter of the league's hits
  struct Case {
    int atBats, hits, extraBase;
    int type;
  };
  // With 127 hits, m = extra-base hits / 32.
  const Case cases[] = {
      {29, 127, 13, 100},  {100, 127, 13, 102}, {150, 127, 13, 101}, {500, 127, 60, 108},
      {500, 127, 48, 107}, {500, 127, 40, 106}, {500, 127, 36, 105}, {500, 127, 32, 100},
      {500, 127, 31, 100}, {500, 127, 30, 104}, {500, 127, 24, 103}, {500, 127, 16, 102},
      {500, 401, 16, 100}, {500, -1, 16, 100},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Player();
    p.SeasonAgainst.AB = static_cast<std::int16_t>(c.atBats);
    p.SeasonAgainst.H = static_cast<std::int16_t>(c.hits);
    // Splits the count so that odd numbers survive the halving: 13 becomes 6 home runs and 7
    // doubles.
    p.SeasonAgainst.HR = static_cast<std::uint8_t>(c.extraBase / 2);
    p.SeasonAgainst.Doubles = static_cast<std::uint8_t>(c.extraBase - c.extraBase / 2);
    EXPECT_EQ(Rated(p, DefaultPitcherTypeRatings).PitcherType, c.type)
        << c.atBats << " at-bats, " << c.hits << " hits, " << c.extraBase << " extra-base";
  }
  store::PlayerRecord walks = Player();
  walks.SeasonAgainst = {.AB = 500, .H = 127, .BB = 401};
  EXPECT_EQ(Rated(walks, DefaultPitcherTypeRatings).PitcherType, 100);
}

TEST_F(PitchingStepsTest, PitcherTypeWithoutLeagueAveragesIsStandard) {
  store::PlayerRecord p = Player();
  p.SeasonAgainst = {.AB = 500, .HR = 30, .Doubles = 30, .H = 127};
  Era(1, 2000) = store::EraRecord{};
  // A type other than the standard one, so the expected 100 shows that the step resets it when it
  // has no league to compare with.
  p.PitcherType = 104;
  EXPECT_EQ(Rated(p, DefaultPitcherTypeRatings).PitcherType, 100);
  Era(1, 2000).HitsRate = 250;  // hits but no extra-base hits to divide by
  EXPECT_EQ(Rated(p, DefaultPitcherTypeRatings).PitcherType, 100);
}

// Earned runs are taken per 27 outs: 1 in 27 is 1.00, just under the 1.162 created, and gives 6; 1
// in 54 is 0.50 and gives 10. Without saves, no earned runs at all give 0. Saves have levels of
// their own, 5 at 25, 6 at 35 and 7 at 45, and a better run comparison still shows through: 1 run
// in 29 outs with 35 saves stays at 8.
TEST_F(PitchingStepsTest, ClutchRatingsCompareEarnedRunsWithTheRunsHisOpponentsCreated) {
  struct Case {
    int earnedRuns, outs, saves;
    int clutch;
  };
  // Opponents: 26 singles in 126 at-bats create 1.162 runs a game.
  const Case cases[] = {
      {1, 27, 0, 6},   {2, 27, 0, 1},   {1, 29, 0, 8},   {1, 30, 0, 9},   {1, 54, 0, 10},
      {0, 90, 0, 0},   {0, 90, 25, 5},  {1, 27, 25, 5},  {1, 27, 35, 6},  {1, 27, 45, 7},
      {1, 29, 35, 8},  {2, 27, 35, 6},  {1, 54, 45, 10}, {300, 1503, 0, 0}, {0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    store::PlayerRecord p = Player();
    p.Against(1, 1) = {.AB = 126, .H = 26};
    p.Pitching[1].ER = static_cast<std::int16_t>(c.earnedRuns);
    p.Pitching[1].Outs = static_cast<std::int16_t>(c.outs);
    p.Pitching[1].Sv = static_cast<std::uint8_t>(c.saves);
    EXPECT_EQ(Rated(p, DefaultClutchPitchingRatings).ClutchPitching, c.clutch)
        << c.earnedRuns << " earned runs in " << c.outs << " outs, " << c.saves << " saves";
  }
}

}  // namespace
}  // namespace zephra::ratings
