#include <gtest/gtest.h>

#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/steals/pickoff_resolvers.h"
#include "engine/steals/steal_steps.h"
#include "steal_test.h"
#include "gamescreen/presentation/narrator_state.h"
#include "support/recording/recording_coach.h"

namespace zephra::engine {
namespace {

class StealAttemptTest : public test::StealTest {
 protected:
  static void Percents(int first, int second, int third) {
    game::Game().Records.BasePercent[1] = first;
    game::Game().Records.BasePercent[2] = second;
    game::Game().Records.BasePercent[3] = third;
  }
};

// Every base full: the catcher throws home, where no throwing error is possible.
TEST_F(StealAttemptTest, WithTheBasesLoadedTheThrowGoesHome) {
  Runners({1, 2, 3}, {1, 2, 3});
  Percents(50, 50, 0);
  test::RiggedDraws draws;
  ResolveStealAttempt();
  EXPECT_EQ(game::Game().Step.ThrowTargetBase, 3);
  EXPECT_EQ(Cell(), "CSh(2u) ");
  EXPECT_EQ(Counts().RunnerOnBase[3], 5);  // the runner from second took third
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(HomeFielding(2).PO, 1);
  EXPECT_EQ(HomeFielding(2).A, 0);
  EXPECT_FALSE(game::Game().Scoring.PlayFinished);
}

// The lowest draw of 1000 is a wild throw whenever one is possible.
TEST_F(StealAttemptTest, TheCatcherNeverThrowsWildWithTwoRunnersOn) {
  game::GameState& g = game::Game();
  const auto wild = [&g](std::initializer_list<int> bases) {
    FreshPlay();
    Runners(bases, bases);
    Percents(0, 0, 0);
    test::RiggedDraws draws;
    draws.Always(1000, 1);
    ResolveStealAttempt();
    return g.Scoring.PlayFinished;
  };
  EXPECT_FALSE(wild({1, 2}));
  EXPECT_TRUE(wild({1}));
  EXPECT_TRUE(wild({2}));
  EXPECT_EQ(Cell(), "SB3/e2 ");  // the runner from second scores on the error
  EXPECT_EQ(Counts().TeamRuns[1], 1);
}

TEST_F(StealAttemptTest, BallFourWithRunnersOnSecondAndThirdWalksTheBatterAndTheStealOfHomeGoesOn) {
  Runners({2, 3}, {3});
  Percents(0, 0, 100);
  Counts().Balls = 3;
  test::RiggedDraws draws;
  ResolveStealAttempt();
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Counts().RunnerOnBase[2], 5);
  EXPECT_EQ(Counts().RunnerOnBase[3], 0);
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(game::Game().Step.ThrowTargetBase, 3);
  EXPECT_EQ(Player(1, 6).BattingExtra[3].SB, 1);
  EXPECT_TRUE(Cell().ends_with("SBh ")) << Cell();
}

TEST_F(StealAttemptTest, BallFourWithARunnerOnFirstForcesHimAndEndsTheSteal) {
  Runners({1}, {1});
  Percents(100, 0, 0);
  Counts().Balls = 3;
  test::RiggedDraws draws;
  ResolveStealAttempt();
  EXPECT_EQ(game::Game().Play.Result, game::ResultCode::Walk);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Player(1, 4).BattingExtra[3].SB, 0);
}

// Both runners go from first and third; the catcher throws to second, too late.
TEST_F(StealAttemptTest, ADoubleStealScoresTheRunnerFromThird) {
  Runners({1, 3}, {1, 3});
  Percents(99, 0, 99);
  test::RiggedDraws draws;
  draws.Always(2, 1).Always(100, 1);
  ResolveStealAttempt();
  EXPECT_EQ(game::Game().Step.ThrowTargetBase, 1);
  EXPECT_EQ(Cell(), "SB2 SBh ");
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(game::Game().Notes.GameNoteTexts[1], std::string_view("stole home"));
  EXPECT_EQ(game::Game().Notes.GameNoteSlots[1], 6);
  EXPECT_EQ(game::Game().Lists.StolenBaseNoteCounts[1], 2);
  EXPECT_EQ(Player(1, 4).StealsOf2nd, 1);
  EXPECT_EQ(Player(1, 6).StealsOfHome, 1);
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).RBI, 0);
}

