/*
 * Drives ResolvePlayAtBase over chosen targets, chances and verdicts, and ThrowIntoStands once,
 * then reads back the call, the marker caption, the batter's cell and the play lines. The
 * fixture's Play fills the shared game state and makes the call, so a test first sets only what
 * differs, such as an appeal or an already finished play. Rules that must hold whatever is drawn
 * are swept over seeds, while an exact line is reached by scripting each draw in order. Game state
 * lasts from one call to the next, so the line count goes back to zero before each call of
 * ResolvePlayAtBase.
 */
#include <gtest/gtest.h>

#include "engine/runners/play_at_base.h"
#include "game/parts/lines/play_lines.h"
#include "store/league/league_tables.h"
#include "store/basics/random.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// A throw from left field on the runner going to `target`; his chance and
// fate set by the test.
class PlayAtBaseTest : public test::BallInPlayTest {
 protected:
  // Runners on second and third give targets 3 and 4 a man each: Twoman comes to third, Threeman
  // comes home. Target 2 needs a man on first, so the replay test loads the bases itself.
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::Game().Play.Result = game::ResultCode::Single;
    game::Game().Play.FielderPosition = 7;
    PutRunners(game::BaseState::SecondThird);
  }

  // The verdict goes in ready made as "Y" or "N"; the tests look at how it is called and told, not
  // at how it was reached.
  static void Play(int target, int chance, bool safe) {
    game::CurrentPlay& play = game::Game().Play;
    play.PlayLineCount = 0;
    play.Advance.PlayAtBaseTarget = target;
    play.Advance.ThrowTargetBase = target;
    play.Advance.PlayAtBaseChance = chance;
    // The catcher, position 2, takes the throw at home and the third baseman, position 5, takes it
    // elsewhere. That fits because the callers pass only 3 or 4.
    play.RelayPosition = target == 4 ? 2 : 5;
    play.RunnerSafe = std::string_view(safe ? "Y" : "N");
    ResolvePlayAtBase();
  }

  // Lines count from 1, and the last one is PlayLineCount itself. With no lines the loop is
  // skipped and the answer is false.
  static bool AnyLineIs(std::string_view text) {
    for (int line = 1; line <= game::Game().Play.PlayLineCount; ++line) {
      if (game::PlayLineText(line) == text) return true;
    }
    return false;
  }
};

TEST_F(PlayAtBaseTest, ARunnerCalledOutNeverMakesItEasily) {
  for (std::uint64_t seed = 1; seed <= 300; ++seed) {
    store::SeedRandom(seed);
    // A 99 chance paired with an out is the contradictory case, where a call taken from the chance
    // alone could come out as easy.
    Play(4, 99, false);
    EXPECT_NE(game::Game().Play.BaseCall, game::PlayAtBaseCall::Easy) << seed;
    EXPECT_EQ(game::Game().Play.BallMarkerCaption.View(), "OUT");
  }
}

TEST_F(PlayAtBaseTest, AnEasyArrivalOverwritesTheCallWithItsLineAndNote) {
  struct Case {
    int target;
    std::string_view line;
    std::string_view note;
  };
  // The note joins the cell without the blank: "S " becomes "S,3H " for third to home and "S,23 "
  // for second to third.
  const Case cases[] = {{4, "Threeman scores easily", "S,3H "}, {3, "Twoman is in easily at 3rd", "S,23 "}};
  for (const Case& c : cases) {
    *game::CurrentBatterCell() = std::string_view("S ");
    // Each Int gives a draw's range and then its result, in the order the code asks. Adding or
    // moving a draw in ResolvePlayAtBase means changing this script too.
    test::ScriptedDraws draws;
    // The kind: easy at once, no close look, easy again after the reset;
    // no dead fall, no late close call.
    draws.Int(20, 1).Int(10, 1).Int(20, 1).Int(20, 1).Int(20, 1).Int(30, 1).Int(4, 2);
    draws.Int(30, 1).Int(50, 1).Int(10, 2).Int(1000, 2).Int(20, 2);
    draws.Int(10, 5);  // the plain easy line
    Play(c.target, 100, true);
    draws.ExpectAllUsed();
    EXPECT_EQ(game::Game().Play.BaseCall, game::PlayAtBaseCall::Easy);
    EXPECT_EQ(game::PlayLineText(game::Game().Play.PlayLineCount), c.line);
    EXPECT_FALSE(AnyLineIs("safe!"));
    EXPECT_EQ(Cell(), c.note);
    EXPECT_EQ(game::Game().Play.BallMarkerCaption.View(), "SAFE");
  }
}

