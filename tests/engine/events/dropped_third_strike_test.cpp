/*
 * Covers the third strike the catcher does not hold, where the batter is charged with a strikeout
 * and may still reach base. SetUp prepares two strikes and the result code, and a test adds
 * runners and scripts the draws. The resolver then settles passed ball or wild pitch, moves the
 * runners and books the statistics. One test reaches the same play through ResolveStrikeout with a
 * result entered by hand, and the last group adds an error by the catcher that lets the batter run
 * on.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "narration/state.h"
#include "support/fixtures/scoring_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

constexpr int kCatcherSlot = 2;

class DroppedThirdStrikeTest : public test::ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    game::Game().Play.Result = game::ResultCode::StrikeoutError;
    game::Game().Play.PlayBatterName = "Average";
    game::Game().Play.BatterNameText = "Average";
    game::Game().Play.CatcherNameText = "Backstop";
    Counts().Strikes = 2;
  }
  static std::string Cell() { return std::string(game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].View()); }
  // Has to follow PutRunner, as it reads the bases from the runners.
  static void SetBases() { Counts().BaseSituation = game::BasesFromRunners(Counts()); }
  static store::FieldingStatLine& Fielding(int slot, int position) { return Player(2, slot).Fielding(position, 3); }

  // A passed ball, strike three swung through, "drops the ball".
  static void ScriptPassedBall(test::ScriptedDraws& draws) {
    // These three draws turn down the wild pitch, which leaves the miss to the catcher. The two
    // after them settle how the strike and the drop are told.
    draws.Int(2, 2).Int(10, 10).Int(2, 2);
    draws.Int(10, 8).Int(10, 6);
  }
};

TEST_F(DroppedThirdStrikeTest, TheRunnerOnFirstMovesUpAndTheBatterIsSafeAtFirst) {
  PutRunner(1, 4);
  SetBases();
  {
    test::ScriptedDraws draws;
    ScriptPassedBall(draws);
    // The script ends here because the runner from first now holds second, so no try for that base
    // is drawn for the batter.
    draws.Int(10, 2);
    ResolveDroppedThirdStrike();
  }
  // "12" is the runner going from first to second and "B1" the batter reaching first.
  EXPECT_EQ(Cell(), ",12,B1 ");
  EXPECT_EQ(Counts().RunnerOnBase[2], 4);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Counts().BaseSituation, game::BaseState::FirstSecond);
  EXPECT_EQ(game::PlayLineText(1), "swing and a miss");
  EXPECT_EQ(game::PlayLineText(2), "Backstop drops the ball");
  EXPECT_EQ(game::Game().Play.Cues.PlayMarkerCode[2], 13);
  // Runner and batter share the name Average in this fixture: this line is about the runner, the
  // next about the batter.
  EXPECT_EQ(game::PlayLineText(3), "Average to second");
  EXPECT_EQ(game::PlayLineText(4), "Average is safe at first");
  EXPECT_EQ(game::Game().Play.PitchLineIndex, 1);
  // The strikeout is credited, but no out is made and nobody gets a putout.
  EXPECT_EQ(Counts().Outs, 0);
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).K, 1);
  EXPECT_EQ(Player(1, kBatter).Batting(3, 2).AB, 1);
  EXPECT_EQ(Player(2, kPitcher).Against(3, 2).K, 1);
  EXPECT_EQ(PitcherLine(3).Outs, 0);
  EXPECT_EQ(Fielding(kCatcherSlot, 2).PO, 0);
  // The passed ball is booked on two of the catcher's lines, 3 and 2.
  EXPECT_EQ(Player(2, kCatcherSlot).PassedBalls[3], 1);
  EXPECT_EQ(Player(2, kCatcherSlot).PassedBalls[2], 1);
  EXPECT_EQ(game::Game().Step.ErrorCodeText, std::string_view("PB"));
}

TEST_F(DroppedThirdStrikeTest, APassedBallCountsAnOutThatWasNotMadeAndTheBatterRunIsNeverEarned) {
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    ScriptPassedBall(draws);
    draws.Int(10, 2).Int(20, 2).Int(3, 1);
    ResolveDroppedThirdStrike();
  }
  EXPECT_EQ(Counts().OutsAfterPlay, 1);
  EXPECT_EQ(Counts().Outs, 0);
  EXPECT_EQ(Counts().InningPassedBalls(2, 1), 1);
  EXPECT_EQ(Counts().RunnerResponsiblePitcher[1], 0);
  EXPECT_EQ(Counts().RunnerReachedOnPassedBall[1], 1);
  // Bringing the batter home tests the marks set above: the run counts for the team, but with no
  // responsible pitcher it adds nothing to earned runs.
  ScoreFrom(1);
  EXPECT_EQ(Counts().TeamRuns[1], 1);
  EXPECT_EQ(PitcherLine(3).ER, 0);
}

TEST_F(DroppedThirdStrikeTest, AWildPitchIsThePitchersAndTheBallAlwaysGetsPast) {
  // This record is what lets the second chance below produce a wild pitch.
  Player(2, kPitcher).Pitching[1].WP = 10;
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    // Not the first chance, but a pitcher who throws wild pitches.
    draws.Int(2, 2).Int(10, 4).Int(2, 1);
    draws.Int(10, 1);  // the ball in the dirt, as phrase 116
    draws.Phrase(1);
    draws.Int(10, 5).Int(10, 6).Int(10, 2).Int(20, 2).Int(3, 1);
    ResolveDroppedThirdStrike();
  }
  EXPECT_EQ(game::Game().Play.MissedStrikeKind, std::string_view("WP"));
  // A called third strike is told as a swing and a miss on a wild pitch.
  EXPECT_EQ(game::PlayLineText(2), "swing and a miss");
  EXPECT_EQ(game::PlayLineText(3), "and the ball gets past Backstop");
  EXPECT_EQ(PitcherLine(3).WP, 1);
  EXPECT_EQ(Player(2, kCatcherSlot).PassedBalls[3], 0);
  // The reverse of a passed ball: no extra out is counted and the pitcher answers for the runner.
  EXPECT_EQ(Counts().OutsAfterPlay, 0);
  EXPECT_EQ(Counts().RunnerResponsiblePitcher[1], kPitcher);
}

TEST_F(DroppedThirdStrikeTest, AFastBatterHustlesToSecondWithTheBasesEmpty) {
  Player(1, kBatter).BaseRun = 10;
  {
    test::ScriptedDraws draws;
    ScriptPassedBall(draws);
    // The draw of 20 comes up 1 and sends the fast batter on. In the scripts where he stops at
    // first it comes up 2.
    draws.Int(10, 2).Int(20, 1).Int(3, 3).Int(10, 2);
    ResolveDroppedThirdStrike();
  }
  EXPECT_EQ(Cell(), ",B2 ");
  // He is moved straight to second, so first base must end up empty.
  EXPECT_EQ(Counts().RunnerOnBase[2], kBatter);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  EXPECT_EQ(game::PlayLineText(4), "Average is safe at 2nd!");
  EXPECT_EQ(game::PlayLineText(5), "what hustle!");
}

TEST_F(DroppedThirdStrikeTest, StrikeThreeEnteredWithAPassedBallMovesTheRunnersAsEntered) {
  game::GameState& g = game::Game();
  g.Play.Result = game::ResultCode::Strikeout;
  // The runner's line takes its "3rd" from this table, so the entry has to be filled before the
  // play.
  narration::Names().OrdinalTexts[3] = "3rd";
  g.Manual.ManualEntryOn = true;
  g.Manual.ManualEntryResult = "K+PB";
  // The index is the base a man starts from, with 0 for the batter: the batter ends on first and
  // the man on second goes to third.
  g.Manual.ManualRunnerFinalBase[0] = 1;
  g.Manual.ManualRunnerFinalBase[2] = 3;
  PutRunner(2, 5);
  g.Scoring.RunnerPlayerSlots[2] = 5;
  SetBases();
  ResolveStrikeout();
  EXPECT_EQ(g.Scoring.PlayDescription, std::string_view("Average struck out, to 1st on passed ball"));
  EXPECT_EQ(game::PlayLineText(1), "Average struck out, to 1st on passed ball");
  EXPECT_EQ(game::PlayLineText(2), "Average to 3rd");
  EXPECT_EQ(Counts().RunnerOnBase[3], 5);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(Cell(), "K/PB,23,B1 ");
  EXPECT_EQ(Player(2, kCatcherSlot).PassedBalls[3], 1);
}

class DroppedThirdStrikeErrorTest : public DroppedThirdStrikeTest {
 protected:
  void SetUp() override {
    DroppedThirdStrikeTest::SetUp();
    game::Game().Play.Result = game::ResultCode::StrikeoutErrorSecond;
  }
};

TEST_F(DroppedThirdStrikeErrorTest, TheBatterRunnerEndsOnSecondOrThirdOrIsThrownOut) {
  struct Case {
    int run;   // RandomInt(100): up to 5 he tries for third
    int safe;  // RandomInt(3): 1 he is out
    int base;  // where he stands afterwards, 0 out
    const char* cell;
    int putoutPosition;
  };
  // The pairs straddle the limit: 5 still tries for third and 6 settles for second, with 1 and 100
  // as the extremes. A safe draw of 1 is an out and both 2 and 3 are safe. In the cells "94" is a
  // throw from position 9 to 4, at second, and "95" one to 5, at third.
  const Case cases[] = {
      {6, 2, 2, "K+e2,B2 ", 0}, {100, 3, 2, "K+e2,B2 ", 0}, {6, 1, 0, "K+e2,94 ", 4},
      {5, 2, 3, "K+e2,B3 ", 0}, {1, 3, 3, "K+e2,B3 ", 0},   {5, 1, 0, "K+e2,95 ", 5},
  };
  for (const Case& k : cases) {
    // Every pass expects totals of exactly 1, so the state has to be rebuilt before each case.
    SetUp();
    {
      test::ScriptedDraws draws;
      draws.Int(10, 8).Int(10, 6).Int(100, k.run).Int(3, k.safe);
      ResolveDroppedThirdStrikeError();
    }
    const std::string label = std::to_string(k.run) + "/" + std::to_string(k.safe);
    EXPECT_EQ(Cell(), k.cell) << label;
    for (int base = 1; base <= 3; ++base) {
      EXPECT_EQ(Counts().RunnerOnBase[base], base == k.base ? kBatter : 0) << label << " base " << base;
    }
    const bool out = k.base == 0;
    EXPECT_EQ(Counts().Outs, out ? 1 : 0) << label;
    EXPECT_EQ(Counts().BaseSituation, out ? game::BaseState::Empty : (k.base == 2 ? game::BaseState::Second : game::BaseState::Third))
        << label;
    // The pitcher is credited with an out only when the runner is thrown out.
    EXPECT_EQ(PitcherLine(3).Outs, out ? 1 : 0) << label;
    // The right fielder made the throw, so he gets the assist.
    EXPECT_EQ(Fielding(9, 9).A, out ? 1 : 0) << label;
    if (out) {
      EXPECT_EQ(Fielding(k.putoutPosition, k.putoutPosition).PO, 1) << label;
    } else {
      EXPECT_EQ(Counts().RunnerResponsiblePitcher[k.base], 0) << label;
      // Counts the bases gained beyond first: 1 for a man on second, 2 for one on third.
      EXPECT_EQ(Counts().RunnerMisplayBases[k.base], k.base - 1) << label;
    }
    EXPECT_EQ(Counts().TeamErrors[2], 1) << label;
    // The catcher is charged twice for one play, with the passed ball that put the batter on first
    // and the error that let him go further.
    EXPECT_EQ(Fielding(kCatcherSlot, 2).E, 1) << label;
    EXPECT_EQ(Player(2, kCatcherSlot).PassedBalls[3], 1) << label;
    EXPECT_EQ(Player(1, kBatter).Batting(3, 2).K, 1) << label;
    EXPECT_EQ(game::Game().Step.ErrorCodeText, std::string_view("PB")) << label;
    EXPECT_EQ(game::Game().Scoring.ErrorNotationText, std::string_view("2")) << label;
    EXPECT_EQ(game::Game().Scoring.PlayDescription,
              std::string_view("Average struck out, to 1st on passed ball, to 2nd on error"))
        << label;
  }
}

TEST_F(DroppedThirdStrikeErrorTest, APlayoffGameChargesTheCatchersErrorOnHisPlayoffLineAndTheTeam) {
  game::Game().PlayoffGame = true;
  {
    test::ScriptedDraws draws;
    // A 50 keeps him from trying for third and a 2 makes him safe, so he stands on second.
    draws.Int(10, 8).Int(10, 6).Int(100, 50).Int(3, 2);
    ResolveDroppedThirdStrikeError();
  }
  const store::PlayoffStatsRecord& catcher = Playoffs(2, kCatcherSlot);
  EXPECT_EQ(catcher.PlayoffFielding[2].E, 1);
  EXPECT_EQ(catcher.PlayoffPassedBalls, 1);
  // Team and inning errors belong to the game and count in the playoffs too. The catcher's regular
  // fielding and passed-ball lines must stay at zero.
  EXPECT_EQ(Counts().TeamErrors[2], 1);
  EXPECT_EQ(Counts().InningErrors(2, 1), 1);
  EXPECT_EQ(Fielding(kCatcherSlot, 2).E, 0);
  EXPECT_EQ(Player(2, kCatcherSlot).PassedBalls[3], 0);
  EXPECT_EQ(Playoffs(1, kBatter).PlayoffBatting[2].K, 1);
}

}  // namespace
}  // namespace zephra::engine
