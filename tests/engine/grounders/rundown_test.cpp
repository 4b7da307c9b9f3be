/*
 * Drives ResolveRundown() over grounders hit with runners on second, third, or both, and checks
 * the outs, bases, fielding credits, scoresheet cell and told lines it leaves. Three tests script
 * the draws in the exact order the resolver asks for them, so a draw added, dropped or moved in
 * the engine shows up here. The last test runs seeded random draws instead and checks only what
 * must hold for every outcome.
 */
#include <gtest/gtest.h>

#include <string>

#include "grounder_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// Builds on the grounder fixture but sets the play up through FreshPlay() rather than Grounder(),
// because the resolver under test picks the fielder and tells the grounder's opening itself.
class RundownTest : public test::GrounderTest {
 protected:
  // The shared fixture gives the catcher no name, and the rundown lines tell of throws to him.
  void SetUp() override {
    GrounderTest::SetUp();
    Player(2, 2).LastName = "Backstop";
  }

  // Sets Outs and OutsAfterPlay alike, so a test starts with no error behind it. The lines are
  // cleared so that the opening, "hard grounder..", is row 1; Lines() reads from row 2 and
  // therefore starts at "to third" in these tests.
  void Rundown(game::BaseState bases, int outs) {
    FreshPlay(game::ResultCode::RundownGroundBall, bases, 1);
    Counts().Outs = Counts().OutsAfterPlay = outs;
    game::Game().Play.PlayLines = {};
  }

  // The hard grounder's opening at the fielder: "hard grounder.." on the
  // first line and where it goes on the second.
  static void HardOpening(test::ScriptedDraws& draws, int position) {
    // Each Int(n, v) answers a draw from 1 to n with v, and both the bound and the order must
    // match what the engine asks. A ball to the third baseman takes one more draw from 100 than
    // one to the shortstop, hence the branch on position 5.
    draws.Phrase(1).Phrase(1).Int(3, 2).Int(5, 2).Int(25, 2).Int(200, 2).Int(3, 2).Int(2, 2).Int(500, 2);
    draws.Int(100, 100);
    if (position == 5) draws.Int(100, 100);
    draws.Int(10, 8).Int(20, 2).Int(2, 2).Int(3, 2).Int(30, 2).Int(300, 2).Int(4, 2);
  }
};

// Starting from one out, the tag on Twoman makes two and the throw to first makes three, so the
// pitcher gains two outs and no base stays occupied. The shortstop earns a putout for the tag and
// an assist for the throw, and he and the first baseman each share in the double play.
TEST_F(RundownTest, TheUnassistedTagAndTheDoublePlayWithOneOutEndTheInning) {
  Rundown(game::BaseState::Second, 1);
  const int doublePlays = Counts().TeamDoublePlays[2];
  const int pitcherOuts = PitcherLine(3).Outs;
  test::ScriptedDraws draws;
  draws.Int(10, 2).Int(20, 2).Int(3, 2);             // the shortstop
  draws.Int(3, 2).Int(10, 2);                        // the depth
  HardOpening(draws, 6);
  draws.Int(10, 5);                                  // the caught-off line
  draws.Int(2, 1).Int(10, 2).Int(2, 2).Int(2, 1).Int(5, 2).Phrase(1);  // tag, throw, out at first
  ResolveRundown();
  draws.ExpectAllUsed();
  EXPECT_EQ(Counts().Outs, 3);
  for (int base = 1; base <= 3; ++base) EXPECT_EQ(Counts().RunnerOnBase[base], 0) << base;
  EXPECT_EQ(Cell(), "G6u63/dp ");
  EXPECT_EQ(Description(), "Slugger grounded to short, Twoman tagged out, Slugger out at 1st");
  EXPECT_EQ(game::PlayLineText(1), "hard grounder..");
  EXPECT_EQ(game::PlayLineText(2), "to short");
  EXPECT_EQ(game::PlayLineText(3), "Twoman is caught off 2nd!");
  EXPECT_EQ(game::PlayLineText(4), "Shortstop tags him");
  EXPECT_EQ(Counts().TeamDoublePlays[2], doublePlays + 1);
  EXPECT_EQ(PitcherLine(3).Outs, pitcherOuts + 2);
  EXPECT_EQ(Player(2, 6).Fielding(6, 3).PO, 1);
  EXPECT_EQ(Player(2, 6).Fielding(6, 3).A, 1);
  EXPECT_EQ(Player(2, 6).Fielding(6, 3).DP, 1);
  EXPECT_EQ(Player(2, 3).Fielding(3, 3).PO, 1);
  EXPECT_EQ(Player(2, 3).Fielding(3, 3).DP, 1);
  // The at-bat may be booked under either of the two second indexes, so the sum is checked:
  // exactly one in all.
  EXPECT_EQ(Player(1, kBatter).Batting(3, 1).AB + Player(1, kBatter).Batting(3, 2).AB, 1);
}

