/*
 * Plays out ground balls that a fielder misplays and checks who advances, how many errors are
 * charged, and whether later runs are earned. Misplay stages a play and seeds its draws, a test
 * may then change the calls or counts, and ResolveGroundBallError settles everything in the shared
 * game state. Some tests go on to bring runners home with ScoreFrom and compare the pitcher's runs
 * with a copy of his line. Rates are checked over many seeds within a margin, while rarer outcomes
 * are searched for until a few have been found.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/outs/out_resolvers.h"
#include "game/parts/play/manual_entry.h"
#include "narration/state.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

class GroundBallErrorTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    // The tests read bases, runs and errors as soon as the resolver returns, so the play may not
    // wait on a screen.
    game::Game().PlayWithoutScreen = true;
  }

  // Clears whatever the checks read as plain totals, so those totals belong to a single play. It
  // also resets the calls and the inning's errors, so a test that wants a bunt, an alignment or
  // earlier errors must set them after this call.
  void Misplay(int position, game::BaseState bases, int outs, std::uint64_t seed) {
    FreshPlay(game::ResultCode::GroundBallError, bases, seed);
    // The two counts start level and part on an error: Outs stays as it was, while OutsAfterPlay
    // also takes in the out the error cost.
    Counts().Outs = Counts().OutsAfterPlay = outs;
    Counts().TeamErrors[2] = 0;
    Counts().InningErrors(2, 1) = 0;
    Counts().TeamRuns = {};
    game::Game().GameOver = false;
    game::Game().Play.FielderPosition = position;
    game::Game().Play.HitLocation = position;
    game::Game().Play.HitDepth = game::BallDepth::Medium;
    game::Game().Play.Calls = game::PitchCalls{};
    Player(2, position).Fielding(position, 3).E = 0;
  }

  // Equals the errors of the current play just because Misplay sets the team's count to 0.
  static int ErrorsCharged() { return Counts().TeamErrors[2]; }
  static bool BatterOn(int base) { return Counts().RunnerOnBase[base] == kBatter; }
};

TEST_F(GroundBallErrorTest, TheShortstopsErrorWithTheBasesLoadedMovesEveryoneOneBase) {
  int plain = 0;
  for (std::uint64_t seed = 1; seed <= 80; ++seed) {
    Misplay(6, game::BaseState::Loaded, 0, seed);
    ResolveGroundBallError();
    // A second error means two bases each: the runners from third and second score, the one from
    // first reaches third and the batter second.
    if (ErrorsCharged() == 2) {
      // The throw got past first too: two bases for everyone.
      EXPECT_EQ(Cell(), "E6,3H,2h,13,B2 ") << seed;
      continue;
    }
    ++plain;
    EXPECT_EQ(ErrorsCharged(), 1);
    EXPECT_EQ(Cell(), "E6,3H,23,12,B1 ") << seed;
    EXPECT_EQ(Counts().TeamRuns[1], 1);
    EXPECT_TRUE(BatterOn(1));
    // Player 4 has come from first and player 5 from second, while player 6 has scored the one
    // run.
    EXPECT_EQ(Counts().RunnerOnBase[2], 4);
    EXPECT_EQ(Counts().RunnerOnBase[3], 5);
    EXPECT_EQ(Counts().Outs, 0);
    // Nobody is out, yet the play counts as one out here, since a clean play would have made it.
    EXPECT_EQ(Counts().OutsAfterPlay, 1);
    EXPECT_EQ(game::Game().Play.Result, game::ResultCode::GroundBallError);
  }
  EXPECT_GT(plain, 60);
}

// Each fielder's misplay with the bases empty puts the batter on first, or
// on second on a two-base error (as often as his position's chance, less
// the bobbles that stop at one base) or a throw past first.
TEST_F(GroundBallErrorTest, TwoBaseErrorsComeByPositionAndNeverToTheBattery) {
  struct Case {
    int position;
    int chance;  // in 100
  };
  const Case cases[] = {{1, 1}, {2, 1}, {3, 11}, {4, 7}, {5, 15}, {6, 12}};
  constexpr int kPlays = 1500;
  for (const Case& k : cases) {
    int twoBases = 0;
    for (int seed = 1; seed <= kPlays; ++seed) {
      // Multiplying by 7 and adding a position from 1 to 6 gives every position its own seeds,
      // with none shared between two of them.
      Misplay(k.position, game::BaseState::Empty, 0, static_cast<std::uint64_t>(seed) * 7 + k.position);
      ResolveGroundBallError();
      const char digit = static_cast<char>('0' + k.position);
      const std::string one = std::string("E") + digit + ",B1 ";
      const std::string two = std::string("E") + digit + ",B2 ";
      ASSERT_TRUE(Cell() == one || Cell() == two) << Cell();
      EXPECT_EQ(BatterOn(2), Cell() == two);
      // The 0 marks the batter's run as unearned, and it has to stand at the base he really
      // reached.
      EXPECT_EQ(Counts().RunnerResponsiblePitcher[BatterOn(2) ? 2 : 1], 0);
      // A throw past first also puts the batter on second but charges two errors, so it is kept
      // out of the count.
      if (Cell() == two && ErrorsCharged() == 1) ++twoBases;
    }
    // The pitcher and the catcher have a chance of 1 in the table, but not one two-base error may
    // come up for them.
    if (k.position <= 2) {
      EXPECT_EQ(twoBases, 0) << k.position;
      continue;
    }
    // The factor of 0.75 takes off the bobbles. For the third baseman 1500 plays at 15 in 100 make
    // 225, of which 168.75 are expected, give or take 72.5.
    const double expected = kPlays * k.chance / 100.0 * 0.75;
    EXPECT_NEAR(twoBases, expected, expected * 0.4 + 5) << k.position;
  }
}

TEST_F(GroundBallErrorTest, NoTwoBaseErrorAfterTheSidesSecondErrorOfTheInning) {
  for (std::uint64_t seed = 1; seed <= 400; ++seed) {
    Misplay(5, game::BaseState::Empty, 1, seed);
    // Set after Misplay, which puts it back to 0. At the third baseman's usual rate about 45 of
    // these 400 plays would be two-base errors, so a limit that failed to work would show.
    Counts().InningErrors(2, 1) = 2;
    ResolveGroundBallError();
    EXPECT_EQ(Cell(), "E5,B1 ") << seed;
    EXPECT_TRUE(BatterOn(1));
  }
}

// The double-play ball to short thrown away: the runner from first, not
// the batter, is the unearned one, and nobody takes more than one base.
TEST_F(GroundBallErrorTest, ADoublePlayBallToShortIsThrownAwayThreeTimesInTen) {
  constexpr int kPlays = 1000;
  int wild = 0;
  for (int seed = 1; seed <= kPlays; ++seed) {
    Misplay(6, game::BaseState::First, 0, static_cast<std::uint64_t>(seed));
    ResolveGroundBallError();
    const game::CurrentPlay& play = game::Game().Play;
    // These three hold for every play of the loop, whether the throw goes wild or not: the double
    // play was tried, the error is worth one base, and the unearned runner is the one now on
    // second.
    EXPECT_TRUE(play.Throw.DoublePlayTried);
    EXPECT_EQ(play.Throw.ErrorBaseCount, 1);
    EXPECT_EQ(play.GroundBall.UnearnedRunnerBase, 2);
    // The wording and the bases below belong to a wild throw with a single error; a second error
    // would move the runners further.
    if (!play.GroundBall.WildThrowFlag || ErrorsCharged() != 1) continue;
    ++wild;
    EXPECT_EQ(Cell(), "E6,12,B1 ");
    EXPECT_TRUE(BatterOn(1));
    EXPECT_EQ(Counts().RunnerOnBase[2], 4);
    EXPECT_EQ(Counts().RunnerResponsiblePitcher[2], 0);
    // The batter keeps the pitcher's number, so his run can be earned, while the runner ahead of
    // him has 0.
    EXPECT_EQ(Counts().RunnerResponsiblePitcher[1], kPitcher);
    EXPECT_TRUE(AnyLine("second")) << seed;
    EXPECT_TRUE(AnyLine("the throw")) << seed;
  }
  EXPECT_NEAR(wild, 300, 60);
}

TEST_F(GroundBallErrorTest, AfterAWildThrowTheRunnerFromFirstScoresUnearnedAndTheBatterEarned) {
  int checked = 0;
  for (std::uint64_t seed = 1; seed <= 60 && checked < 3; ++seed) {
    Misplay(6, game::BaseState::First, 0, seed);
    ResolveGroundBallError();
    if (!game::Game().Play.GroundBall.WildThrowFlag || ErrorsCharged() != 1) continue;
    ++checked;
    const store::PitchingStatLine before = PitcherLine(3);
    // The lead runner comes home first. Both checks measure from the same copy, so after the
    // batter scores too the totals are two runs, one of them earned.
    ScoreFrom(2);
    EXPECT_EQ(PitcherLine(3).R - before.R, 1);
    EXPECT_EQ(PitcherLine(3).ER - before.ER, 0);
    ScoreFrom(1);
    EXPECT_EQ(PitcherLine(3).R - before.R, 2);
    EXPECT_EQ(PitcherLine(3).ER - before.ER, 1);
  }
  EXPECT_EQ(checked, 3);
}

// With two out the error costs the inning's third out: every run after it
// is unearned, even the batter's after a two-base error.
TEST_F(GroundBallErrorTest, WithTwoOutTheBatterOnATwoBaseErrorScoresUnearned) {
  int checked = 0;
  for (std::uint64_t seed = 1; seed <= 600 && checked < 2; ++seed) {
    Misplay(5, game::BaseState::Empty, 2, seed);
    ResolveGroundBallError();
    // Being on second is not enough, because a throw past first gets the batter there as well,
    // with two errors.
    if (!BatterOn(2) || ErrorsCharged() != 1) continue;
    ++checked;
    // Two out plus the out the error cost makes three, although the inning goes on.
    EXPECT_EQ(Counts().OutsAfterPlay, 3);
    EXPECT_EQ(Counts().RunnerResponsiblePitcher[2], 0);
    // The extra base is noted under second, where the batter now stands, and nothing is left under
    // first.
    EXPECT_EQ(Counts().RunnerMisplayBases[2], 1);
    EXPECT_EQ(Counts().RunnerMisplayBases[1], 0);
    const store::PitchingStatLine before = PitcherLine(3);
    ScoreFrom(2);
    EXPECT_EQ(PitcherLine(3).R - before.R, 1);
    EXPECT_EQ(PitcherLine(3).ER - before.ER, 0);
  }
  EXPECT_EQ(checked, 2);
}

TEST_F(GroundBallErrorTest, ABobbleWithTheInfieldInLetsTheRunFromThirdScoreUnearned) {
  int checked = 0;
  for (std::uint64_t seed = 1; seed <= 60; ++seed) {
    Misplay(4, game::BaseState::Third, 0, seed);
    game::Game().Play.Calls.Infield = game::InfieldAlignment::In;
    // Copied before the play, since the run from third scores inside the resolver's call.
    const store::PitchingStatLine before = PitcherLine(3);
    ResolveGroundBallError();
    if (game::Game().Play.Error != game::ErrorKind::Bobble) continue;
    ++checked;
    EXPECT_EQ(Counts().TeamRuns[1], 1);
    EXPECT_EQ(PitcherLine(3).R - before.R, 1);
    EXPECT_EQ(PitcherLine(3).ER - before.ER, 0) << seed;
    EXPECT_EQ(Counts().RunnerOnBase[3], 0);
    EXPECT_TRUE(Cell().starts_with("E4,3H,")) << Cell();
  }
  EXPECT_GT(checked, 15);
}

// The run from third on a one-base misplay, by who misplayed it: a
// double-play ball the third baseman threw away still bats the run in; a
// pitcher's misplay leaves it unearned whatever the infield's alignment.
TEST_F(GroundBallErrorTest, TheRunFromThirdIsBattedInOrEarnedAsTheMisplayGives) {
  struct Case {
    int position;
    game::BaseState bases;
    game::InfieldAlignment alignment;
    bool wildThrow;
    int rbi;
    int earned;
  };
  // In the first case the throw is wild on a double-play ball, and the run is both batted in and
  // earned. In the second the pitcher misplays the ball with the corners in, and the run is
  // neither.
  const Case cases[] = {
      {5, game::BaseState::FirstThird, game::InfieldAlignment::Normal, true, 1, 1},
      {1, game::BaseState::Third, game::InfieldAlignment::Corners, false, 0, 0},
  };
  for (const Case& k : cases) {
    int checked = 0;
    for (std::uint64_t seed = 1; seed <= 200 && checked < 3; ++seed) {
      Misplay(k.position, k.bases, 0, seed);
      game::Game().Play.Calls.Infield = k.alignment;
      const store::PitchingStatLine before = PitcherLine(3);
      const int rbiBefore = Player(1, kBatter).Batting(2, 2).RBI;
      ResolveGroundBallError();
      // The draws decide what kind of misplay it is, so seeds that give the other kind, or a
      // second error, are passed over.
      if (game::Game().Play.GroundBall.WildThrowFlag != k.wildThrow || ErrorsCharged() != 1) continue;
      ++checked;
      EXPECT_EQ(Counts().TeamRuns[1], 1);
      EXPECT_EQ(Player(1, kBatter).Batting(2, 2).RBI - rbiBefore, k.rbi) << k.position << " seed " << seed;
      EXPECT_EQ(PitcherLine(3).R - before.R, 1);
      EXPECT_EQ(PitcherLine(3).ER - before.ER, k.earned) << k.position << " seed " << seed;
    }
    EXPECT_EQ(checked, 3) << k.position;
  }
}

TEST_F(GroundBallErrorTest, AThrowPastFirstAfterABobbleChargesTwoErrors) {
  store::FieldingTables().FieldingPctByPosition(2, 6)[6] = 0.5;
  int found = 0;
  for (std::uint64_t seed = 1; seed <= 2000 && found < 3; ++seed) {
    Misplay(6, game::BaseState::Second, 0, seed);
    ResolveGroundBallError();
    if (!AnyLine("and the throw went past first!")) continue;
    ++found;
    // The kind of error stays a bobble even though a bad throw came after it, so the second error
    // shows in the counts and the text alone.
    EXPECT_EQ(game::Game().Play.Error, game::ErrorKind::Bobble);
    EXPECT_EQ(ErrorsCharged(), 2);
    // Both errors go to the shortstop himself, and not just to his team.
    EXPECT_EQ(Player(2, 6).Fielding(6, 3).E, 2);
    EXPECT_TRUE(AnyLine("will be charged with two errors on the play"));
    EXPECT_TRUE(BatterOn(2));
    EXPECT_TRUE(game::Game().Scoring.PlayFinished);
    EXPECT_EQ(Counts().TeamRuns[1], 1);
    EXPECT_EQ(Cell(), "E6,2h,B2 ");
    EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().find(", to 2nd on throwing error") != std::string_view::npos);
  }
  EXPECT_EQ(found, 3);
}

TEST_F(GroundBallErrorTest, ABuntMisplayedWithFewerThanTwoOutIsMostlyThrownAway) {
  constexpr int kPlays = 400;
  int wild = 0;
  for (int seed = 1; seed <= kPlays; ++seed) {
    Misplay(5, game::BaseState::First, 0, static_cast<std::uint64_t>(seed));
    game::Game().Play.Calls.BuntOn = true;
    ResolveGroundBallError();
    EXPECT_TRUE(game::Game().Scoring.SacrificePending);
    EXPECT_EQ(game::Game().Play.Throw.ErrorBaseCount, 1);
    // The runner now on second is there by the one base of the misplay, so no extra base is noted
    // for him.
    EXPECT_EQ(Counts().RunnerMisplayBases[2], 0);
    if (game::Game().Play.GroundBall.WildThrowFlag) ++wild;
  }
  // Three in four: 300 of 400, with 45 to either side.
  EXPECT_NEAR(wild, 300, 45);
}

// Entered by hand: the batter scores on the error and a runner is out at
// home; with one error entered the out costs no out after the play.
TEST_F(GroundBallErrorTest, AnEnteredErrorMovesTheRunnersAsEntered) {
  Misplay(6, game::BaseState::FirstThird, 0, 3);
  game::Game().Manual = game::ManualEntryState{};
  game::Game().Manual.ManualEntryOn = true;
  game::Game().Manual.ManualErrorTotal = 1;
  // Entry 0 is the batter, and entries 1 to 3 are the runners by the base they started from. A
  // positive number is the base reached, with 4 for home, and a negative one is the base where he
  // was put out. So the batter and the runner from third score, and the runner from first is out
  // at home.
  game::Game().Manual.ManualRunnerFinalBase[0] = 4;
  game::Game().Manual.ManualRunnerFinalBase[1] = -4;
  game::Game().Manual.ManualRunnerFinalBase[3] = 4;
  narration::Names().OrdinalTexts[1] = "1st";
  ResolveGroundBallError();
  EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Slugger scored on an error, Oneman out at home"));
  EXPECT_EQ(game::PlayLineText(1), "Slugger scored on an error");
  EXPECT_EQ(Counts().Outs, 1);
  // One real out and nothing added for the error, unlike a misplay that the resolver draws itself.
  EXPECT_EQ(Counts().OutsAfterPlay, 1);
  EXPECT_EQ(Counts().TeamRuns[1], 2);
  // The entered error is not added to the team's count by this call.
  EXPECT_EQ(ErrorsCharged(), 0);
  EXPECT_EQ(Cell(), "E6,3H,Out,BH ");
}

}  // namespace
}  // namespace zephra::engine
