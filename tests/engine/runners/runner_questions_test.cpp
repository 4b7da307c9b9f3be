/*
 * Checks who settles a question about a runner: the computer's rule, handed in as a function, the
 * person through the coach, or nobody because the case is already clear. DecideRunnerQuestion
 * returns the answer directly, while DecideSingleLeadRunner first looks at SafeChance and some
 * draws and leaves its answer in BaseCoachAnswer. RecordingCoach keeps the questions put to it and
 * gives one fixed reply, so a test learns who decided from the reply and the question count
 * together. The last two tests cover the relay line and the clearing of old decisions when a
 * continuation starts.
 */
#include <gtest/gtest.h>

#include "engine/frame/hand_on.h"
#include "engine/runners/advance_frame.h"
#include "engine/runners/single_steps.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/play_lines.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "support/recording/recording_coach.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// It says yes every time, so against a coach that says no the answer alone shows which of them was
// followed.
bool ComputerSends() { return true; }

// A single with the visitors batting, a person managing both sides.
class RunnerQuestionsTest : public test::BallInPlayTest {
 protected:
  // The lead runner stands on third and the trailing one on first, and DecisionBase and
  // TrailingBase must name those same bases.
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().Play.Result = game::ResultCode::Single;
    game::Game().Play.FielderPosition = 7;
    PutRunners(game::BaseState::FirstThird);
    game::Game().Play.DecisionBase = 3;
    game::Game().Play.Advance.TrailingBase = 1;
  }

  // The three texts join into "Send Threeman home?"; the closing 3 is the base whose runner the
  // question is about.
  static RunnerQuestion SendHome(int chance) {
    return {Asking::Offence, "Send ", game::RunnerName(3), " home?", chance, 3};
  }
};

TEST_F(RunnerQuestionsTest, TheComputerBaseCoachAnswersForAHumanSide) {
  struct Case {
    std::uint8_t computerCoach;
    std::size_t asked;
  };
  // With the computer coach on, nothing is asked and the rule's yes stands; with it off, one
  // question goes out and the person's no stands.
  for (const Case c : {Case{1, 0}, Case{0, 1}}) {
    store::Setup().ComputerBaseCoach = c.computerCoach;
    // A new coach for each case starts the question list empty, so its size counts this case
    // alone.
    test::RecordingCoach coach(false);
    const bool answer = DecideRunnerQuestion(SendHome(60), true, &ComputerSends);
    EXPECT_EQ(coach.questions.size(), c.asked);
    EXPECT_EQ(answer, c.asked == 0) << "the computer's rule sends, the person holds";
  }
}

TEST_F(RunnerQuestionsTest, AComputerManagedSideOrAQuickZoomIsNeverAsked) {
  test::RecordingCoach coach(false);
  game::Game().Records.BattingManagerType = game::ManagerType::Computer;
  EXPECT_TRUE(DecideRunnerQuestion(SendHome(60), true, &ComputerSends));
  // The manager goes back to a person so that the zoom target alone must keep the question from
  // being asked.
  game::Game().Records.BattingManagerType = game::ManagerType::Human;
  game::Game().ZoomTarget = std::string_view("5");
  EXPECT_TRUE(DecideRunnerQuestion(SendHome(60), true, &ComputerSends));
  EXPECT_TRUE(coach.questions.empty());
}

TEST_F(RunnerQuestionsTest, TheQuestionsCarryTheChanceWhenTheRulesShowIt) {
  store::League().LeagueRules.ShowRunnerSuccess = 1;
  test::RecordingCoach coach(true);
  EXPECT_TRUE(DecideRunnerQuestion(SendHome(85), true, &ComputerSends));
  // The same 85 is told from the other side: the offence reads an 85% safe chance, the defence 100
  // - 85 = 15% for the out.
  DecideRunnerQuestion({Asking::Defence, "Throw home?", "", "", 85, 3}, false, &ComputerSends);
  ASSERT_EQ(coach.questions.size(), 2u);
  EXPECT_EQ(coach.questions[0], "Send Threeman home? Safe chance 85%.");
  EXPECT_EQ(coach.questions[1], "Throw home? Out chance 15%.");
  // The state describes the latest question: the fielding side decides, but the slot is still that
  // of the runner on third.
  EXPECT_EQ(game::Game().Play.Advance.DecidingSide, Counts().FieldingSide);
  EXPECT_EQ(game::Game().Play.Advance.DecisionRunnerSlot, Counts().RunnerOnBase[3]);

  store::League().LeagueRules.ShowRunnerSuccess = 0;
  DecideRunnerQuestion(SendHome(85), true, &ComputerSends);
  EXPECT_EQ(coach.questions.back(), "Send Threeman home?");
}

