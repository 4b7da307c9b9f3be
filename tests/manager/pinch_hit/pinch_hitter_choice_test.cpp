#include <gtest/gtest.h>

#include "game/state.h"
#include "manager/pinch_hit/pinch_hitter.h"
#include "manager/state.h"
#include "support/fixtures/pinch_hit_test.h"

namespace zephra::manager {
namespace {

// The choice reads the bench as the last count left it; each test sets the
// counts it needs.
class PinchHitterChoiceTest : public test::PinchHitTest {
 protected:
  void SetUp() override {
    PinchHitTest::SetUp();
    Bench().PinchHitterCount = 5;
    for (int position = 1; position <= 10; ++position) Bench().BenchCountAtPosition[position] = 5;
  }

  // Only the players named stay on the bench; the others leave the team.
  void BenchOnly(std::initializer_list<int> slots) {
    for (int slot : {20, 21, 22, 23, 24, 30, 31, 40, 41, 42, 43}) {
      if (std::find(slots.begin(), slots.end(), slot) == slots.end()) store::Sides().SidePlayers(kSide, slot).Team = 0;
    }
  }

  int Chosen() const { return PinchHit().ChosenPinchHitter; }
};

TEST_F(PinchHitterChoiceTest, APitcherIsForcedOutFromHisCardsInning) {
  struct Case {
    int pinchHitForWhen;
    int inning;
    bool forced;
  };
  const Case cases[] = {{7, 6, false}, {7, 7, true},   {7, 9, true},   {10, 9, false},
                        {10, 10, true}, {0, 9, false}, {0, 12, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "setting " << k.pinchHitForWhen << ", inning " << k.inning);
    SetUp();
    // Tied: his setting for the third score situation. He finishes half his starts.
    store::PlayerRecord& pitcher = store::Sides().SidePlayers(kSide, 1);
    pitcher.PinchHitForWhen[3] = static_cast<std::uint8_t>(k.pinchHitForWhen);
    pitcher.Pitching[1].CG = 15;
    game::Game().Counts.Inning = k.inning;
    Up(9);
    test::FixedDraws draws;
    ChoosePinchHitter();
    EXPECT_EQ(PinchHit().MustReplaceBatter, k.forced);
  }
}

TEST_F(PinchHitterChoiceTest, APlatoonBatterFacingTheWrongHandIsForcedOut) {
  struct Case {
    int pinchHitters;
    int inning;
    bool forced;
  };
  const Case cases[] = {{2, 1, false}, {2, 2, true}, {1, 5, false}, {1, 6, true}, {0, 8, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.pinchHitters << " pinch hitters, inning " << k.inning);
    SetUp();
    store::Sides().SidePlayers(kSide, 6).LimitBattingVsRHP = 1;
    Bench().PinchHitterCount = k.pinchHitters;
    game::Game().Counts.Inning = k.inning;
    Up(5);
    test::FixedDraws draws;
    ChoosePinchHitter();
    EXPECT_EQ(PinchHit().MustReplaceBatter, k.forced);
  }
}

// Against a pitcher who came in to face the pinch hitter, a right-handed
// hitter is never tried and a switch hitter beats a better left-handed one.
TEST_F(PinchHitterChoiceTest, APinchHitterReplacedIsASwitchHitterFirst) {
  struct Case {
    const char* what;
    bool switchHitterThere;
    int chosen;
  };
  for (const Case& k : {Case{"with a switch hitter", true, 22}, Case{"without", false, 21}}) {
    SCOPED_TRACE(k.what);
    SetUp();
    game::Game().PlateAppearance.PinchHitterIn = true;
    store::Sides().SidePlayers(kSide, 20).Bats = "R";
    Hitter(20, 400, 180);
    store::Sides().SidePlayers(kSide, 21).Bats = "L";
    Hitter(21, 400, 160);
    store::Sides().SidePlayers(kSide, 22).Bats = "S";
    Hitter(22, 400, 130);
    if (k.switchHitterThere) {
      BenchOnly({20, 21, 22});
    } else {
      BenchOnly({20, 21});
    }
    game::Game().Counts.Inning = 8;
    Up(5);
    test::FixedDraws draws;
    ChoosePinchHitter();
    EXPECT_EQ(Chosen(), k.chosen);
  }
}

TEST_F(PinchHitterChoiceTest, FromThe2022SeasonOnSmallerMarginsDo) {
  // A hitter about 0.12 better than the batter in the 5th inning: short of
  // the margin before 2022, past it after.
  for (int season : {2021, 2022}) {
    SCOPED_TRACE(season);
    SetUp();
    store::Teams(kTeam).Season = static_cast<std::int16_t>(season);
    BenchOnly({20});
    Hitter(6, 400, 120);
    Hitter(20, 400, 140);
    game::Game().Counts.Inning = 5;
    Up(5);
    test::FixedDraws draws(1, 0.0F);
    ChoosePinchHitter();
    EXPECT_EQ(Chosen(), season >= 2022 ? 20 : 0);
  }
}

TEST_F(PinchHitterChoiceTest, TheLowerSlotWinsATieAndAScoreOfNothingNever) {
  // Equal hitters: the first in roster order.
  Up(5);
  {
    test::FixedDraws draws;
    ChoosePinchHitter();
  }
  EXPECT_EQ(Chosen(), 20);
  // The only man left scores nothing: a pitcher without a hitter's at-bats.
  SetUp();
  BenchOnly({40});
  Bench().PinchHitterCount = 1;
  // The batter must go: a platoon player facing the wrong hand.
  store::Sides().SidePlayers(kSide, 6).LimitBattingVsRHP = 1;
  Hitter(40, 8, 4);
  Up(5);
  test::FixedDraws draws;
  ChoosePinchHitter();
  EXPECT_EQ(Chosen(), 0);
  EXPECT_EQ(PinchHit().PinchHitterValue, 0);
}

// A player whose season length was never set counts a full season in his
// share of the at-bats: over-used, he gives way to the next man.
TEST_F(PinchHitterChoiceTest, AnUnsetSeasonLengthCountsAsAFullSeason) {
  for (int seasonGames : {162, 0}) {
    SCOPED_TRACE(seasonGames);
    SetUp();
    BenchOnly({20, 21});
    store::Teams(kTeam).Wins = 40;
    store::Teams(kTeam).Losses = 41;
    for (int slot : {20, 21}) {
      store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
      p.PinchHitRank[1] = p.PinchHitRank[2] = 5;
      p.TargetAtBats = 400;
    }
    // Slot 20 has batted 300 times of his 202 due by now; slot 21, 100.
    store::Sides().SidePlayers(kSide, 20).Batting(2, 2).AB = 300;
    store::Sides().SidePlayers(kSide, 21).Batting(2, 2).AB = 100;
    Hitter(21, 400, 130);
    store::UsageTables().SideSeasonGames(kSide, 20) = seasonGames;
    game::Game().Counts.Inning = 6;
    Up(5);
    test::FixedDraws draws;
    ChoosePinchHitter();
    EXPECT_EQ(Chosen(), 21);
  }
}

}  // namespace
}  // namespace zephra::manager