// A human manager decides the throw on a double steal from first and third:
// here the catcher holds the ball, the runner from first takes second and
// the runner on third, who was not told to wait for the throw, stays.
TEST_F(StealAttemptTest, AHumanManagerDecidesTheFirstAndThirdThrow) {
  game::Game().SideManagerType[2] = game::ManagerType::Human;
  game::Game().Records.FieldingManagerType = game::ManagerType::Human;
  Runners({1, 3}, {1, 3});
  Percents(99, 0, 99);
  test::RecordingCoach holds(false);
  test::RiggedDraws draws;
  ResolveStealAttempt();
  EXPECT_EQ(game::Game().Play.ActiveContinuation, game::ContinuationCode::Steal13);
  ASSERT_EQ(holds.questions.size(), 1u);
  EXPECT_EQ(holds.questions[0], "Throw to 2nd?");
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Counts().RunnerOnBase[3], 6);
  EXPECT_EQ(Cell(), "SB2 ");
}

TEST_F(StealAttemptTest, ARunnerCaughtOnStrikeThreeIsADoublePlay) {
  struct Case {
    const char* bats;
    int cover;
    const char* cell;
  };
  for (const Case& k : {Case{"R", 4, "K CS2(24) "}, Case{"L", 6, "K CS2(26) "}}) {
    SCOPED_TRACE(k.bats);
    FreshPlay();
    Player(1, kBatter).Bats = k.bats;
    Runners({1}, {1});
    Percents(0, 0, 0);
    Counts().Strikes = 2;
    test::RiggedDraws draws;
    draws.Always(100, 1);
    ResolveStealAttempt();
    EXPECT_EQ(Cell(), k.cell);
    EXPECT_EQ(Counts().Outs, 2);
    EXPECT_EQ(HomeFielding(k.cover).DP, 1);
    EXPECT_EQ(HomeFielding(k.cover).PO, 1);
    EXPECT_EQ(HomeFielding(2).DP, 1);
    EXPECT_EQ(HomeFielding(2).A, 1);
    EXPECT_EQ(Counts().TeamDoublePlays[2], 1);
    EXPECT_EQ(LastLine().substr(0, 12), "double play!");
  }
}

TEST_F(StealAttemptTest, AWildThrowOnTheStealOfSecondTakesTheRunnerToThird) {
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = false;
  g.ForcedResult.Visible = true;
  g.ForcedResult.ForcedErrorChecked = true;
  Runners({1}, {1});
  Percents(0, 0, 0);
  test::RiggedDraws draws;
  ResolveStealAttempt();
  EXPECT_EQ(Cell(), "SB2/e2,23 ");
  EXPECT_EQ(Counts().RunnerOnBase[3], 4);
  EXPECT_EQ(Player(1, 4).BattingExtra[3].SB, 1);
  EXPECT_EQ(HomeFielding(2).E, 1);
  EXPECT_TRUE(Description().ends_with(", to third on error")) << Description();
}

// A runner the catcher concedes second to: the third steal of the game is
// worth a line, the fourth a highlight.
TEST_F(StealAttemptTest, TheThirdStealOfTheGameIsToldAndTheFourthIsAHighlight) {
  for (int before : {2, 3}) {
    SCOPED_TRACE(before);
    FreshPlay();
    game::Game().Records.HighlightWorthy = false;
    Runners({1}, {1});
    Player(1, 4).BattingExtra[3].SB = static_cast<std::uint8_t>(before);
    Percents(100, 0, 0);
    test::RiggedDraws draws;
    ResolveStealAttempt();
    EXPECT_EQ(Cell(), "SB2 ");
    bool told = false;
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
      told = told || game::PlayLineText(line) == std::to_string(before + 1) + " steals today for Average!";
    }
    EXPECT_TRUE(told);
    EXPECT_EQ(game::Game().Records.HighlightWorthy, before == 3);
  }
}

