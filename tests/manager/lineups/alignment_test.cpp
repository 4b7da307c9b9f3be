/*
 * Checks how `SetDefensiveAlignment` places the infield, the outfield and the first baseman for
 * the fielding side. Each test writes counts, runners, score and manager tendencies straight into
 * the global game state, calls the function and reads the outcome back from `Play.Calls`. The
 * state persists between calls, so a test that loops must set again whatever its cases vary. Where
 * chance decides, a test either scripts the draws or repeats the call often enough for the
 * outcomes to show.
 */
#include <gtest/gtest.h>

#include "manager/game_decisions.h"
#include "support/fixtures/relief_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::manager {
namespace {

using game::FirstBaseHold;
using game::InfieldAlignment;
using game::OutfieldAlignment;
using Draws = test::ScriptedDraws;

// Side 1 in the field against the nine right-handed batters of side 2,
// who bat at home, the catcher up; no tendency item set.
class AlignmentTest : public test::ReliefTest {
 protected:
  void SetUp() override {
    // The base fixture goes first, so that the zeroed items and the batting spot below are written
    // over its state and not under it.
    ReliefTest::SetUp();
    for (int item : {12, 13, 14}) Item(item) = 0;
    game::Game().Counts.BattingSpot[2] = 2;
  }

  // Returns a reference into the stored tendencies, so `Item(12) = 6` changes what the next
  // alignment reads. The tests use 12 for the infield in and 13 for guarding the lines.
  std::uint8_t& Item(int n) { return store::Managers(kTeam).Tendencies[n]; }

  void Bases(bool first, bool second, bool third) {
    game::GameCounts& c = game::Game().Counts;
    // A base holds the runner's roster slot and 0 means empty, so the three runners get different
    // slots, 7, 8 and 9.
    c.RunnerOnBase[1] = first ? 7 : 0;
    c.RunnerOnBase[2] = second ? 8 : 0;
    c.RunnerOnBase[3] = third ? 9 : 0;
  }

  // The pitcher, a good bunter, is up.
  void PitcherBats() {
    game::Game().Counts.BattingSpot[2] = 1;
    game::Game().Counts.BattingOrderPosition(2, 1) = 1;
    store::Sides().SidePlayers(2, 1).BuntSac = 110;
  }

