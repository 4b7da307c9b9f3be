#include <gtest/gtest.h>

#include "game/state.h"
#include "manager/game_decisions.h"
#include "manager/plans/plan_calls.h"
#include "manager/state.h"
#include "support/fixtures/pinch_hit_test.h"

namespace zephra::manager {
namespace {

// Side 1 of the pinch-hit fixture at bat in the 6th of a scoreless game;
// its hitters (slots 2..9) have real stolen bases and fast legs.
class PrePitchPlanTest : public test::PinchHitTest {
 protected:
  void SetUp() override {
    PinchHitTest::SetUp();
    for (int slot = 2; slot <= 9; ++slot) {
      store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
      p.BattingExtra[1].SB = 40;
      p.BattingExtra[1].CS = 10;
      p.BaseRun = 10;
      p.SBJump = 110;  // a jump of 10, stored plus 100
    }
    for (int item = 1; item <= 20; ++item) store::Managers(kTeam).Tendencies[item] = 5;
    for (int item = 1; item <= 20; ++item) store::Managers(kOpponent).Tendencies[item] = 9;
  }

  void Runners(int first, int second, int third) {
    game::GameCounts& c = game::Game().Counts;
    c.RunnerOnBase[1] = first;
    c.RunnerOnBase[2] = second;
    c.RunnerOnBase[3] = third;
  }
  game::PitchCalls& Pitch() { return game::Game().Play.Calls; }
};

TEST_F(PrePitchPlanTest, StealOrderedOnlyWhileItsTendencyAllowsAndTheBasesAreNotLoaded) {
  struct Case {
    const char* name;
    int first, second, third;
    int item;   // tendency item set for the case
    int value;  // its value
    int base;   // the base whose runner goes, 0 none
  };
  const Case cases[] = {
      {"second", 3, 0, 0, 2, 5, 1},   {"never second", 3, 0, 0, 2, 0, 0}, {"third", 0, 4, 0, 3, 5, 2},
      {"never third", 0, 4, 0, 3, 0, 0}, {"home", 0, 0, 5, 4, 5, 3},     {"never home", 0, 0, 5, 4, 0, 0},
      {"loaded", 3, 4, 5, 2, 9, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    test::FixedDraws draws(1, 0.5F);
    draws.Int(2, 2).Int(3, 2);
    Pitch() = {};
    game::GameRecords& r = game::Game().Records;
    r.HoldRunnerFlags[1] = r.HoldRunnerFlags[2] = r.HoldRunnerFlags[3] = 1;
    r.BasePercent[1] = r.BasePercent[2] = r.BasePercent[3] = 90;
    store::Managers(kTeam).Tendencies[k.item] = static_cast<std::uint8_t>(k.value);
    Runners(k.first, k.second, k.third);
    ChooseStealAttempt();
    EXPECT_EQ(Pitch().RunnersGoing, k.base != 0);
    for (int base = 1; base <= 3; ++base) EXPECT_EQ(Pitch().RunnerGoing[base], base == k.base) << base;
    store::Managers(kTeam).Tendencies[k.item] = 5;
  }
}

// Late in the game the runner on second stays unless his chance reaches
// 1 + 208 / (T + 1); with a steal-third tendency of 2 that is 70 1/3, so a
// chance of 70 falls short and 71 is enough.
TEST_F(PrePitchPlanTest, LateStealOfThirdNeedsTheWholeShareOfItsTendency) {
  struct Case {
    int percent;
    bool goes;
  };
  for (const Case& k : {Case{70, false}, Case{71, true}}) {
    SCOPED_TRACE(k.percent);
    test::FixedDraws draws(1, 0.5F);
    draws.Int(2, 2).Int(3, 2);
    Pitch() = {};
    game::Game().Counts.Inning = 7;
    game::GameRecords& r = game::Game().Records;
    r.HoldRunnerFlags[2] = 1;
    r.BasePercent[2] = k.percent;
    store::Managers(kTeam).Tendencies[3] = 2;
    Runners(0, 4, 0);
    ChooseStealAttempt();
    EXPECT_EQ(Pitch().RunnerGoing[2], k.goes);
  }
}

TEST_F(PrePitchPlanTest, NoBuntWithTheBasesEmptyItsTendencyAtZeroOrAThreeBallCount) {
  struct Case {
    const char* name;
    int first;
    int item6;
    int balls;
    bool bunt;
  };
  const Case cases[] = {
      {"runner on first", 3, 5, 0, true},
      {"bases empty", 0, 5, 0, false},
      {"item 6 at 0", 3, 0, 0, false},
      {"3-0 pitch by pitch", 3, 5, 3, false},
  };
  store::PlayerRecord& batter = store::Sides().SidePlayers(kSide, 2);
  batter.Batting(1, 1).SH = batter.Batting(1, 2).SH = 20;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    test::FixedDraws draws(1, 0.5F);
    Pitch() = {};
    game::Game().PitchByPitchMode = k.balls > 0 ? 1 : 0;
    game::Game().Counts.Balls = k.balls;
    store::Managers(kTeam).Tendencies[6] = static_cast<std::uint8_t>(k.item6);
    Runners(k.first, 0, 0);
    ChooseBuntPlay();
    EXPECT_EQ(Pitch().BuntOn, k.bunt);
    EXPECT_EQ(Pitch().Bunt, k.bunt ? game::BuntKind::Sacrifice : game::BuntKind::None);
  }
}

TEST_F(PrePitchPlanTest, FastRunnerOnThirdAndAGoodBunterSqueezeOneTimeInThree) {
  store::PlayerRecord& batter = store::Sides().SidePlayers(kSide, 2);
  batter.Batting(1, 1).SH = batter.Batting(1, 2).SH = 20;
  batter.BuntSac = 10;
  for (int draw = 1; draw <= 3; ++draw) {
    SCOPED_TRACE(draw);
    test::FixedDraws draws(1, 0.5F);
    draws.Int(3, draw);
    Runners(3, 0, 5);
    ChooseBuntPlay();
    ASSERT_TRUE(Pitch().BuntOn);
    EXPECT_EQ(Pitch().SqueezeOn, draw == 1);
    EXPECT_EQ(Pitch().Squeeze, draw == 1 ? game::SqueezeKind::Suicide : game::SqueezeKind::Safety);
  }
}

// The batter (slot 2, left-handed, often walked on purpose) with a runner on
// second is walked by a defence whose item 18 allows it at any inning.
TEST_F(PrePitchPlanTest, IntentionalWalkNeverForAPitcherLoadedBasesItem18AtZeroOrTwoOutsWithTheLead) {
  struct Case {
    const char* name;
    int item18;
    int position;  // of the batter's spot
    bool loaded;
    int outs;
    int fieldingRuns;
    bool walked;
  };
  const Case cases[] = {
      {"walked", 9, 2, false, 0, 0, true},   {"item 18 at 0", 0, 2, false, 0, 0, false},
      {"pitcher up", 9, 1, false, 0, 0, false}, {"bases loaded", 9, 2, true, 0, 0, false},
      {"two out, defence ahead", 9, 2, false, 2, 1, false},
  };
  store::PlayerRecord& batter = store::Sides().SidePlayers(kSide, 2);
  batter.Bats = "L";
  batter.Batting(1, 1).IBB = batter.Batting(1, 2).IBB = 20;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    test::FixedDraws draws(1, 0.5F);
    game::GameCounts& c = game::Game().Counts;
    store::Managers(kOpponent).Tendencies[18] = static_cast<std::uint8_t>(k.item18);
    c.BattingOrderPosition(kSide, 1) = k.position;
    c.Outs = k.outs;
    Score(0, k.fieldingRuns);
    Runners(k.loaded ? 3 : 0, 4, k.loaded ? 5 : 0);
    DecideIntentionalWalk();
    EXPECT_EQ(Pitch().IntentionalWalkOn, k.walked);
  }
}

// A left-handed hitter seldom walked on purpose, facing a left-hander with
// a runner on second, is walked when a weak right-handed batter follows him
// only if the pitcher bats after him; spot 10, which holds the pitcher,
// follows spot 9.
TEST_F(PrePitchPlanTest, ALeftyFacingALeftyIsWalkedOnlyWithThePitcherBattingNext) {
  struct Case {
    const char* name;
    int spot;  // the batter's; the weak right-handed hitter of slot 9 bats in the other of 8 and 9
    bool walked;
  };
  constexpr int kLefty = 28;
  for (const Case& k : {Case{"ninth, the pitcher in spot 10 next", 9, true},
                        Case{"eighth, a right-handed batter next", 8, false}}) {
    SCOPED_TRACE(k.name);
    test::ResetProgramState();
    SetUp();
    OpposingStarter("L");
    store::PlayerRecord& batter = Utility(kLefty);
    batter.Bats = "L";
    batter.Batting(1, 1).IBB = batter.Batting(1, 2).IBB = 1;
    game::GameCounts& c = game::Game().Counts;
    const int other = k.spot == 9 ? 8 : 9;
    c.BattingOrder(kSide, k.spot) = kLefty;
    c.BattingOrderPosition(kSide, k.spot) = 3;
    c.BattingOrder(kSide, other) = 9;
    c.BattingOrderPosition(kSide, other) = 9;
    c.BattingSpot[kSide] = k.spot;
    Runners(0, 4, 0);
    test::FixedDraws draws(1, 0.5F);
    DecideIntentionalWalk();
    EXPECT_EQ(Pitch().IntentionalWalkOn, k.walked);
  }
}

TEST_F(PrePitchPlanTest, PickoffAndPitchoutStayOffWithAWideScoreARunnerGoingOrThreeBalls) {
  struct Case {
    const char* name;
    int fieldingRuns;
    bool going;
    bool atLimit;  // the pickoff limit is reached: only the pitchout is weighed
    int balls;
    game::PitchStrategy strategy;
    int pickoffBase;
  };
  const Case cases[] = {
      {"pickoff", 0, false, false, 0, game::PitchStrategy::Pickoff, 1},
      {"run difference 3", 3, false, false, 0, game::PitchStrategy::Normal, 0},
      {"runner going", 0, true, false, 0, game::PitchStrategy::Pitchout, 0},
      {"pitchout", 0, false, true, 0, game::PitchStrategy::Pitchout, 0},
      {"three balls", 0, false, true, 3, game::PitchStrategy::Normal, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    test::FixedDraws draws(1, 0.5F);
    Pitch() = {};
    Pitch().RunnerGoing[1] = k.going;
    game::GameRecords& r = game::Game().Records;
    r.HoldRunnerFlags[1] = 1;
    r.BasePercent[1] = 80;
    store::League().LeagueRules.MaxPickoffAttempts = k.atLimit ? 1 : 0;
    game::Game().Counts.PickoffThrowCount = k.atLimit ? 1 : 0;
    game::Game().Counts.Balls = k.balls;
    Score(0, k.fieldingRuns);
    Runners(3, 0, 0);
    ChoosePitchoutOrPickoff(kOther);
    EXPECT_EQ(Pitch().Strategy, k.strategy);
    EXPECT_EQ(manager::Calls().PickoffBase, k.pickoffBase);
  }
}

// The jump rating counts from the 100 it is stored above: a runner with no
// jump is not thrown at on a poor chance nor pitched out against. Every
// draw is 1.
TEST_F(PrePitchPlanTest, TheJumpRatingCountsFromTheHundredItIsStoredAbove) {
  enum class Plan { Pickoff, Pitchout };
  struct Case {
    const char* name;
    Plan plan;
    int stored;  // the runner's SBJump
    bool called;
  };
  const Case cases[] = {
      {"an unheld runner rated 0 on a poor chance draws no throw", Plan::Pickoff, 100, false},
      {"a runner rated 0 draws no pitchout", Plan::Pitchout, 100, false},
      {"a runner rated 10 draws the pitchout", Plan::Pitchout, 110, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    test::FixedDraws draws(1, 0.5F);
    Pitch() = {};
    game::GameRecords& r = game::Game().Records;
    const bool pitchout = k.plan == Plan::Pitchout;
    r.HoldRunnerFlags[1] = pitchout ? 1 : 0;
    r.BasePercent[1] = pitchout ? 80 : 25;
    store::League().LeagueRules.MaxPickoffAttempts = pitchout ? 1 : 0;
    game::Game().Counts.PickoffThrowCount = pitchout ? 1 : 0;
    store::Sides().SidePlayers(kSide, 3).SBJump = static_cast<std::uint8_t>(k.stored);
    Runners(3, 0, 0);
    ChoosePitchoutOrPickoff(kOther);
    const game::PitchStrategy wanted = pitchout ? game::PitchStrategy::Pitchout : game::PitchStrategy::Pickoff;
    EXPECT_EQ(Pitch().Strategy == wanted, k.called);
  }
}

}  // namespace
}  // namespace zephra::manager