TEST_F(RundownTest, ARunnerOnThirdWhoGetsBackLeavesRunnersOnFirstAndThird) {
  Rundown(game::BaseState::Third, 0);
  test::ScriptedDraws draws;
  draws.Int(3, 2).Int(20, 2).Int(3, 2).Int(3, 2).Int(10, 2);
  HardOpening(draws, 5);
  draws.Int(10, 5);
  // The draw from 20 comes out 1 here and the runner gets back; in the next test the same place in
  // the script holds 2 and he is out.
  draws.Int(3, 2).Int(20, 1).Int(5, 2).Int(5, 1);
  ResolveRundown();
  draws.ExpectAllUsed();
  EXPECT_EQ(Cell(), "G52,33,B1 ");
  EXPECT_EQ(Counts().Outs, 0);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Counts().RunnerOnBase[2], 0);
  // The runner put on a base is numbered base + 3, so 6 is still the man who began on third.
  EXPECT_EQ(Counts().RunnerOnBase[3], 6);
  EXPECT_EQ(Counts().RunnerChargedPitcher[1], kPitcher);
  EXPECT_EQ(Lines(),
            "to third\nthey've got Threeman in a rundown!\nHotcorner throws to Backstop\nThreeman is safe at 3rd!\n"
            "Slugger is safe at first\n");
  EXPECT_EQ(Description(), "Slugger grounded to third, Threeman safe in rundown");
  EXPECT_EQ(game::Game().Play.RunnerSafe.View(), "Y");
  EXPECT_EQ(game::Game().Play.RelayPosition, 2);
}

// With runners on second and third the rundown is the runner on third's,
// and the caught-off line names him even on the draw that once named the
// runner on second; the draw is still made.
TEST_F(RundownTest, WithSecondAndThirdTheCaughtOffLineNamesTheRunnerRunDown) {
  Rundown(game::BaseState::SecondThird, 0);
  test::ScriptedDraws draws;
  // With both bases taken the resolver makes one more draw, from 5, than with third alone.
  draws.Int(3, 2).Int(5, 1).Int(20, 2).Int(3, 2).Int(3, 2).Int(10, 2);
  HardOpening(draws, 5);
  draws.Int(10, 2);
  draws.Int(3, 2).Int(20, 2).Int(5, 2).Int(5, 1).Phrase(1);
  ResolveRundown();
  draws.ExpectAllUsed();
  EXPECT_EQ(game::PlayLineText(1), "hard grounder..");
  EXPECT_EQ(game::PlayLineText(3), "Threeman is caught off 3rd!");
  // The catcher takes the throw and makes the tag himself: his is the putout, the third baseman's
  // the assist. Twoman stays on second although third is now empty.
  EXPECT_EQ(Cell(), "G522u,B1 ");
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Counts().RunnerOnBase[3], 0);
  EXPECT_EQ(Counts().RunnerOnBase[2], 5);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Player(2, 2).Fielding(2, 3).PO, 1);
  EXPECT_EQ(Player(2, 5).Fielding(5, 3).A, 1);
  EXPECT_EQ(Description(), "Slugger grounded to third, Threeman out in rundown");
}

// Whatever the draws, the rundown routines move nobody: an out empties
// the runner's base, and only the batter is added on first.
TEST_F(RundownTest, TheRundownRoutinesNeverMoveARunner) {
  for (game::BaseState bases : {game::BaseState::Second, game::BaseState::Third, game::BaseState::SecondThird}) {
    for (std::uint64_t seed = 1; seed <= 60; ++seed) {
      SCOPED_TRACE(std::string(Text(bases)) + " seed " + std::to_string(seed));
      // Odd seeds start with one out and even seeds with none, so both cases run for each base
      // situation and a double play can end the inning but never overrun it.
      Rundown(bases, static_cast<int>(seed % 2));
      const int outsBefore = Counts().Outs;
      // Seeding comes after the setup, so a failing seed named in the trace replays the same
      // draws.
      store::SeedRandom(seed);
      ResolveRundown();
      // The runner at risk is the lead one: on second only when third is empty.
      const int base = bases == game::BaseState::Second ? 2 : 3;
      const int outs = Counts().Outs - outsBefore;
      const bool runnerOut = Counts().RunnerOnBase[base] == 0;
      EXPECT_EQ(runnerOut, outs >= 1);
      if (!runnerOut) {
        EXPECT_EQ(Counts().RunnerOnBase[base], base + 3);
      }
      if (bases == game::BaseState::SecondThird) {
        EXPECT_EQ(Counts().RunnerOnBase[2], 5);
      }
      if (bases == game::BaseState::Third) {
        EXPECT_EQ(Counts().RunnerOnBase[2], 0);
      }
      // Two outs mean the runner and the batter both went, leaving first empty. With one out or
      // none the batter must be standing there.
      EXPECT_EQ(Counts().RunnerOnBase[1], outs == 2 ? 0 : kBatter);
      EXPECT_EQ(Counts().RunnerOnBase[4], 0);
    }
  }
}

}  // namespace
}  // namespace zephra::engine
