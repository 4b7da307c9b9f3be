/*
 * Moves runners between numbered positions and checks what travels with them: 0 is the batter, 1
 * to 3 the bases, 4 home, and 5 upward hold runners kept after scoring. A runner is spread over
 * six parallel arrays in Counts() that share the position as index, so a move or a clearing has to
 * treat them together. AdvanceRunner and ClearBase take their position from CurrentRunnerBase,
 * which must be set before the call. The last tests follow a side effect of advancing, the extra
 * bases counted against an outfielder.
 */
#include "engine/runs/runner_positions.h"

#include <gtest/gtest.h>

#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

class RunnerPositionsTest : public test::ScoringTest {
 protected:
  static void Advance(int base) {
    Counts().CurrentRunnerBase = base;
    AdvanceRunner();
  }
  // The two pitchers get different numbers, 11 and 12, so that a move which mixed them up would
  // show.
  static void SetAllSix(int position, int slot) {
    game::GameCounts& c = Counts();
    c.RunnerOnBase[position] = slot;
    c.RunnerResponsiblePitcher[position] = 11;
    c.RunnerChargedPitcher[position] = 12;
    c.RunnerMisplayBases[position] = 2;
    c.RunnerScoredMark[position] = 1;
    c.RunnerReachedOnPassedBall[position] = 1;
  }
  // True only when all six entries are 0; a single leftover value makes the position count as
  // occupied.
  static bool Empty(int position) {
    const game::GameCounts& c = Counts();
    return c.RunnerOnBase[position] == 0 && c.RunnerResponsiblePitcher[position] == 0 &&
           c.RunnerChargedPitcher[position] == 0 && c.RunnerMisplayBases[position] == 0 &&
           c.RunnerScoredMark[position] == 0 && c.RunnerReachedOnPassedBall[position] == 0;
  }
};

TEST_F(RunnerPositionsTest, TheBatterGoesToFirstWithHisPitchers) {
  PutRunner(0, kBatter);
  Advance(0);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Counts().RunnerResponsiblePitcher[1], kPitcher);
  EXPECT_EQ(Counts().RunnerChargedPitcher[1], kPitcher);
  EXPECT_TRUE(Empty(0));
  EXPECT_EQ(Counts().CurrentRunnerBase, 0);
}

TEST_F(RunnerPositionsTest, TheRunnerFromThirdTakesAllSixEntriesHome) {
  SetAllSix(3, 7);
  Advance(3);
  const game::GameCounts& c = Counts();
  EXPECT_EQ(c.RunnerOnBase[4], 7);
  EXPECT_EQ(c.RunnerResponsiblePitcher[4], 11);
  EXPECT_EQ(c.RunnerChargedPitcher[4], 12);
  EXPECT_EQ(c.RunnerMisplayBases[4], 2);
  EXPECT_EQ(c.RunnerScoredMark[4], 1);
  EXPECT_EQ(c.RunnerReachedOnPassedBall[4], 1);
  EXPECT_TRUE(Empty(3));
}

// Tries both sides of the range limits: 1 and 4 are emptied, while 0 and 5 keep their entries even
// though ClearBase was called for them.
TEST_F(RunnerPositionsTest, ClearBaseEmptiesOnlyBasesAndHome) {
  struct Case {
    int position;
    bool emptied;
  };
  for (const Case& k : {Case{0, false}, Case{1, true}, Case{4, true}, Case{5, false}}) {
    SetAllSix(k.position, 6);
    Counts().CurrentRunnerBase = k.position;
    ClearBase();
    EXPECT_EQ(Empty(k.position), k.emptied) << k.position;
  }
}

