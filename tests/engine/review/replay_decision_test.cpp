/*
 * Checks when a close play may be reviewed and what happens once a review is offered. OpenPlay
 * fills in the play code, the side that may dispute it and the chance of overturning it;
 * DecideReplayChallenge then either offers the review or refuses it. OfferReplayChallenge is
 * tested from an offer already made. Refusals are run without scripted draws, as they are expected
 * before the computer's or manager's draw of 1..39.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/review/replay_review.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "support/fixtures/scoring_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// A league with two manager's challenges a side and no crew-chief or booth
// reviews; the home side (2) may dispute a close play at first in the 5th.
class ReplayDecisionTest : public test::ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    store::LeagueRulesRecord& rules = store::League().LeagueRules;
    rules.AllowReplayReviews = 1;
    rules.ManagerReviews = 2;
    game::GameState& g = game::Game();
    g.Rules.ChallengesLeft[1] = g.Rules.ChallengesLeft[2] = 2;
    g.Counts.Inning = 5;
    g.Counts.ScheduledInnings = 9;
    OpenPlay("BANGBANG-SAFE", 2, game::ResultCode::GroundBall, 60);
  }

  static void OpenPlay(std::string_view code, int side, game::ResultCode result, int chance) {
    game::PlayValues& play = game::Game().Play;
    // Only the PlayValues part of the play is reset, and that comes first, since the code, side
    // and chance written next would otherwise be wiped out.
    static_cast<game::PlayValues&>(play) = game::PlayValues{};
    play.ReviewPlayCode = code;
    // Despite its name, this holds the disputing side, 1 or 2, and so picks the ChallengesLeft
    // entry.
    play.ReviewPlayerSlot = side;
    // The chance is in percent and is later compared with a draw of 1..100.
    play.ReviewOverturnChance = chance;
    game::Game().Play.Result = result;
  }
};

TEST_F(ReplayDecisionTest, NoReviewInTheNinthOrTheBottomOfTheTenth) {
  struct Case {
    int inning;
    int battingSide;
    bool reviewed;
  };
  // In the tenth the top half is reviewed and the bottom is not; from there the eleventh is open
  // again, even in its bottom half.
  const Case cases[] = {{9, 1, false}, {9, 2, false}, {10, 2, false}, {10, 1, true}, {11, 2, true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.inning * 10 + k.battingSide);
    game::GameCounts& c = game::Game().Counts;
    c.Inning = k.inning;
    c.BattingSide = k.battingSide;
    // The other side: 3 - 1 = 2 and 3 - 2 = 1.
    c.FieldingSide = 3 - k.battingSide;
    OpenPlay("BASEPLAY-OUT-2", k.battingSide, game::ResultCode::Single, 60);
    test::ScriptedDraws draws;
    // Only a play that passes the inning rule gets as far as the draw; 20 is below the chance of
    // 60, so the review is taken.
    if (k.reviewed) draws.Int(39, 20);
    DecideReplayChallenge();
    EXPECT_EQ(game::Game().Play.ReviewOffered, k.reviewed);
    EXPECT_EQ(game::Game().Play.ReviewTaken, k.reviewed);
  }
}

TEST_F(ReplayDecisionTest, NothingIsReviewedAfterTheFieldingSidesErrorOrPassedBall) {
  for (int misplay = 0; misplay < 2; ++misplay) {
    SCOPED_TRACE(misplay);
    game::GameCounts& c = game::Game().Counts;
    // One count is set and the other cleared, so each pass tests a single kind of misplay. Both
    // belong to side 2 in the 5th, the inning from SetUp.
    c.InningErrors(2, 5) = misplay == 0 ? 1 : 0;
    c.InningPassedBalls(2, 5) = misplay == 1 ? 1 : 0;
    OpenPlay("BANGBANG-SAFE", 2, game::ResultCode::GroundBall, 60);
    test::ScriptedDraws none;
    DecideReplayChallenge();
    EXPECT_FALSE(game::Game().Play.ReviewOffered);
    // The play code is emptied as well, not just the offer withheld.
    EXPECT_TRUE(game::Game().Play.ReviewPlayCode.Empty());
  }
}

TEST_F(ReplayDecisionTest, HomeRunReviewsOnlyNeverReviewACloseAtFirst) {
  store::League().LeagueRules.HrReviewsOnly = 1;
  {
    test::ScriptedDraws none;
    DecideReplayChallenge();
    EXPECT_FALSE(game::Game().Play.ReviewOffered);
  }
  // The same rule lets a home run that may be foul through, even at the highest draw, 39.
  OpenPlay("FOUL-HR", 2, game::ResultCode::HomeRun, 60);
  test::ScriptedDraws draws;
  draws.Int(39, 39);
  DecideReplayChallenge();
  EXPECT_TRUE(game::Game().Play.ReviewOffered);
}

// The computer challenges when the overturn chance reaches its draw of
// 1..39: from 39 on always, while it has a challenge left.
TEST_F(ReplayDecisionTest, AComputerSideChallengesWhenTheChanceReachesItsDraw) {
  struct Case {
    int chance;
    int left;
    bool challenged;
  };
  // Against the draw of 39, a chance of 39 is just enough and 38 just too low. The last case has
  // chance to spare but no challenge left.
  const Case cases[] = {{39, 2, true}, {99, 1, true}, {38, 2, false}, {99, 0, false}};
  game::Game().SideManagerType[2] = game::ManagerType::Computer;
  for (const Case& k : cases) {
    SCOPED_TRACE(k.chance * 10 + k.left);
    game::Game().Rules.ChallengesLeft[2] = k.left;
    OpenPlay("BANGBANG-SAFE", 2, game::ResultCode::GroundBall, k.chance);
    test::ScriptedDraws draws;
    draws.Int(39, 39);
    DecideReplayChallenge();
    EXPECT_EQ(game::Game().Play.ReviewOffered, k.challenged);
    // Set in all four cases, so it tells who decides and not whether a challenge was made.
    EXPECT_TRUE(game::Game().Play.ComputerChallenge);
  }
}

TEST_F(ReplayDecisionTest, OnlyTheFirstGrantedReviewOfAPlateAppearanceCounts) {
  test::ScriptedDraws draws;
  // The lowest draw makes sure that the first review is granted.
  draws.Int(39, 1);
  DecideReplayChallenge();
  ASSERT_TRUE(game::Game().Play.ReviewOffered);
  game::Game().Play.ReviewPlayCode = "BASEPLAY-OUT-3";
  // Another code in the same plate appearance does not reopen it, and the offer from the first
  // call is taken back.
  DecideReplayChallenge();
  EXPECT_FALSE(game::Game().Play.ReviewOffered);
}

// A computer-against-computer game watched on the screen has no review;
// the same game played without the screen decides it at once.
TEST_F(ReplayDecisionTest, AComputerGameHasReviewsOnlyWithoutTheScreen) {
  game::GameState& g = game::Game();
  g.SideManagerType[1] = g.SideManagerType[2] = game::ManagerType::Computer;
  // Set by hand, as this test begins after the decision.
  g.Play.ReviewOffered = true;
  g.PlayWithoutScreen = false;
  {
    test::ScriptedDraws none;
    OfferReplayChallenge();
    EXPECT_EQ(g.Play.PlayLineCount, 0);
    // With the screen on, nothing is told and the challenge is kept.
    EXPECT_EQ(g.Rules.ChallengesLeft[2], 2);
  }
  g.PlayWithoutScreen = true;
  test::ScriptedDraws draws;
  draws.Int(100, 61);  // above the chance of 60: the call stands
  OfferReplayChallenge();
  EXPECT_FALSE(g.Play.ReviewOverturned);
  // The ruling stood, so the home side has lost one of its two challenges.
  EXPECT_EQ(g.Rules.ChallengesLeft[2], 1);
  EXPECT_EQ(std::string(game::PlayLineText(1)), "REPLAY: The ruling on the field stands.");
}

}  // namespace
}  // namespace zephra::engine