TEST_F(StealAttemptTest, IndifferenceLateInTheGameCreditsNoSteal) {
  game::Game().Play.Calls.NoThrowOn = true;
  Counts().Inning = 9;
  Runners({1}, {1});
  Percents(0, 0, 0);
  test::RiggedDraws draws;
  ResolveStealAttempt();
  EXPECT_EQ(Cell(), "DI2 ");
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Player(1, 4).BattingExtra[3].SB, 0);
  EXPECT_EQ(LastLine().substr(0, 22), "defensive indifference");
}

// A pitchout against a bunt: the runner gets back and the pitch is a ball;
// ball four walks the batter.
TEST_F(StealAttemptTest, APitchoutAgainstABuntIsABallAndBallFourAWalk) {
  game::GameState& g = game::Game();
  for (int balls : {1, 3}) {
    SCOPED_TRACE(balls);
    Runners({1}, {1});
    g.Play.Calls.Strategy = game::PitchStrategy::Pitchout;
    g.Play.Calls.BuntOn = true;
    g.Play.Result = game::ResultCode::Pitchout;
    Counts().Balls = balls;
    test::RiggedDraws draws;
    draws.Always(3, 1);
    ResolveStealAttempt();
    EXPECT_EQ(g.Play.Result, balls == 3 ? game::ResultCode::Walk : game::ResultCode::Ball);
    EXPECT_EQ(Counts().Balls, balls == 3 ? 4 : 1);  // the step counts the ball that is not the fourth
    EXPECT_EQ(Counts().RunnerOnBase[1], balls == 3 ? kBatter : 4);
    EXPECT_EQ(Counts().RunnerOnBase[2], balls == 3 ? 4 : 0);
  }
}

// The batter still at the plate when the third out is made on the bases
// leads off the next inning, and the announcer names him again; an out
// that leaves the inning going keeps his mark.
TEST_F(StealAttemptTest, AThirdOutOnTheBasesLetsTheAnnouncerNameTheBatterAgain) {
  game::GameState& g = game::Game();
  struct Case {
    const char* name;
    int outs;
    bool pickoff;
    bool announced;
  };
  for (const Case& k : {Case{"caught stealing, third out", 2, false, false},
                        Case{"picked off, third out", 2, true, false},
                        Case{"caught stealing, second out", 1, false, true}}) {
    SCOPED_TRACE(k.name);
    FreshPlay();
    Runners({1}, {1});
    Percents(0, 0, 0);
    Counts().Outs = k.outs;
    g.Sheet.ScoresheetColumn[1] = 1;
    gamescreen::Narrator().BatterAnnounced = {};
    gamescreen::Narrator().BatterAnnounced[1](1, kBatter) = true;
    test::RiggedDraws draws;
    if (k.pickoff) {
      g.Play.Result = game::ResultCode::Pickoff;
      g.Play.Calls.Strategy = game::PitchStrategy::Pickoff;
      draws.Next(100, 100).Next(100, 1);
      ResolvePickoffAttempt();
    } else {
      g.Play.Result = game::ResultCode::Steal;
      g.Play.Calls.Strategy = game::PitchStrategy::Normal;
      draws.Always(100, 1);
      ResolveStealAttempt();
    }
    EXPECT_EQ(Counts().Outs, k.outs + 1);
    EXPECT_EQ(gamescreen::Narrator().BatterAnnounced[1](1, kBatter), k.announced);
  }
  gamescreen::ResetNarratorMarks();
}

}  // namespace
}  // namespace zephra::engine
