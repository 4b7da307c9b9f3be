#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

#include "engine/step/result/count_after_pitch.h"
#include "engine/step/result/result_adjustments.h"
#include "engine/step/result/result_dispatch.h"
#include "engine/step/result/result_draw.h"
#include "game/helpers/matchup_players.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "support/draws/pinned_draws.h"
#include "support/recording/recording_coach.h"
#include "support/fixtures/scoring_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class ResultDispatchTest : public test::ScoringTest {
 protected:
  static void Dispatch(game::ResultCode code) {
    game::Game().Play.Result = code;
    Counts().BaseSituation = game::BasesFromRunners(Counts());
    DispatchResult(AdjustResult());
  }
  static store::PlayerRecord& BatterLine() { return Player(1, kBatter); }
};

TEST_F(ResultDispatchTest, AFoulBuntWithTwoStrikesIsStrikeThree) {
  game::Game().Play.Calls.BuntOn = true;
  Counts().Strikes = 2;
  Dispatch(game::ResultCode::Foul);
  EXPECT_EQ(game::Game().Play.Result, game::ResultCode::Strikeout);
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(BatterLine().Batting(3, 2).AB, 1);

  Counts().Strikes = 1;
  Dispatch(game::ResultCode::Foul);
  EXPECT_EQ(game::Game().Play.Result, game::ResultCode::Foul);
  EXPECT_EQ(Counts().Outs, 1);
}

TEST_F(ResultDispatchTest, AGrounderWithRunnersOnFirstAndSecondAndNobodyOutIsATriplePlayOnceIn30000) {
  PutRunner(1, 4);
  PutRunner(2, 5);
  {
    // The plain ground ball draws what it needs after the 30000.
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    draws.Int(30000, 2);
    store::SeedRandom(1);
    Dispatch(game::ResultCode::GroundBall);
  }
  EXPECT_FALSE(game::Game().Play.GroundBall.TriplePlayMade);
  EXPECT_GE(Counts().Outs, 1);
  EXPECT_LT(Counts().Outs, 3);

  Counts().Outs = 0;
  ClearRunners();
  PutRunner(1, 4);
  PutRunner(2, 5);
  game::Game().Play.GroundBall = game::GroundBallPlay{};
  const int pitcherOuts = PitcherLine(3).Outs;
  {
    test::ScriptedDraws draws;
    // The grounder's opening down the line, then the triple play's own lines.
    draws.Int(30000, 1).Phrase(1).Phrase(1).Int(3, 2).Int(5, 2).Int(25, 2).Int(200, 2).Int(3, 2).Int(2, 2);
    draws.Int(500, 2).Int(3, 2).Int(10, 1).Int(10, 1).Int(100, 100).Int(100, 100).Int(10, 8).Int(20, 2);
    draws.Int(2, 2).Int(3, 2).Int(30, 2).Int(300, 2).Int(4, 2);
    draws.Phrase(1).Phrase(1).Phrase(1).Phrase(1);
    Dispatch(game::ResultCode::GroundBall);
  }
  EXPECT_EQ(Counts().Outs, 3);
  EXPECT_TRUE(game::Game().Play.GroundBall.TriplePlayMade);
  EXPECT_EQ(PitcherLine(3).Outs, pitcherOuts + 3);

  // With one out, or another base state, no draw is made.
  for (int outs : {1, 0}) {
    ClearRunners();
    PutRunner(1, 4);
    if (outs == 1) PutRunner(2, 5);
    Counts().Outs = outs;
    // The ground ball's own draws follow; the 30000 is never among them.
    test::ScriptedDraws none(test::ScriptedDraws::Mode::Lenient);
    Dispatch(game::ResultCode::GroundBall);
    for (const std::string& draw : none.Log()) EXPECT_NE(draw, "RandomInt(30000)") << outs;
  }
}

