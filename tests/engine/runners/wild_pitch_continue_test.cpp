#include <gtest/gtest.h>

#include <map>
#include <string>
#include <string_view>

#include "engine/runners/runner_advance.h"
#include "engine/step/notes/pitch_log_description.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/random.h"
#include "support/draws/pinned_draws.h"
#include "support/recording/recording_coach.h"
#include "support/fixtures/scoring_test.h"

namespace zephra::engine {
namespace {

constexpr int kCatcher = 2;
constexpr int kTryForExtraBase = 1;
constexpr int kThrowForRunners = 11;

std::string Cell() { return std::string(game::Game().Sheet.ScoresheetCells(1, 1)[3].View()); }

// A ball got away from the catcher with nobody on third; the runners'
// phase decides whether they go.
class WildPitchContinueTest : public test::ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    game::Game().PlayWithoutScreen = true;
    Player(2, kCatcher).LastName = "Backstop";
    Player(1, 4).LastName = "Onfirst";
    Player(1, 5).LastName = "Onsecond";
    store::SeedRandom(17);
  }
  static void Continue(game::ResultCode code) {
    game::Game().Play.Result = code;
    game::Game().Play.Continuation = code == game::ResultCode::BallWildPitch ? game::ContinuationCode::ContinueBallWildPitch
                                                                 : game::ContinuationCode::ContinueBallPassedBall;
    Counts().BaseSituation = game::BasesFromRunners(Counts());
    ContinueWildPitchPassedBall();
  }
  static void Tendencies(int tryForExtraBase, int throwForRunners) {
    store::Managers(kVisitors).Tendencies[kTryForExtraBase] = static_cast<std::uint8_t>(tryForExtraBase);
    store::Managers(kHome).Tendencies[kThrowForRunners] = static_cast<std::uint8_t>(throwForRunners);
  }
  static void ComputerManagers() {
    game::Game().Records.BattingManagerType = game::ManagerType::Computer;
    game::Game().Records.FieldingManagerType = game::ManagerType::Computer;
  }
  static store::PlayerRecord& Catcher() { return Player(2, kCatcher); }
};

// A manager who never tries for an extra base holds the runner: the pitch
// is a ball and nobody is charged with anything.
TEST_F(WildPitchContinueTest, ARunnerWhoHoldsLeavesABallAndNothingCharged) {
  for (game::ResultCode code : {game::ResultCode::BallWildPitch, game::ResultCode::BallPassedBall}) {
    SCOPED_TRACE(std::string(Text(code)));
    SetUp();
    ComputerManagers();
    Tendencies(0, 3);
    PutRunner(1, 4);
    PutRunner(2, 5);
    Continue(code);
    EXPECT_EQ(game::Game().Play.Result, game::ResultCode::Ball);
    EXPECT_EQ(Counts().RunnerOnBase[1], 4);
    EXPECT_EQ(Counts().RunnerOnBase[2], 5);
    EXPECT_EQ(Counts().RunnerOnBase[3], 0);
    EXPECT_TRUE(game::PlayLineText(game::Game().Play.PlayLineCount).starts_with("Onsecond"));
    const int entry = game::Game().Play.PitchLogCount;
    ASSERT_GE(entry, 1);
    EXPECT_EQ(game::TrimmedText(game::Game().Play.PitchLog[entry].Description.Raw()), "Ball, no runner advancement");
    EXPECT_EQ(PitcherLine(3).WP, 0);
    EXPECT_EQ(Catcher().PassedBalls[3], 0);
    EXPECT_EQ(Counts().InningPassedBalls(2, 1), 0);
    EXPECT_EQ(Cell(), "");
  }
}