// The batter is put on first once the forced runners have moved up.
TEST_F(RunnerPositionsTest, KeptRunnersMoveOnAWalkOnlyWithNoGapBelowThem) {
  struct Case {
    const char* name;
    game::ResultCode result;
    bool secondAndThird, home;
    bool kept5Moves;
  };
  // On a walk the push has to pass through every position up to home. With second, third and home
  // filled, slot 8 goes from 5 to 6 and slot 9 from 6 to 7; with home or third empty the chain
  // breaks and both stay. A single moves them despite the gap.
  for (const Case& k : {Case{"walk, first base empty before", game::ResultCode::Walk, false, false, false},
                        Case{"walk, bases loaded and home filled", game::ResultCode::Walk, true, true, true},
                        Case{"walk, home empty", game::ResultCode::Walk, true, false, false},
                        Case{"single with a gap", game::ResultCode::Single, false, false, true}}) {
    // This loop does not call SetUp, so runners left over from the previous case would otherwise
    // fill the gaps being tested.
    ClearRunners();
    game::Game().Play.Result = k.result;
    PutRunner(0, kBatter);
    if (k.secondAndThird) {
      PutRunner(2, 5);
      PutRunner(3, 6);
    } else {
      PutRunner(2, 5);
    }
    if (k.home) PutRunner(4, 7, 1);
    PutRunner(5, 8, 1);
    PutRunner(6, 9, 2);
    Advance(0);
    const game::GameCounts& c = Counts();
    if (k.kept5Moves) {
      EXPECT_EQ(c.RunnerOnBase[6], 8) << k.name;
      EXPECT_EQ(c.RunnerMisplayBases[6], 1) << k.name;
      EXPECT_EQ(c.RunnerOnBase[7], 9) << k.name;
      EXPECT_EQ(c.RunnerMisplayBases[7], 2) << k.name;
      EXPECT_TRUE(Empty(5)) << k.name;
      EXPECT_EQ(c.RunnerChargedPitcher[7], 0) << "the charged pitcher stays behind: " << k.name;
    } else {
      EXPECT_EQ(c.RunnerOnBase[5], 8) << k.name;
      EXPECT_EQ(c.RunnerOnBase[6], 9) << k.name;
      EXPECT_EQ(c.RunnerOnBase[7], 0) << k.name;
    }
  }
}

TEST_F(RunnerPositionsTest, AnOutfielderIsChargedWithExtraBasesInAnAdvancePhase) {
  struct Case {
    const char* name;
    int fielder;
    bool playoff;
    int expected;
  };
  for (const Case& k : {Case{"center fielder", 8, false, 2}, Case{"playoff game", 8, true, 0},
                        Case{"infielder", 6, false, 0}}) {
    // The counters are reset by hand because the loop does not call SetUp; the 2 from the first
    // case would otherwise still be there in the playoff case, which expects 0.
    store::Sides().SidePlayers2(2, 8).OutfieldCounter(8, 2) = 0;
    store::Sides().SidePlayers2(2, 8).OutfieldCounter(8, 3) = 0;
    game::Game().PlayoffGame = k.playoff;
    game::Game().Play.ActiveContinuation = game::ContinuationCode::SingleContinue;
    game::Game().Play.FielderPosition = k.fielder;
    PutRunner(2, 5);
    PutRunner(1, 6);
    // The runner on second has to go first to free the base for the one behind him. Each advance
    // adds one, which makes the expected 2.
    Advance(2);
    Advance(1);
    for (int set = 2; set <= 3; ++set) {
      EXPECT_EQ(store::Sides().SidePlayers2(2, 8).OutfieldCounter(8, set), k.expected) << k.name << " " << set;
    }
  }
}

// The two counters are capped separately: the one at 255 stays there, while the other still goes
// from 0 to 1. One more than 255 would not fit in an unsigned byte.
TEST_F(RunnerPositionsTest, TheExtraBaseCountStopsAt255) {
  store::Sides().SidePlayers2(2, 9).OutfieldCounter(9, 2) = 255;
  game::Game().Play.ActiveContinuation = game::ContinuationCode::FlyOutContinue;
  game::Game().Play.FielderPosition = 9;
  PutRunner(3, 5);
  Advance(3);
  EXPECT_EQ(store::Sides().SidePlayers2(2, 9).OutfieldCounter(9, 2), 255);
  EXPECT_EQ(store::Sides().SidePlayers2(2, 9).OutfieldCounter(9, 3), 1);
}

}  // namespace
}  // namespace zephra::engine