// The wild pitch, the passed ball and the balk move the runner up and keep
// their codes; a ball that gets away leaves him to the runners' phase; time
// called moves nobody.
TEST_F(ResultDispatchTest, TheWildPitchPassedBallAndBalkAreResolvedByTheirOwnResolver) {
  struct Case {
    game::ResultCode code;
    game::ContinuationCode continuation;
    int runnerOnSecond;  // the runner who began on first, 0 when he stayed
  };
  const Case cases[] = {
      {game::ResultCode::WildPitch, game::ContinuationCode::None, 4},
      {game::ResultCode::PassedBall, game::ContinuationCode::None, 4},
      {game::ResultCode::Balk, game::ContinuationCode::None, 4},
      {game::ResultCode::BallWildPitch, game::ContinuationCode::ContinueBallWildPitch, 0},
      {game::ResultCode::BallPassedBall, game::ContinuationCode::ContinueBallPassedBall, 0},
      {game::ResultCode::Time, game::ContinuationCode::None, 0},
  };
  // Nobody goes on for third after reaching second.
  const test::PinnedDraws draws(std::map<int, int>{{100, 2}});
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(Text(k.code)));
    ClearRunners();
    PutRunner(1, 4);
    Counts().Outs = 0;
    game::Game().Play.Continuation = game::ContinuationCode::None;
    Dispatch(k.code);
    EXPECT_EQ(game::Game().Play.Result, k.code);
    EXPECT_EQ(game::Game().Play.Continuation, k.continuation);
    EXPECT_EQ(Counts().Outs, 0);
    EXPECT_EQ(Counts().RunnerOnBase[2], k.runnerOnSecond);
    EXPECT_EQ(Counts().RunnerOnBase[1], k.runnerOnSecond == 0 ? 4 : 0);
  }
}

// A hit batsman and the two dropped third strikes are played by their own
// resolvers: each keeps its code and leaves its own notation.
TEST_F(ResultDispatchTest, TheRarePitchResultsArePlayedByTheirOwnResolvers) {
  struct Case {
    game::ResultCode code;
    std::string_view cellStart;
    int firstBase;  // who stands on first afterwards
  };
  const Case cases[] = {
      {game::ResultCode::HitByPitch, "HBP ", kBatter},
      {game::ResultCode::StrikeoutError, ",B1 ", kBatter},
      {game::ResultCode::StrikeoutErrorSecond, "K+e2", 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(Text(k.code)));
    ClearRunners();
    Counts().Outs = 0;
    game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].Clear();
    Dispatch(k.code);
    EXPECT_EQ(game::Game().Play.Result, k.code);
    EXPECT_TRUE(game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].View().starts_with(k.cellStart));
    EXPECT_EQ(Counts().RunnerOnBase[1], k.firstBase);
  }
}

// The dropped fly and the misplayed grounder are errors of their own: the
// batter reaches with nobody out; the close play at first is an out or an
// infield single, never a plain ground ball.
TEST_F(ResultDispatchTest, TheMisplaysAndTheClosePlayAtFirstReachTheirOwnResolvers) {
  struct Case {
    game::ResultCode code;
    int fielder;
    std::string_view cellStart;
  };
  const Case cases[] = {{game::ResultCode::FlyOutError, 8, "E8,B"}, {game::ResultCode::GroundBallError, 6, "E6,B"}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(Text(k.code)));
    ClearRunners();
    Counts().Outs = 0;
    game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].Clear();
    game::Game().Play.FielderPosition = k.fielder;
    game::Game().Play.HitLocation = k.fielder;
    Dispatch(k.code);
    EXPECT_EQ(game::Game().Play.Result, k.code);
    EXPECT_TRUE(game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].View().starts_with(k.cellStart));
    EXPECT_EQ(Counts().Outs, 0);
    EXPECT_TRUE(Counts().RunnerOnBase[1] == kBatter || Counts().RunnerOnBase[2] == kBatter);
  }
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    ClearRunners();
    Counts().Outs = 0;
    store::SeedRandom(seed);
    Dispatch(game::ResultCode::BangBang);
    const game::ResultCode r = game::Game().Play.Result;
    ASSERT_TRUE(r == game::ResultCode::BangBang || r == game::ResultCode::BangBangSafe) << Text(r);
    EXPECT_EQ(Counts().Outs, r == game::ResultCode::BangBang ? 1 : 0);
    EXPECT_EQ(Counts().RunnerOnBase[1], r == game::ResultCode::BangBang ? 0 : kBatter);
  }
}