TEST_F(PlayAtBaseTest, AnAppealShowsTheOppositeMarkerAndItsFourLines) {
  game::Game().Play.Advance.AppealPlay = true;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    store::SeedRandom(seed);
    Play(3, 50, true);
    const int last = game::Game().Play.PlayLineCount;
    // The four appeal lines are read back from the end, so at least four are needed for last - 3
    // to be a real line.
    ASSERT_GE(last, 4);
    EXPECT_EQ(game::Game().Play.BallMarkerCaption.View(), "OUT");
    EXPECT_TRUE(game::PlayLineText(last - 3).ends_with(" is appealing")) << game::PlayLineText(last - 3);
    EXPECT_EQ(game::PlayLineText(last - 2), "they're saying Twoman left early");
    EXPECT_EQ(game::PlayLineText(last - 1), "Hurler throws to third");
    EXPECT_EQ(game::PlayLineText(last), "he's safe");
    EXPECT_NE(game::Game().Play.BaseCall, game::PlayAtBaseCall::Dead);
  }
}

TEST_F(PlayAtBaseTest, AThrowThatGotAwayTellsTheRunnerSafeWithoutACall) {
  // A finished play is how a throw that got away is recorded, so there is no tag left to call and
  // the caption stays empty.
  game::Game().Scoring.PlayFinished = true;
  for (std::uint64_t seed = 1; seed <= 20; ++seed) {
    store::SeedRandom(seed);
    Play(3, 60, true);
    const std::string_view last = game::PlayLineText(game::Game().Play.PlayLineCount);
    EXPECT_TRUE(last == "Twoman is safe" || last == "Twoman will be safe") << last;
    EXPECT_FALSE(AnyLineIs("safe!"));
    EXPECT_TRUE(game::Game().Play.BallMarkerCaption.Empty());
  }
}

// A close call overturned by replay names the base the runner was played
// at, whatever the throw's target was left at by an earlier throw.
TEST_F(PlayAtBaseTest, AnOverturnedCloseCallNamesItsBase) {
  store::League().LeagueRules.AllowReplayReviews = 1;
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  g.Counts.Inning = 5;
  g.Play.ChanceResult = game::ResultCode::Single;
  struct Case {
    int target;
    bool safe;
    std::string_view line;
  };
  // `safe` is the call before the review and the line tells its reverse: {2, true} starts as safe
  // at second and ends as "Oneman is out at 2nd".
  const Case cases[] = {{2, true, "Oneman is out at 2nd"},
                        {3, false, "Twoman is safe at 3rd"},
                        {4, true, "Threeman is out at home"},
                        {4, false, "Threeman is safe at home"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    int overturns = 0;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
      // Everything a review or a play can use up is restored for each seed: the runners, the
      // review, the challenges and the lines. Otherwise an early seed would decide the later ones.
      PutRunners(game::BaseState::Loaded);
      store::SeedRandom(seed);
      game::CurrentPlay& play = g.Play;
      play.ReviewTaken = false;
      play.ReviewOverturnChance = 99;
      g.Rules.ChallengesLeft[1] = g.Rules.ChallengesLeft[2] = 2;
      play.PlayLineCount = 0;
      play.Advance.PlayAtBaseTarget = c.target;
      // Base 1 is no target in the table, so a line naming its base from this leftover value could
      // not match.
      play.Advance.ThrowTargetBase = 1;
      play.Advance.PlayAtBaseChance = 50;
      play.RelayPosition = c.target == 4 ? 2 : 5;
      play.RunnerSafe = std::string_view(c.safe ? "Y" : "N");
      ResolvePlayAtBase();
      if (!AnyLineIs("REPLAY: Replay review overturned the call!")) continue;
      ++overturns;
      EXPECT_TRUE(AnyLineIs(c.line)) << seed;
      // The text after the last blank is the base: "2nd" from "Oneman is out at 2nd", "home" from
      // "Threeman is out at home".
      EXPECT_EQ(play.ReviewBaseText.View(), c.line.substr(c.line.rfind(' ') + 1));
    }
    // Seeds without an overturned call are skipped above, so without this count the case could
    // pass having checked nothing.
    EXPECT_GT(overturns, 0);
  }
}

TEST_F(PlayAtBaseTest, AThrowIntoTheStandsGivesEveryRunnerABase) {
  PutRunners(game::BaseState::First);
  *game::CurrentBatterCell() = std::string_view("S ");
  game::Game().Play.FielderPosition = 6;
  game::Game().Play.FielderNameText = std::string_view("Shorty");
  test::ScriptedDraws none;
  ThrowIntoStands();
  EXPECT_EQ(game::PlayLineText(1), "Shorty threw it into the stands!");
  EXPECT_EQ(game::PlayLineText(2), "Oneman to second");
  EXPECT_EQ(game::PlayLineText(3), "Shorty lost track of the outs!");
  // Slot 4 is the man PutRunners set on first. The cell notes the shortstop's error before the
  // move from first to second that it allowed.
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Cell(), "S,E6,12 ");
  EXPECT_EQ(Counts().TeamErrors[2], 1);
  EXPECT_EQ(game::Game().Step.ErrorCodeText.View(), "E6");
}

}  // namespace
}  // namespace zephra::engine