// Sent and thrown out at second: the shortstop takes the throw against a
// left-handed batter, the second baseman against a right-handed one; no
// wild pitch is charged.
TEST_F(WildPitchContinueTest, ARunnerCaughtAtSecondIsNotedWithTheFielderWhoTookTheThrow) {
  struct Case {
    int batterHand;
    std::string_view cell;
    int putout;
  };
  for (const Case& k : {Case{1, "CS2(26) ", 6}, Case{2, "CS2(24) ", 4}}) {
    SCOPED_TRACE(k.batterHand);
    SetUp();
    test::RecordingCoach coach(true);
    game::Game().Outcome.BatterHand = k.batterHand;
    PutRunner(1, 4);
    // The slowest runner, and a throw that beats him.
    const test::PinnedDraws draws(std::map<int, int>{{99, 1}, {100, 50}});
    Continue(game::ResultCode::BallWildPitch);
    EXPECT_EQ(Cell(), k.cell);
    EXPECT_EQ(Counts().Outs, 1);
    EXPECT_EQ(Counts().RunnerOnBase[1], 0);
    EXPECT_EQ(Counts().RunnerOnBase[2], 0);
    EXPECT_EQ(game::Game().Play.Result, game::ResultCode::WildPitch);
    EXPECT_EQ(PitcherLine(3).WP, 0);
    EXPECT_EQ(PitcherLine(3).Outs, 1);
    EXPECT_EQ(Catcher().Fielding(kCatcher, 3).A, 1);
    EXPECT_EQ(Player(2, k.putout).Fielding(k.putout, 3).PO, 1);
    ASSERT_EQ(coach.questions.size(), 2U);
    EXPECT_EQ(coach.questions[0], "Send Onfirst to second?");
    EXPECT_EQ(coach.questions[1], "Throw to second?");
  }
}

// Nobody throws: every runner moves up and the passed ball is charged.
TEST_F(WildPitchContinueTest, WithoutAThrowTheRunnersMoveUpAndThePassedBallIsCharged) {
  test::RecordingCoach coach(true);
  game::Game().Records.FieldingManagerType = game::ManagerType::Computer;
  Tendencies(3, 0);
  PutRunner(1, 4);
  PutRunner(2, 5);
  Continue(game::ResultCode::BallPassedBall);
  EXPECT_EQ(game::Game().Play.Result, game::ResultCode::PassedBall);
  EXPECT_EQ(Cell(), "PB,23,12 ");
  EXPECT_EQ(Counts().RunnerOnBase[3], 5);
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  EXPECT_EQ(Catcher().PassedBalls[3], 1);
  EXPECT_EQ(Counts().InningPassedBalls(2, 1), 1);
  EXPECT_EQ(coach.questions.size(), 1U);
}

// The catcher's throw to third goes into left field: the lead runner
// scores, charged to his pitcher but unearned; the trailing runner takes
// third and the catcher is charged with the error.
TEST_F(WildPitchContinueTest, ARunnerScoringOnTheCatchersThrowingErrorIsAnUnearnedRunOfHisPitcher) {
  test::RecordingCoach coach(true);
  PutRunner(1, 4);
  PutRunner(2, 5);
  // The fastest runner is safe, and the throw gets away.
  const test::PinnedDraws draws(std::map<int, int>{{99, 99}, {100, 1}, {7, 1}, {50, 1}});
  Continue(game::ResultCode::BallWildPitch);
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(Counts().RunnerOnBase[3], 4);
  EXPECT_EQ(Counts().RunnerOnBase[2], 0);
  EXPECT_EQ(PitcherLine(3).R, 1);
  EXPECT_EQ(PitcherLine(3).ER, 0);
  EXPECT_EQ(PitcherLine(3).WP, 1);
  EXPECT_EQ(Counts().TeamErrors[2], 1);
  EXPECT_EQ(Catcher().Fielding(kCatcher, 3).E, 1);
  EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().ends_with("Onsecond scores"));
  EXPECT_TRUE(Cell().ends_with(",E2 "));
}

// The catcher's throw to second goes into centre field and the runner
// from first ends on third: the pitch log tells his move once.
TEST_F(WildPitchContinueTest, TheRunnerTakingThirdOnTheCatchersWildThrowToSecondIsLoggedOnce) {
  test::RecordingCoach coach(true);
  PutRunner(1, 4);
  game::Game().Scoring.RunnerPlayerSlots[1] = 4;
  game::Game().Play.PitchLogCount = 1;
  const test::PinnedDraws draws(std::map<int, int>{{99, 99}, {100, 1}, {7, 1}, {50, 1}});
  Continue(game::ResultCode::BallWildPitch);
  ASSERT_EQ(Counts().RunnerOnBase[3], 4);
  DescribePlayInPitchLog();
  EXPECT_EQ(game::TrimmedText(game::Game().Play.PitchLog[1].Description.Raw()), "Wild pitch, Onfirst to 3rd");
}

}  // namespace
}  // namespace zephra::engine