// The fielding chances, the dropped foul, the rundown and the ball that
// hits a runner are played by their own resolvers; the chances settle at
// once without the screen.
TEST_F(ResultDispatchTest, TheChancesAndTheGroundBallOdditiesReachTheirOwnResolvers) {
  struct Case {
    game::ResultCode code;
    int runnerOn;  // the base of the one runner, 0 none
    game::ResultCode left;
    int outs;
    int outsAfterPlay;
    bool batterOn;
  };
  const Case cases[] = {
      {game::ResultCode::OutfieldChance, 0, game::ResultCode::LineOut, 1, 1, false},
      {game::ResultCode::FoulError, 0, game::ResultCode::FoulError, 0, 1, false},
      {game::ResultCode::HitRunner, 1, game::ResultCode::HitRunner, 1, 1, true},
      {game::ResultCode::RundownGroundBall, 2, game::ResultCode::RundownGroundBall, -1, -1, true},
  };
  game::Game().PlayWithoutScreen = true;
  game::Game().Play.FielderPosition = 2;
  test::RecordingCoach coach(true);  // the outfielder dives
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(Text(k.code)));
    store::SeedRandom(5);
    // The dive for the sinking liner holds on.
    const auto diveHolds =
        k.code == game::ResultCode::OutfieldChance ? std::make_unique<test::PinnedDraws>(std::map<int, int>{{100, 1}}) : nullptr;
    ClearRunners();
    if (k.runnerOn != 0) PutRunner(k.runnerOn, 4);
    Counts().Outs = Counts().OutsAfterPlay = 0;
    game::Game().Credits.LastCreditedBatter = 0;
    Dispatch(k.code);
    EXPECT_EQ(game::Game().Play.Result, k.left);
    if (k.outs >= 0) {
      EXPECT_EQ(Counts().Outs, k.outs);
    }
    if (k.outsAfterPlay >= 0) {
      EXPECT_EQ(Counts().OutsAfterPlay, k.outsAfterPlay);
    }
    EXPECT_EQ(Counts().RunnerOnBase[1] == kBatter, k.batterOn);
  }
}

// The triple and the odd plays with the bases empty keep their codes.
TEST_F(ResultDispatchTest, TheTripleAndTheOddPlaysReachTheirOwnResolvers) {
  struct Case {
    game::ResultCode code;
    int outs;
    int batterBase;  // 0 out
  };
  const Case cases[] = {{game::ResultCode::Triple, 0, 3}, {game::ResultCode::OddBasesEmptyOut, 1, 0}};
  game::Game().PlayWithoutScreen = true;
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(Text(k.code)));
    store::SeedRandom(5);
    ClearRunners();
    Counts().Outs = Counts().OutsAfterPlay = 0;
    game::Game().Credits.LastCreditedBatter = 0;
    Dispatch(k.code);
    EXPECT_EQ(game::Game().Play.Result, k.code);
    EXPECT_EQ(Counts().Outs, k.outs);
    for (int base = 1; base <= 3; ++base) EXPECT_EQ(Counts().RunnerOnBase[base], base == k.batterBase ? kBatter : 0);
  }
}

// A runner sure to be safe steals on the pitch that is neither ball four
// nor strike three.
TEST_F(ResultDispatchTest, AStealIsPlayedByTheStealResolver) {
  store::SeedRandom(7);
  PutRunner(1, 4);
  game::Game().Play.Calls.RunnersGoing = true;
  game::Game().Play.Calls.RunnerGoing[1] = true;
  game::Game().Step.ThrowTargetBase = 1;
  game::Game().Records.BasePercent[1] = 100;
  Dispatch(game::ResultCode::Steal);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  EXPECT_EQ(Counts().Outs, 0);
  EXPECT_EQ(Player(1, 4).BattingExtra[3].SB, 1);
}

// The throws behind a runner are told by their own resolvers.
TEST_F(ResultDispatchTest, PickoffsAndPitchoutsAreToldByTheirOwnResolvers) {
  for (game::ResultCode code : {game::ResultCode::Pickoff, game::ResultCode::CatcherPickoff, game::ResultCode::Pitchout}) {
    SCOPED_TRACE(std::string(Text(code)));
    store::SeedRandom(3);
    ClearRunners();
    PutRunner(1, 4);
    game::Game().Play.PlayLineCount = 0;
    game::Game().Manual.CatcherPickoffBase = 1;
    Dispatch(code);
    EXPECT_GT(game::Game().Play.PlayLineCount, 0);
  }
}

