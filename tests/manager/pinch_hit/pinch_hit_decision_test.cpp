#include <gtest/gtest.h>

#include "game/state.h"
#include "manager/game_decisions.h"
#include "manager/state.h"
#include "support/fixtures/pinch_hit_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::manager {
namespace {

class PinchHitDecisionTest : public test::PinchHitTest {
 protected:
  void SetTendency(int item, int value) { store::Managers(kTeam).Tendencies[item] = static_cast<std::uint8_t>(value); }

  void LogNote(const char* text) {
    game::CurrentPlay& play = game::Game().Play;
    play.PitchLog[++play.PitchLogCount].Description = text;
  }
};

// On the screen, in the 2nd inning, a left-handed batter against the
// right-handed starter: only what the case names calls for the decision.
TEST_F(PinchHitDecisionTest, ThePreCheckAnswers) {
  struct Case {
    const char* what;
    const char* lastLog;
    int battersFaced;
    bool humanSubsOnly;
    bool emptySpot;
    int inning;
    bool expected;
  };
  const Case cases[] = {
      {"nothing calls for it", "", 10, false, false, 2, false},
      {"a pinch hitter was just logged", ">Hitter batting", 10, false, false, 6, false},
      {"a new pitcher who faced nobody", ">Arm pitching", 0, false, false, 2, true},
      {"an empty spot", "", 10, false, true, 2, true},
      {"an empty spot, people making the substitutions", "", 10, true, true, 2, false},
      {"the late innings", "", 10, false, false, 6, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.what);
    SetUp();
    game::GameState& g = game::Game();
    g.PlayWithoutScreen = false;
    store::Setup().HumanSubsOnly = k.humanSubsOnly ? 1 : 0;
    g.Counts.Inning = k.inning;
    store::Sides().SidePlayers(kSide, 6).Bats = "L";
    if (*k.lastLog != 0) LogNote(k.lastLog);
    store::Sides().SidePlayers(kOther, 1).Pitching[3].BF = static_cast<std::int16_t>(k.battersFaced);
    if (k.emptySpot) g.Counts.BattingOrder(kSide, 5) = 0;
    Up(5);
    test::FixedDraws draws;
    EXPECT_EQ(CheckPinchHitNeeded(kSide), k.expected);
  }
}

TEST_F(PinchHitDecisionTest, NothingHappensOnceThePlateAppearanceIsUnderWay) {
  game::GameState& g = game::Game();
  Up(5);
  g.Counts.Inning = 9;
  g.Counts.Balls = 1;
  const game::GameCounts before = g.Counts;
  test::ScriptedDraws none;
  ManagePinchHitting(kSide);
  EXPECT_EQ(InSpot(5), 6);
  EXPECT_EQ(g.Play.PitchLogCount, 0);
  EXPECT_EQ(Relief().PitcherLeftToBatSide, 0);
  EXPECT_EQ(g.Counts.Balls, before.Balls);
}

// "PH For Batters" 4 counts back from the last scheduled inning: the 6th of
// nine innings, the 4th of seven.
TEST_F(PinchHitDecisionTest, PositionPlayersArePinchHitForFromTheTendencysInning) {
  struct Case {
    int scheduled;
    int inning;
    bool pinchHit;
  };
  for (const Case& k : {Case{9, 5, false}, Case{9, 6, true}, Case{7, 3, false}, Case{7, 4, true}}) {
    SCOPED_TRACE(testing::Message() << k.inning << " of " << k.scheduled);
    SetUp();
    SetTendency(8, 4);
    game::GameState& g = game::Game();
    g.Counts.ScheduledInnings = k.scheduled;
    g.Counts.Inning = k.inning;
    Up(5);
    test::FixedDraws draws;
    ManagePinchHitting(kSide);
    EXPECT_EQ(InSpot(5), k.pinchHit ? 20 : 6);
    EXPECT_EQ(g.PlateAppearance.PinchHitterIn, k.pinchHit);
  }
}

// The catcher stays in before the last scheduled inning; any pinch hitter
// needs two catchers on the bench.
TEST_F(PinchHitDecisionTest, CatchersAreKeptAndTwoBenchCatchersAreRequired) {
  struct Case {
    int inning;
    int benchCatchers;
    bool pinchHit;
  };
  for (const Case& k : {Case{8, 2, false}, Case{9, 2, true}, Case{9, 1, false}}) {
    SCOPED_TRACE(testing::Message() << "inning " << k.inning << ", bench catchers " << k.benchCatchers);
    SetUp();
    SetTendency(8, 8);
    if (k.benchCatchers < 2) store::Sides().SidePlayers(kSide, 31).Team = 0;
    game::Game().Counts.Inning = k.inning;
    Up(1);
    test::FixedDraws draws;
    ManagePinchHitting(kSide);
    EXPECT_EQ(InSpot(1), k.pinchHit ? 20 : 2);
  }
}

TEST_F(PinchHitDecisionTest, APitcherLeftToBatIsMarkedForTheNextHalfInning) {
  // A starter who finishes some of his games, fresh, with a lead in the 7th.
  game::GameState& g = game::Game();
  g.Counts.Inning = 7;
  Score(1, 0);
  Bench().AvailableRelieverCount[kSide] = 4;
  Up(9);
  test::FixedDraws draws;
  ManagePinchHitting(kSide);
  EXPECT_EQ(InSpot(9), 1);
  EXPECT_EQ(Relief().PitcherLeftToBatSide, kSide);
  EXPECT_EQ(Relief().PitcherLeftToBatSlot, 1);
}

// With no reliever counted at the last bench count, the pitcher bats.
TEST_F(PinchHitDecisionTest, APitcherWithoutABullpenBatsUnmarked) {
  game::Game().Counts.Inning = 9;
  Score(0, 3);
  Up(9);
  test::ScriptedDraws none;
  ManagePinchHitting(kSide);
  EXPECT_EQ(InSpot(9), 1);
  EXPECT_EQ(Relief().PitcherLeftToBatSide, 0);
}

// A first-rank closer bats in the 9th with a one-run lead. He hits for
// himself only when this side's bullpen has no proven closer, whatever slot
// an earlier scan of either side left behind: here it has one, and a
// pinch hitter goes up.
TEST_F(PinchHitDecisionTest, TheCloserAtBatIsWeighedAgainstHisOwnBullpen) {
  struct Outcome {
    int inSpot = 0;
    int markedSide = 0;
  };
  auto decide = [this](int leftOver) {
    SetUp();
    game::GameState& g = game::Game();
    store::PlayerRecord& closer = store::Sides().SidePlayers(kSide, 1);
    closer.Pitching[1] = store::PitchingStatLine{};
    closer.Pitching[1].G = 60;
    closer.Pitching[1].Sv = 10;
    closer.Pitching[1].Outs = 180;
    closer.CloserRank[1] = 5;
    closer.CloserRank[2] = 4;
    g.PitchersUsedCount[kSide] = 2;
    store::PlayerRecord& proven = store::Sides().SidePlayers(kSide, 40);
    proven.CloserRank[1] = proven.CloserRank[2] = 5;
    proven.Pitching[1].Sv = 30;
    g.Counts.Inning = 9;
    Score(3, 2);
    Bench().AvailableRelieverCount[kSide] = 4;
    Relief().BestCloserCandidate = leftOver;
    Up(9);
    test::FixedDraws draws(2);
    ManagePinchHitting(kSide);
    return Outcome{InSpot(9), Relief().PitcherLeftToBatSide};
  };
  const Outcome afterNobody = decide(3);
  const Outcome afterProven = decide(40);
  for (const Outcome& outcome : {afterNobody, afterProven}) {
    EXPECT_EQ(outcome.inSpot, 20);
    EXPECT_EQ(outcome.markedSide, 0);
  }
}

TEST_F(PinchHitDecisionTest, AnEmptySpotIsFilledByTheChoice) {
  game::GameState& g = game::Game();
  g.Counts.BattingOrder(kSide, 5) = 0;
  g.Counts.BattingOrderPosition(kSide, 5) = 0;
  Up(5);
  store::Cursor().CurrentSide = kOther;  // the side given counts, not the cursor
  test::FixedDraws draws;
  ManagePinchHitting(kSide);
  EXPECT_EQ(InSpot(5), 20);
  EXPECT_EQ(g.Play.PitchLogCount, 1);
  EXPECT_EQ(store::Cursor().CurrentSide, kOther);
}

}  // namespace
}  // namespace zephra::manager
