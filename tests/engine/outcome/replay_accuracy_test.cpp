#include <gtest/gtest.h>

#include "engine/outcome/adjustments/replay_accuracy.h"
#include "support/fixtures/outcome_test.h"

namespace zephra::engine {
namespace {

// The batter's replay against right-handers is as long as his real season
// there (300 at-bats each), so the step factor is 1.07 without a draw; the
// pitcher's replay is empty, so only the batter's half runs.
class ReplayAccuracyTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::OutcomeState& o = game::Game().Outcome;
    o.Lineup = game::LineupKind::Pro;
    o.BatterSplitPlateAppearances = 600;
    BatterRecord().Batting(2, 2) = BatterRecord().Batting(1, 2);
  }

  store::BattingStatLine& Real() { return BatterRecord().Batting(1, 2); }
  store::BattingStatLine& Replay() { return BatterRecord().Batting(2, 2); }
};

// A chance moves toward the batter's real rate: up while his replay runs
// behind it, a replay still without the event included, down while it runs
// ahead, and not at all without a real rate to move toward.
TEST_F(ReplayAccuracyTest, TheTripleChanceMovesTowardTheRealRate) {
  struct Case {
    int real, replay;
    double factor;
  };
  for (const Case& c : {Case{6, 6, 1}, Case{6, 3, 1.07}, Case{6, 0, 1.07}, Case{6, 12, 1 / 1.07}, Case{0, 2, 1},
                        Case{0, 0, 1}}) {
    Real().Triples = static_cast<std::uint8_t>(c.real);
    Replay().Triples = static_cast<std::uint8_t>(c.replay);
    Chances() = {};
    Chances().HitChance = 250;
    Chances().TripleChance = 5;
    ApplyReplayAccuracyCorrection();
    EXPECT_NEAR(Chances().TripleChance, 5 * c.factor, 1e-9) << c.real << " real, " << c.replay << " replay";
    EXPECT_DOUBLE_EQ(Chances().HitChance, 250) << c.real << " real, " << c.replay << " replay";
  }
}

// The same holds for the pitcher's half: a pitcher whose replay against
// right-handers has no walk yet is behind his real walks.
TEST_F(ReplayAccuracyTest, APitcherWithoutAReplayWalkIsBehindHisRealWalks) {
  Replay().Triples = Real().Triples;
  store::BattingStatLine& pitcherReal = PitcherRecord().Against(1, 2);
  store::BattingStatLine& pitcherReplay = PitcherRecord().Against(2, 2);
  pitcherReplay = pitcherReal;
  // His hits per at-bat and walk stay at the real rate.
  pitcherReplay.AB = static_cast<std::int16_t>(pitcherReal.AB + pitcherReal.BB);
  pitcherReplay.BB = 0;
  Chances() = {};
  Chances().HitChance = 250;
  Chances().WalkChance = 80;
  ApplyReplayAccuracyCorrection();
  EXPECT_NEAR(Chances().WalkChance, 80 * 1.03, 1e-9);
  EXPECT_DOUBLE_EQ(Chances().HitChance, 250);
}

}  // namespace
}  // namespace zephra::engine