TEST_F(ResultDispatchTest, AnIntentionalWalkIsPlayedByItsOwnResolver) {
  PutRunner(1, 4);
  Dispatch(game::ResultCode::IntentionalWalk);
  EXPECT_EQ(game::Game().Play.Result, game::ResultCode::IntentionalWalk);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(BatterLine().Batting(3, 2).IBB, 1);
}

TEST_F(ResultDispatchTest, AHomeRunScoresEveryRunnerAndTheBatter) {
  PutRunner(1, 4);
  PutRunner(3, 6);
  Dispatch(game::ResultCode::HomeRun);
  EXPECT_EQ(Counts().TeamRuns[1], 3);
  EXPECT_EQ(Counts().InningRuns(1, 1), 3);
  for (int position = 0; position <= 4; ++position) EXPECT_EQ(Counts().RunnerOnBase[position], 0) << position;
  EXPECT_EQ(PitcherLine(3).R, 3);
}

TEST_F(ResultDispatchTest, APickoffCallAtTheThrowLimitIsABalkAndTheDefenceCallsAgain) {
  store::League().LeagueRules.MaxPickoffAttempts = 2;
  PutRunner(1, 4);
  game::GameState& g = game::Game();
  g.Play.Calls.Strategy = game::PitchStrategy::Pickoff;
  // One throw short of the limit the call stands; at the limit it is a balk.
  for (int throws : {1, 2}) {
    Counts().PickoffThrowCount = throws;
    g.Step.Calling = game::CallingSide::Offense;
    test::ScriptedDraws draws;
    draws.Int(4, 2);
    DrawOrSetResult();
    EXPECT_EQ(g.Play.Result, throws == 2 ? game::ResultCode::Balk : game::ResultCode::Pickoff);
    EXPECT_EQ(g.Step.Calling, throws == 2 ? game::CallingSide::Defense : game::CallingSide::Offense);
    EXPECT_EQ(g.PlateAppearance.PickoffLimitBalk, throws == 2);
  }
  // It plays as a balk: the runner takes second and the count starts afresh.
  DispatchResult(AdjustResult());
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Counts().PickoffThrowCount, 0);
  EXPECT_EQ(PitcherLine(3).BK, 1);
}

TEST_F(ResultDispatchTest, AnIntentionalWalkWithTheBasesEmptyNeverTurnsIntoAWildPitch) {
  game::GameState& g = game::Game();
  g.Play.Calls.IntentionalWalkOn = true;
  {
    test::ScriptedDraws none;
    DrawOrSetResult();
  }
  EXPECT_EQ(g.Play.Result, game::ResultCode::IntentionalWalk);
  PutRunner(1, 4);
  {
    test::ScriptedDraws draws;
    draws.Int(1000, 1);
    DrawOrSetResult();
  }
  EXPECT_EQ(g.Play.Result, game::ResultCode::WildPitch);
}

TEST_F(ResultDispatchTest, TheCountAfterThePitch) {
  struct Case {
    game::ResultCode code;
    int balls;
    int strikes;
    int ballsAfter;
    int strikesAfter;
  };
  const Case cases[] = {
      {game::ResultCode::Ball, 1, 1, 2, 1},           {game::ResultCode::Strike, 1, 1, 1, 2},
      {game::ResultCode::Foul, 1, 2, 1, 2},           {game::ResultCode::Foul, 1, 1, 1, 2},
      {game::ResultCode::CatcherDinged, 0, 2, 0, 2},  {game::ResultCode::WildPitch, 2, 2, 3, 2},
      {game::ResultCode::Steal, 2, 1, 2, 1},          {game::ResultCode::Pickoff, 2, 1, 2, 1},
      {game::ResultCode::RainDelay, 2, 1, 0, 0},      {game::ResultCode::Time, 2, 1, 0, 0},
      {game::ResultCode::Single, 3, 2, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(Text(k.code)));
    game::Game().Play.Result = k.code;
    Counts().Balls = k.balls;
    Counts().Strikes = k.strikes;
    UpdateCount();
    EXPECT_EQ(Counts().Balls, k.ballsAfter);
    EXPECT_EQ(Counts().Strikes, k.strikesAfter);
  }
}

}  // namespace
}  // namespace zephra::engine