TEST_F(RunnerQuestionsTest, UnderManualEntryAQuestionForAPersonIsAnsweredNo) {
  game::Game().Manual.ManualEntryOn = true;
  // This coach would say yes, so a no in BaseCoachAnswer cannot have come from him.
  test::RecordingCoach coach(true);
  game::Game().Play.Advance.SafeChance[3] = 60;
  test::ScriptedDraws draws;
  draws.Int(200, 2).Int(200, 2);  // no sign missed
  DecideSingleLeadRunner();
  EXPECT_FALSE(game::Game().Play.Advance.BaseCoachAnswer);
  EXPECT_TRUE(coach.questions.empty());
}

TEST_F(RunnerQuestionsTest, TheOfferThresholdHoldsARunnerBelowItWithoutAsking) {
  struct Case {
    std::uint8_t threshold;
    std::size_t asked;
  };
  // With option 0 the chance of 20 still reaches the person, who sends the runner. With option 5
  // even the lowest threshold, 36, is above 20, so he is held unasked.
  for (const Case c : {Case{0, 1}, Case{5, 0}}) {
    store::League().LeagueRules.BaseAdvancementOption = c.threshold;
    game::Game().Play.Advance.SafeChance[3] = 20;
    test::RecordingCoach coach(true);
    test::ScriptedDraws draws;
    draws.Int(5, 1);  // no sure send: 20 is below 96
    if (c.threshold != 0) draws.Int(15, 1).Int(15, 15);  // the lowest threshold the draws give: 36
    // These two draws belong to the sign that follows the threshold check, so they are scripted
    // only for the case that gets that far.
    if (c.asked != 0) draws.Int(200, 2).Int(200, 2);
    DecideSingleLeadRunner();
    EXPECT_EQ(coach.questions.size(), c.asked) << int{c.threshold};
    EXPECT_EQ(game::Game().Play.Advance.BaseCoachAnswer, c.asked != 0);
  }
}

TEST_F(RunnerQuestionsTest, AFullCountWithTwoOutsSendsTheRunnerOnSecondWithoutAsking) {
  // With two outs and a full count, runners on first and second are forced to go with the pitch,
  // which is why the chances from second and third become certain.
  PutRunners(game::BaseState::FirstSecond);
  game::Game().Play.DecisionBase = 2;
  Counts().Outs = 2;
  Counts().Balls = 3;
  Counts().Strikes = 2;
  // The array counts from 1, so 60 belongs to first base. Finishing turns {60, 50, 50} into {58,
  // 126, 126}.
  game::Game().Play.Advance.SafeChance = {60, 50, 50};
  test::RecordingCoach coach(false);
  test::ScriptedDraws none;
  FinishSingleSafeChances();
  EXPECT_EQ(game::Game().Play.Advance.SafeChance[1], 58);
  EXPECT_EQ(game::Game().Play.Advance.SafeChance[2], 126);
  EXPECT_EQ(game::Game().Play.Advance.SafeChance[3], 126);
  // It reads the chances just finished, so the order matters: 126 is over the 96 of a sure send,
  // and neither a draw nor a question is needed.
  DecideSingleLeadRunner();
  EXPECT_TRUE(game::Game().Play.Advance.BaseCoachAnswer);
  EXPECT_TRUE(coach.questions.empty());
}

TEST_F(RunnerQuestionsTest, TheRelayLineNamesTheCutOffMan) {
  Player(2, 6).LastName = "Shorty";
  game::Game().Play.CutoffPosition = 6;
  struct Case {
    int draw;
    std::string_view line;
  };
  for (const Case& c : {Case{2, "Shorty with the relay"}, Case{1, "the relay from Shorty"}}) {
    game::Game().Play.PlayLineCount = 0;
    test::ScriptedDraws draws;
    draws.Int(2, c.draw);
    DescribeRelayThrow();
    EXPECT_EQ(game::PlayLineText(1), c.line);
    EXPECT_EQ(game::Game().Play.Advance.RelayNameText.View(), "Shorty");
  }
}

TEST_F(RunnerQuestionsTest, AShownPlayStartsItsPhaseUndecided) {
  game::CurrentPlay& play = game::Game().Play;
  // These three are answers left by an earlier play. If they survived the start of the phase, they
  // would decide for runners nobody had been asked about.
  play.Advance.BaseCoachAnswer = true;
  play.Throw.RunnerGoesOnGrounder = std::string_view("Y");
  play.GroundBall.ThrowHomeChoice = true;
  // With the bases empty the phase finds nobody to send: only the preparation shows.
  play.Continuation = game::ContinuationCode::ContinueBallWildPitch;
  RunShownContinuation();
  EXPECT_FALSE(play.Advance.BaseCoachAnswer);
  EXPECT_TRUE(play.Throw.RunnerGoesOnGrounder.Empty());
  EXPECT_FALSE(play.GroundBall.ThrowHomeChoice);
  // The code set in Continuation is kept as the active one, which later steps can read to tell
  // which phase is running.
  EXPECT_EQ(play.ActiveContinuation, game::ContinuationCode::ContinueBallWildPitch);
}

}  // namespace
}  // namespace zephra::engine
