/*
 * Runs ResolveBuntPopUp and ResolveBallHitsRunner on a prepared play and checks the bases, counts,
 * statistics, score cell and told lines they leave behind. Play sets the result code, the runners
 * and the outs, and the resolver then does all the work in one call. Tests that loop over seeds
 * check results that must hold whatever is drawn. Tests with ScriptedDraws fix the draws in order,
 * so one exact course of the play and its wording can be compared.
 */
#include <gtest/gtest.h>

#include <string>

#include "../grounders/grounder_test.h"
#include "engine/outs/out_resolvers.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// Side 1 bats and side 2 fields throughout, so hits and at-bats are read from side 1 and putouts
// from side 2.
class RunnerOdditiesTest : public test::GrounderTest {
 protected:
  void SetUp() override {
    GrounderTest::SetUp();
    Player(2, 2).LastName = "Backstop";
  }

  // Outs and OutsAfterPlay start equal, and the told lines are emptied so that Lines and AnyLine
  // see this play alone.
  void Play(game::ResultCode code, game::BaseState bases, int outs, std::uint64_t seed) {
    FreshPlay(code, bases, seed);
    Counts().Outs = Counts().OutsAfterPlay = outs;
    game::Game().Play.PlayLines = {};
  }

  // Adds both columns of set 3, so a test need not know in which of the two the hit is booked.
  static int Hits() {
    return Player(1, kBatter).Batting(3, 1).H + Player(1, kBatter).Batting(3, 2).H;
  }
  static int AtBats() {
    return Player(1, kBatter).Batting(3, 1).AB + Player(1, kBatter).Batting(3, 2).AB;
  }
};

TEST_F(RunnerOdditiesTest, APoppedBuntSingleMovesEveryRunnerUpAndIsNoBuntHit) {
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    SCOPED_TRACE(seed);
    Play(game::ResultCode::Single, game::BaseState::Loaded, 1, seed);
    game::Game().Play.Calls.BuntOn = true;
    // Zeroed on each pass, so the 0 expected below shows that the popped single counts as a hit
    // and an at-bat but not as a bunt single.
    Player2(1, kBatter).BuntSingles[3] = 0;
    const int runs = Counts().TeamRuns[1];
    const int hits = Hits();
    const int atBats = AtBats();
    ResolveBuntPopUp();
    // Slot 4 began on first and slot 5 on second. Each moves up one base behind the runner from
    // third, which the cell lists lead runner first: 3H, 23, 12.
    EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
    EXPECT_EQ(Counts().RunnerOnBase[2], 4);
    EXPECT_EQ(Counts().RunnerOnBase[3], 5);
    EXPECT_EQ(Counts().TeamRuns[1], runs + 1);
    EXPECT_EQ(Counts().Outs, 1);
    EXPECT_EQ(Hits(), hits + 1);
    EXPECT_EQ(AtBats(), atBats + 1);
    EXPECT_EQ(Player2(1, kBatter).BuntSingles[3], 0);
    EXPECT_EQ(Cell(), "S,3H,23,12 ");
    EXPECT_EQ(Description(), "Slugger popped a bunt single, Threeman scored");
    EXPECT_TRUE(AnyLine("he can't make the catch"));
    EXPECT_TRUE(AnyLine("Threeman scores"));
  }
}

TEST_F(RunnerOdditiesTest, ACatchersPopUpIsChasedAndHeWontHaveAPlay) {
  Play(game::ResultCode::Single, game::BaseState::Empty, 0, 1);
  game::Game().Play.Calls.BuntOn = true;
  // Each Int gives the upper bound of a draw and the value it returns, in the order the resolver
  // asks. A draw added, dropped or moved in the resolver means this chain must change too.
  test::ScriptedDraws draws;
  // The pop-up falls in for a base hit: its line names the batter.
  draws.Int(10, 2).Int(10, 5).Int(3, 2).Int(3, 1).Int(3, 2).Int(20, 3).Int(2, 2);
  ResolveBuntPopUp();
  draws.ExpectAllUsed();
  // Lines() leaves out the opening line, which is why that one is compared separately by its
  // number.
  EXPECT_EQ(Lines(),
            "Backstop chasing..\nhe can't make the catch\nhe won't have a play\nthat will be a base hit for Slugger\n");
  EXPECT_EQ(game::PlayLineText(1), "he pops it up!");
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
}

