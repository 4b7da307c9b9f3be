/*
 * Checks line outs both through ResolveLineOut and through the single steps that follow a catch:
 * the triple play, the throw behind a runner, the choice of base and the telling of the catch.
 * CaughtBy builds the state those steps expect, while tests of the whole resolver start from
 * FreshPlay alone. Where a result depends on chance, a test either scripts the draw or runs many
 * seeds and counts what happened. Fielding credit is read from side 2.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/outs/line_pop/line_out_steps.h"
#include "engine/outs/out_resolvers.h"
#include "game/parts/lines/animation_marks.h"
#include "narration/ball_in_play/play_marks.h"
#include "narration/phrase_builders.h"
#include "narration/state.h"
#include "store/basics/random.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

class LineOutTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().PlayWithoutScreen = true;
  }

  // The state the catch leaves before the runners are played: the out
  // credited to the fielder at `position`, the cell "L" + position.
  void CaughtBy(int position, int location, game::BaseState bases, int outsBefore, std::uint64_t seed) {
    FreshPlay(game::ResultCode::LineOut, bases, seed);
    // The catch is already counted: with nobody out before, both counters read 1 when a step
    // begins.
    Counts().Outs = outsBefore + 1;
    Counts().OutsAfterPlay = outsBefore + 1;
    game::Game().Play.FielderPosition = position;
    game::Game().Play.HitLocation = location;
    // The trailing space belongs to the cell. Later steps extend the text in front of it, so "L6 "
    // becomes "L6u/tp " or "L64/dp ".
    const std::string cell = "L" + std::to_string(position) + " ";
    *game::CurrentBatterCell() = std::string_view(cell);
  }

  // Returns a reference to the live record, which changes as the play is resolved. A test that
  // needs the earlier values must store a copy.
  static const store::FieldingStatLine& Fielding(int position) { return Player(2, position).Fielding(position, 3); }
};

TEST_F(LineOutTest, TheTriplePlayIsNotedUnassistedOrRelayedToFirst) {
  struct Case {
    int unassistedDraw;
    std::string_view cell;
    int shortstopPutouts;  // besides the catch, which the line out credited before
    int secondBasemanPutouts;
    int firstBasemanPutouts;
  };
  // A draw of 1 out of 30 gives the unassisted play, and the 2 gives the relay. In the second cell
  // the doubled backslash is one character: shortstop to second baseman to first baseman.
  const Case cases[] = {{1, "L6u/tp ", 2, 0, 0}, {2, "L643\\tp ", 0, 1, 1}};
  for (const Case& k : cases) {
    CaughtBy(6, 6, game::BaseState::FirstSecond, 0, 1);
    // Copied by value on purpose; a reference would show the new numbers and make each difference
    // zero.
    const store::FieldingStatLine shortstop = Fielding(6);
    const store::FieldingStatLine second = Fielding(4);
    const store::FieldingStatLine first = Fielding(3);
    const int pitcherOuts = PitcherLine(3).Outs;
    const int triplePlays = Counts().TeamTriplePlays[2];
    {
      test::ScriptedDraws draws;
      draws.Int(30, k.unassistedDraw);
      ResolveLineDriveTriplePlay();
    }
    EXPECT_EQ(Cell(), k.cell);
    EXPECT_EQ(Counts().Outs, 3);
    EXPECT_EQ(Counts().OutsAfterPlay, 3);
    EXPECT_EQ(Counts().TeamTriplePlays[2] - triplePlays, 1);
    // Only two outs are added for the pitcher, because CaughtBy raises the outs of the game but
    // leaves his line alone.
    EXPECT_EQ(PitcherLine(3).Outs - pitcherOuts, 2);
    EXPECT_EQ(Fielding(6).PO - shortstop.PO, k.shortstopPutouts) << k.cell;
    EXPECT_EQ(Fielding(4).PO - second.PO, k.secondBasemanPutouts) << k.cell;
    EXPECT_EQ(Fielding(3).PO - first.PO, k.firstBasemanPutouts) << k.cell;
    EXPECT_EQ(Fielding(6).TP - shortstop.TP, 1) << k.cell;
    // The first baseman's putouts serve as the expected triple plays too: 1 when the relay reaches
    // him, 0 when the shortstop does it all himself.
    EXPECT_EQ(Fielding(3).TP - first.TP, k.firstBasemanPutouts) << k.cell;
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
    EXPECT_NE(game::Game().Scoring.PlayDescription.View().find("Twoman caught off 2nd"), std::string_view::npos);
    EXPECT_TRUE(game::PlayAnimationMarks().RunnerCaughtOffBase);
  }
}

// A first baseman who catches the liner and takes the relay has one triple
// play for the play.
TEST_F(LineOutTest, AFirstBasemanInTheTriplePlayTwiceHasOneTriplePlay) {
  CaughtBy(3, 3, game::BaseState::FirstSecond, 0, 1);
  const store::FieldingStatLine first = Fielding(3);
  {
    test::ScriptedDraws draws;
    draws.Int(30, 7);
    ResolveLineDriveTriplePlay();
  }
  // Read the cell as the path of the ball: caught by 3, thrown to 4, back to 3.
  EXPECT_EQ(Cell(), "L343\\tp ");
  EXPECT_EQ(Fielding(3).TP - first.TP, 1);
  // One putout for taking the relay and one assist for starting it. The putout for the catch does
  // not appear, since CaughtBy does not credit it.
  EXPECT_EQ(Fielding(3).PO - first.PO, 1);
  EXPECT_EQ(Fielding(3).A - first.A, 1);
  EXPECT_EQ(Fielding(3).Great - first.Great, 1);
}

// With the bases loaded the third out is still made at first, and the line
// says so.
TEST_F(LineOutTest, WithTheBasesLoadedTheRelayGoesToFirst) {
  CaughtBy(4, 4, game::BaseState::Loaded, 0, 1);
  {
    test::ScriptedDraws draws;
    draws.Int(30, 5);
    ResolveLineDriveTriplePlay();
  }
  EXPECT_EQ(Cell(), "L463\\tp ");
  EXPECT_TRUE(AnyLine("to first"));
  EXPECT_FALSE(AnyLine("to third"));
  // The runner from third is not part of the play and keeps his value of 6, which is base 3 plus
  // 3.
  EXPECT_EQ(Counts().RunnerOnBase[3], 6);
  EXPECT_EQ(Fielding(3).PO, 1);
  EXPECT_EQ(Fielding(6).A, 1);
}

// The catcher of the liner covers the base himself, or throws to the
// fielder covering it; a runner who gets back is no out.
TEST_F(LineOutTest, ADoubledOffRunnerIsNotedAndCreditedToTheCoveringFielder) {
  struct Case {
    int position;
    int location;
    game::BaseState bases;
    int base;
    std::string_view cell;
    int cover;
  };
  // In the first row the first baseman covers his own base, so the cell has a "u" and cover equals
  // position. In the second the shortstop throws to the second baseman.
  const Case cases[] = {{3, 30, game::BaseState::First, 1, "L3u/dp ", 3}, {6, 56, game::BaseState::Second, 2, "L64/dp ", 4}};
  for (const Case& k : cases) {
    int found = 0;
    // Whether the runner is caught depends on the seed. The search stops after two double plays;
    // each seed tried before that must show a runner left untouched.
    for (std::uint64_t seed = 1; seed <= 200 && found < 2; ++seed) {
      // The records are blanked for each seed so that the checks below can ask for exactly 1 and
      // not for a difference.
      for (int slot = 1; slot <= 9; ++slot) Player(2, slot) = store::PlayerRecord{};
      CaughtBy(k.position, k.location, k.bases, 0, seed);
      TryLinedDoublePlay(k.base, false);
      EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
      // CaughtBy leaves one out, so two outs here mean the runner was doubled off and one out
      // means he got back.
      EXPECT_EQ(game::PlayAnimationMarks().RunnerCaughtOffBase, Counts().Outs == 2) << seed;
      if (Counts().Outs == 1) {
        EXPECT_EQ(Counts().RunnerOnBase[k.base], k.base + 3);
        EXPECT_EQ(Cell(), std::string("L") + std::to_string(k.position) + " ");
        continue;
      }
      ++found;
      EXPECT_EQ(Cell(), k.cell);
      EXPECT_EQ(Counts().Outs, 2);
      EXPECT_EQ(Counts().RunnerOnBase[k.base], 0);
      // Both pitcher entries for the base are cleared with the runner; a leftover value would tie
      // a later runner on that base to the wrong pitcher.
      EXPECT_EQ(Counts().RunnerResponsiblePitcher[k.base], 0);
      EXPECT_EQ(Counts().RunnerChargedPitcher[k.base], 0);
      EXPECT_EQ(Fielding(k.cover).PO, 1);
      EXPECT_EQ(Fielding(k.cover).DP, 1);
      EXPECT_EQ(Fielding(k.position).DP, 1);
      // A fielder who covers the base himself gets the putout and no assist.
      EXPECT_EQ(Fielding(k.position).A, k.position == k.cover ? 0 : 1);
      EXPECT_EQ(game::Game().Notes.BatterPlayNote(1, 1)[kBatter], game::BatterPlay::LinedIntoDoublePlay);
    }
    // Without this check the test would pass if no seed ever produced a double play.
    EXPECT_EQ(found, 2) << k.cell;
  }
}

// A long throw across the diamond behind a runner who did not stray is tried
// only now and then: the base chosen decides, not a throw of an earlier play.
TEST_F(LineOutTest, ALongThrowAcrossTheDiamondSeldomDoublesARunnerOff) {
  struct Case {
    int position;
    game::BaseState bases;
    int base;
    int earlierThrowBase;
    bool rare;
  };
  // In the rare rows the earlier throw went to the fielder's own corner: position 5 with base 3,
  // position 3 with base 1. If the choice relied on that old value, the long throw would look like
  // a short one.
  const Case cases[] = {{5, game::BaseState::First, 1, 3, true},
                        {3, game::BaseState::Third, 3, 1, true},
                        {4, game::BaseState::First, 1, 1, false}};
  for (const Case& k : cases) {
    int tries = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      CaughtBy(k.position, k.position, k.bases, 0, seed);
      // Must follow CaughtBy, so that the old value is in place when the base is chosen.
      game::Game().Step.ThrowTargetBase = k.earlierThrowBase;
      tries += ChooseDoubledOffBase(false, false) == k.base ? 1 : 0;
    }
    if (k.rare) {
      // Out of 400 seeds a rare throw may come up at most 4 times, or 1 percent, while the
      // ordinary one must come up at least 20 times, or 5 percent. The wide gap leaves room for
      // chance.
      EXPECT_LE(tries, 4) << k.position;
    } else {
      EXPECT_GE(tries, 20) << k.position;
    }
  }
}

TEST_F(LineOutTest, TheThirdOutEndsThePlayWithNoDoublePlayTry) {
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    FreshPlay(game::ResultCode::LineOut, game::BaseState::Loaded, seed);
    Counts().Outs = Counts().OutsAfterPlay = 2;
    ResolveLineOut();
    EXPECT_EQ(Counts().Outs, 3) << seed;
    EXPECT_EQ(Counts().OutsAfterPlay, 3) << seed;
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None) << seed;
    EXPECT_EQ(Cell().find("/dp"), std::string_view::npos) << seed;
    // The third out does not clear the bases here: each runner keeps his base plus 3.
    for (int base = 1; base <= 3; ++base) EXPECT_EQ(Counts().RunnerOnBase[base], base + 3) << seed;
  }
}

TEST_F(LineOutTest, TheTriplePlayComesOnlyWithRunnersOnFirstAndSecondAndNobodyOut) {
  struct Case {
    game::BaseState bases;
    int outs;
    bool possible;
  };
  // Each false row breaks one condition: one man already out, nobody on second, or nobody on
  // first.
  const Case cases[] = {{game::BaseState::FirstSecond, 0, true},
                        {game::BaseState::Loaded, 0, true},
                        {game::BaseState::FirstSecond, 1, false},
                        {game::BaseState::FirstThird, 0, false},
                        {game::BaseState::SecondThird, 0, false}};
  for (const Case& k : cases) {
    int triplePlays = 0;
    for (std::uint64_t seed = 1; seed <= 600; ++seed) {
      FreshPlay(game::ResultCode::LineOut, k.bases, seed);
      Counts().Outs = Counts().OutsAfterPlay = k.outs;
      ResolveLineOut();
      if (!game::Game().Play.GroundBall.TriplePlayMade) continue;
      ++triplePlays;
      EXPECT_EQ(Counts().Outs, 3);
      EXPECT_NE(Cell().find("tp "), std::string_view::npos) << Cell();
    }
    // Works in both directions: a possible case needs at least one triple play in 600 seeds, and
    // an impossible one must have none.
    EXPECT_EQ(triplePlays > 0, k.possible) << static_cast<int>(k.bases) << " " << k.outs;
  }
}

// A line out leaves the tag-up to an outfielder's catch with a runner left
// on third; an infielder's catch leaves nothing.
TEST_F(LineOutTest, OnlyAnOutfieldersCatchLeavesTheTagUp) {
  int tagUps = 0;
  for (std::uint64_t seed = 1; seed <= 200; ++seed) {
    FreshPlay(game::ResultCode::LineOut, game::BaseState::Third, seed);
    // Reset before the call, so a tag-up found afterwards was left by this line out.
    game::Game().Play.ActiveContinuation = game::ContinuationCode::None;
    ResolveLineOut();
    const bool tagUp = game::Game().Play.ActiveContinuation == game::ContinuationCode::FlyOutContinue;
    const bool runnerStays = Counts().RunnerOnBase[3] != 0 && Counts().Outs < 3;
    // The tag-up needs an outfielder, a position above 6, and a runner still on third with fewer
    // than three outs. It is also absent when a throw was made behind the runner, whether it
    // doubled him off or he got back.
    EXPECT_EQ(tagUp, game::Game().Play.FielderPosition > 6 && runnerStays && Cell().find("/dp") == std::string_view::npos &&
                         !AnyLine(" dove back in") && !AnyLine(" got back in time"))
        << seed;
    // The tag-up is passed on in ActiveContinuation, and Continuation must stay None even then.
    EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None) << seed;
    tagUps += tagUp ? 1 : 0;
  }
  EXPECT_GT(tagUps, 0);
}

// A catch entered by hand with the runner on first doubled off: the line
// out names the double play and counts it for the fielding side, the pop
// out does neither.
TEST_F(LineOutTest, ACatchEnteredByHandPutsOutTheEnteredRunner) {
  struct Case {
    game::ResultCode result;
    void (*resolve)();
    std::string_view description;
    int doublePlays;
  };
  const Case cases[] = {{game::ResultCode::LineOut, &ResolveLineOut, "Slugger lined into a double play, Oneman out at 1st", 1},
                        {game::ResultCode::PopOut, &ResolvePopOut, "Slugger popped out, Oneman out at 1st", 0}};
  for (const Case& k : cases) {
    FreshPlay(k.result, game::BaseState::First, 3);
    game::Game().Play.FielderPosition = game::Game().Play.HitLocation = 6;
    Counts().Outs = Counts().OutsAfterPlay = 0;
    Counts().TeamDoublePlays[2] = 0;
    game::Game().Manual = game::ManualEntryState{};
    game::Game().Manual.ManualEntryOn = true;
    // A final base of -1 marks the runner from first as out. The out count of 2 below covers the
    // batter and him.
    game::Game().Manual.ManualRunnerFinalBase[1] = -1;
    game::Game().Manual.MePutoutList[1] = std::string_view("63");
    game::Game().Manual.ManualOutCount = 2;
    // The description takes its "1st" from this table, so the text has to be filled in first.
    narration::Names().OrdinalTexts[1] = "1st";
    k.resolve();
    EXPECT_EQ(game::Game().Scoring.PlayDescription.View(), k.description);
    EXPECT_EQ(game::PlayLineText(2), "Oneman out at 1st");
    EXPECT_EQ(Counts().Outs, 2);
    EXPECT_EQ(Counts().RunnerOnBase[1], 0);
    EXPECT_EQ(Counts().TeamDoublePlays[2], k.doublePlays);
  }
  // The game state is global, so the manual entry is cleared rather than left on after the test.
  game::Game().Manual = game::ManualEntryState{};
}

// A deep liner told on an earlier play does not make this plain liner a
// leaping catch.
TEST_F(LineOutTest, ADeepLinerOfAnEarlierPlayIsForgotten) {
  CaughtBy(8, 8, game::BaseState::Empty, 0, 1);
  game::Game().Play.DeepLinerFlag = true;
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    // Only the random numbers start anew for each pass, not the play. That is why the marks and
    // phrase flags below are set back by hand.
    store::SeedRandom(seed);
    // Puts the old flag back each time. The call has to drop it before telling the catch, or a
    // plain liner could be told as a leap.
    game::Game().Play.DeepLinerFlag = true;
    narration::PlayMarks().LeapDescribed = false;
    game::Game().Play.HitPhraseFlag = game::Game().Play.CatchPhraseFlag = game::Game().Play.NoDoublesPhraseFlag = 0;
    DescribeLineOutCatch();
    // A liner this play's own opening told as deep may still be leapt for.
    if (game::Game().Play.DeepLinerFlag) continue;
    EXPECT_EQ(game::Game().Play.CatchPhraseFlag, 0) << seed;
    EXPECT_FALSE(narration::PlayMarks().LeapDescribed) << seed;
  }
}

}  // namespace
}  // namespace zephra::engine