  const game::PitchCalls& Calls() const { return game::Game().Play.Calls; }
};

TEST_F(AlignmentTest, ABallShortOfTwoStrikesKeepsTheAlignmentAndTwoStrikesComputeItAgain) {
  game::GameState& g = game::Game();
  g.Play.Calls.Infield = InfieldAlignment::Guard;
  g.Play.Calls.Outfield = OutfieldAlignment::NoDoubles;
  g.Play.Calls.FirstBaseHoldMode = FirstBaseHold::Behind;
  g.Play.Result = game::ResultCode::Ball;
  g.Counts.Balls = 1;
  g.Counts.Strikes = 1;
  {
    // Nothing is scripted here because keeping the alignment needs no chance. The scope ends
    // before the second call, which computes the alignment afresh.
    Draws none;
    SetDefensiveAlignment(kSide);
  }
  EXPECT_EQ(Calls().Infield, InfieldAlignment::Guard);
  EXPECT_EQ(Calls().Outfield, OutfieldAlignment::NoDoubles);
  EXPECT_EQ(Calls().FirstBaseHoldMode, FirstBaseHold::Behind);
  g.Play.Result = game::ResultCode::Strike;
  g.Counts.Strikes = 2;
  SetDefensiveAlignment(kSide);
  EXPECT_EQ(Calls().Infield, InfieldAlignment::Normal);
  EXPECT_EQ(Calls().Outfield, OutfieldAlignment::Normal);
  EXPECT_EQ(Calls().FirstBaseHoldMode, FirstBaseHold::Holding);
}

// The side given is aligned whatever `CurrentSide` names, and the caller's
// `CurrentSide` is left as it was.
TEST_F(AlignmentTest, TheSideGivenIsAlignedAndTheCallersSideKept) {
  game::GameState& g = game::Game();
  g.Play.Result = game::ResultCode::Strike;
  g.Counts.Strikes = 2;
  // Neither side has number 3, so finding it afterwards shows that the caller's value was put back
  // and not replaced by 1 or 2.
  store::Cursor().CurrentSide = 3;
  SetDefensiveAlignment(kSide);
  EXPECT_EQ(Calls().Infield, InfieldAlignment::Normal);
  EXPECT_EQ(Calls().Outfield, OutfieldAlignment::Normal);
  EXPECT_EQ(Calls().FirstBaseHoldMode, FirstBaseHold::Holding);
  EXPECT_EQ(store::Cursor().CurrentSide, 3);
}

// A spot an injury emptied may come up before it is filled: the defence
// aligns against nobody at bat.
TEST_F(AlignmentTest, AnEmptyBattingSpotIsAlignedAgainst) {
  game::GameCounts& c = game::Game().Counts;
  // Slot 0 is nobody. The alignment must carry it through as `CurrentBatter` 0 and still settle on
  // an infield.
  c.BattingOrder(2, 2) = 0;
  c.BattingOrderPosition(2, 2) = 0;
  SetDefensiveAlignment(kSide);
  EXPECT_EQ(c.CurrentBatter, 0);
  EXPECT_EQ(Calls().Infield, InfieldAlignment::Normal);
}

TEST_F(AlignmentTest, WithTwoOutsTheInfieldEndsNormal) {
  game::GameCounts& c = game::Game().Counts;
  PitcherBats();
  // Both items are set so that the infield in and the guarded lines have a reason to come up; two
  // outs must override them in all 80 pairs of inning and bases.
  Item(12) = 6;
  Item(13) = 10;
  c.Outs = 2;
  for (int inning = 1; inning <= 10; ++inning) {
    for (int bases = 0; bases < 8; ++bases) {
      c.Inning = inning;
      // The bits of `bases` pick the runners: 5 is 1 + 4, a runner on first and one on third.
      Bases(bases & 1, bases & 2, bases & 4);
      SetDefensiveAlignment(kSide);
      EXPECT_EQ(Calls().Infield, InfieldAlignment::Normal) << inning << " " << bases;
    }
  }
}

TEST_F(AlignmentTest, APitcherBattingWithTheBasesLoadedNeverFacesTheCornersIn) {
  game::GameCounts& c = game::Game().Counts;
  PitcherBats();
  // Proves that the corners can come in at all for this batter. Without it the loop would also
  // pass if that alignment were never chosen.
  bool cornersOtherwise = false;
  for (int i = 0; i < 200; ++i) {
    // Outs alternate between 0 and 1 while innings run from 1 to 9, so the 18 pairs come round
    // about 11 times in 200 passes.
    c.Outs = i % 2;
    c.Inning = 1 + i % 9;
    Bases(true, true, true);
    SetDefensiveAlignment(kSide);
    EXPECT_NE(Calls().Infield, InfieldAlignment::Corners);
    EXPECT_NE(Calls().Infield, InfieldAlignment::InThird);
    Bases(true, true, false);
    SetDefensiveAlignment(kSide);
    cornersOtherwise = cornersOtherwise || Calls().Infield == InfieldAlignment::Corners;
  }
  EXPECT_TRUE(cornersOtherwise);  // the same batter with a base open
}

TEST_F(AlignmentTest, GuardLinesCountsFromAFixedInningOrBackFromTheLastScheduled) {
  game::GameCounts& c = game::Game().Counts;
  Bases(true, false, false);
  Score(1, 0);
  c.BattingSpot[2] = 3;
  struct Case {
    int item;
    int scheduled;
    int inning;
    bool guarded;
  };
  // Item 6 guards in the 4th inning but not in the 3rd, and in the 4th of a seven-inning game too.
  // Item 2 counts back: 9 - 2 + 1 = 8, so the 7th is too early. Item 0 does not guard even in the
  // 9th.
  const Case cases[] = {{6, 9, 3, false}, {6, 9, 4, true}, {6, 7, 4, true},
                        {2, 9, 7, false}, {2, 9, 8, true}, {0, 9, 9, false}};
  for (const Case& k : cases) {
    Item(13) = static_cast<std::uint8_t>(k.item);
    c.ScheduledInnings = k.scheduled;
    c.Inning = k.inning;
    Draws draws(Draws::Mode::Lenient);
    // A draw equal to the chance still counts as a success, so 95 tests the upper edge.
    if (k.guarded) draws.Int(100, 95);  // the chance, 95 in the 3rd spot
    SetDefensiveAlignment(kSide);
    EXPECT_EQ(Calls().Infield == InfieldAlignment::Guard, k.guarded) << k.item << " " << k.scheduled << " " << k.inning;
  }
}

TEST_F(AlignmentTest, NotHoldingRunnersPlaysBehindUnlessALateLeadBringsTheFirstBasemanBack) {
  game::GameCounts& c = game::Game().Counts;
  Bases(true, false, false);
  struct Case {
    int inning;
    int lead;
    FirstBaseHold hold;
  };
  // In the 9th a lead of one or two runs has the runner held. A tie, a lead of three, or a lead of
  // one as early as the 5th leaves the first baseman behind him.
  const Case cases[] = {{5, 1, FirstBaseHold::Behind}, {9, 1, FirstBaseHold::Holding}, {9, 2, FirstBaseHold::Holding},
                        {9, 3, FirstBaseHold::Behind}, {9, 0, FirstBaseHold::Behind}};
  for (const Case& k : cases) {
    c.Inning = k.inning;
    Score(k.lead, 0);
    SetDefensiveAlignment(kSide);
    EXPECT_EQ(Calls().FirstBaseHoldMode, k.hold) << k.inning << " " << k.lead;
  }
}

// "Infield In" bounds the early infield-in against the inning: from v
// innings before the end of the scheduled game, never at 0.
TEST_F(AlignmentTest, InfieldInCountsBackFromTheLastScheduledInning) {
  game::GameCounts& c = game::Game().Counts;
  Bases(false, false, true);
  struct Case {
    int item;
    int inning;
    InfieldAlignment infield;
  };
  // Item 3 covers the last three innings of nine: 9 - 3 + 1 = 7, so the 7th qualifies and the 6th
  // does not.
  const Case cases[] = {{3, 7, InfieldAlignment::In}, {3, 6, InfieldAlignment::Normal}, {0, 7, InfieldAlignment::Normal}};
  for (const Case& k : cases) {
    Item(12) = static_cast<std::uint8_t>(k.item);
    c.Inning = k.inning;
    Draws draws(Draws::Mode::Lenient);
    // The script follows the order in which the alignment draws. The first five draws take the top
    // of their range so that the earlier choices are passed over, and the two 1s then let the
    // early infield in happen. A draw added ahead of these in the code would shift the numbers to
    // the wrong decisions.
    draws.Int(3, 3).Int(3, 3).Int(4, 4).Int(3, 3);  // the sacrifice watch
    draws.Int(3, 3);                                // no third baseman in alone
    draws.Int(100, 1).Int(3, 1);                    // the early infield in
    SetDefensiveAlignment(kSide);
    EXPECT_EQ(Calls().Infield, k.infield) << k.item << " " << k.inning;
  }
}

}  // namespace
}  // namespace zephra::manager