// With runners on first and second the runner on first is hit when the
// 1..3 draw is not 1; the runner on second is, and the runner on first
// then moves up.
TEST_F(RunnerOdditiesTest, WithRunnersOnFirstAndSecondTheRunnerOnFirstIsHitTwoTimesInThree) {
  struct Case {
    int draw;
    int hitBase;
    int fielderDraw;
    int fielder;
    std::string_view cell;
  };
  // The second draw picks the fielder, and its bound depends on who was hit. For the runner from
  // first it is 1..3, where 2 gives the second baseman and 1 the first baseman; for the runner
  // from second it is 1..2, where 1 gives the shortstop.
  for (const Case& k : {Case{2, 1, 2, 4, "S/4u "}, Case{3, 1, 1, 3, "S/3u "}, Case{1, 2, 1, 6, "S/6u "}}) {
    SCOPED_TRACE(k.draw);
    Play(game::ResultCode::HitRunner, game::BaseState::FirstSecond, 0, 1);
    test::ScriptedDraws draws;
    draws.Int(3, k.draw).Int(k.hitBase == 1 ? 3 : 2, k.fielderDraw).Int(2, 2).Int(5, 2).Int(5, 2);
    // The hard grounder's opening: "hard grounder.." and where it goes.
    draws.Phrase(1).Phrase(1).Int(3, 2).Int(5, 2).Int(25, 2).Int(200, 2).Int(3, 2).Int(2, 2).Int(500, 2);
    draws.Int(100, 100).Int(4, 2).Int(10, 1).Int(10, 10).Int(100, 100);
    // The shortstop's case takes one draw of 1..100 fewer than the other two.
    if (k.fielder != 6) draws.Int(100, 100);
    draws.Int(10, 8).Int(20, 2).Int(2, 2).Int(3, 2).Int(30, 2).Int(300, 2).Phrase(1);
    ResolveBallHitsRunner();
    draws.ExpectAllUsed();
    EXPECT_EQ(game::Game().Play.GroundBall.HitRunnerBase, k.hitBase);
    EXPECT_EQ(game::Game().Play.FielderPosition, k.fielder);
    EXPECT_EQ(Cell(), k.cell);
    EXPECT_EQ(Counts().Outs, 1);
    EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
    // If the runner from first is hit, slot 5 simply stays on second. If the runner from second is
    // hit, slot 4 has moved up into his place.
    EXPECT_EQ(Counts().RunnerOnBase[2], k.hitBase == 1 ? 5 : 4);
    EXPECT_EQ(Counts().RunnerOnBase[3], 0);
    // The fielder gets the putout alone, without an assist, which matches the "u" in the cell.
    EXPECT_EQ(Player(2, k.fielder).Fielding(k.fielder, 3).PO, 1);
    EXPECT_EQ(Player(2, k.fielder).Fielding(k.fielder, 3).A, 0);
    EXPECT_EQ(Description(), "Slugger singled ball hit base runner(" +
                                 std::string(k.hitBase == 1 ? "Oneman" : "Twoman") + ")");
    EXPECT_EQ(game::PlayLineText(1), "hard grounder..");
    EXPECT_EQ(Lines(), std::string(k.hitBase == 1 ? "between 1st and 2nd\nit hit the runner!\nOneman"
                                                   : "up the middle\nit hit the runner!\nTwoman") +
                           " is out\nSlugger gets credit for a single\n");
    Player(2, k.fielder).Fielding(k.fielder, 3).PO = 0;
  }
}

TEST_F(RunnerOdditiesTest, TheBallThatHitsTheRunnerForTheThirdOutLeavesTheBatterOffTheBases) {
  // With two out, the runner from third is the third out. The batter still gets his hit and
  // at-bat, but he is not placed on first and the line giving him credit is not told.
  Play(game::ResultCode::HitRunner, game::BaseState::Third, 2, 4);
  const int hits = Hits();
  const int atBats = AtBats();
  ResolveBallHitsRunner();
  EXPECT_EQ(Counts().Outs, 3);
  EXPECT_EQ(Hits(), hits + 1);
  EXPECT_EQ(AtBats(), atBats + 1);
  for (int base = 1; base <= 3; ++base) EXPECT_EQ(Counts().RunnerOnBase[base], 0) << base;
  EXPECT_EQ(Cell(), "S/5u ");
  EXPECT_EQ(Player(2, 5).Fielding(5, 3).PO, 1);
  EXPECT_FALSE(AnyLine("gets credit for a single"));
}

}  // namespace
}  // namespace zephra::engine
