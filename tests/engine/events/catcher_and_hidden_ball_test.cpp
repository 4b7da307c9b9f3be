/*
 * Follows three rare catcher and fielder plays from result code to scoresheet: catcher's
 * interference, a foul off the mask and the hidden ball trick. Dispatch stores the code in
 * Play.Result and hands it to DispatchResult, which moves the runners, books the statistics and
 * writes the lines. Tests that look at balls and strikes call UpdateCount afterwards, as the count
 * is settled in that second step.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/events/pitch_calls/pitch_resolvers.h"
#include "engine/step/result/count_after_pitch.h"
#include "engine/step/result/result_dispatch.h"
#include "game/helpers/matchup_players.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "support/fixtures/scoring_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

constexpr int kCatcherSlot = 2;

class CatcherPlaysTest : public test::ScoringTest {
 protected:
  void SetUp() override {
    ScoringTest::SetUp();
    // Batter and catcher each go by different names in different fields, so the expected texts
    // show their source. The interference note says "Average(Mask)", while the foul off the mask
    // says "Slugger" and "Backstop".
    game::Game().Play.PlayBatterName = "Average";
    game::Game().Play.CatcherNameText = "Backstop";
    Player(2, kCatcherSlot).LastName = "Mask";
    Player(2, kCatcherSlot).ShortName = "Mask";
    for (int slot = 4; slot <= 6; ++slot) Player(1, slot).ShortName = "R" + std::to_string(slot);
  }
  static std::string Cell() { return std::string(game::Game().Sheet.ScoresheetCells(1, 1)[kBatter].View()); }
  // Derives the base situation from the runners, so it has to be called after the last PutRunner.
  static void SetBases() { Counts().BaseSituation = game::BasesFromRunners(Counts()); }
  static void Dispatch(game::ResultCode code) {
    game::Game().Play.Result = code;
    DispatchResult(BuntPlay::GroundBall);
  }
};

TEST_F(CatcherPlaysTest, InterferenceWithTheBasesLoadedScoresOneAndLeavesThemLoaded) {
  PutRunner(1, 4);
  PutRunner(2, 5);
  PutRunner(3, 6);
  SetBases();
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    Dispatch(game::ResultCode::CatcherInterference);
  }
  const game::GameCounts& c = Counts();
  EXPECT_EQ(Cell(), "Cint ");
  // Only the runner forced home from third scores; the others move up one base each and the batter
  // takes first.
  EXPECT_EQ(c.TeamRuns[1], 1);
  EXPECT_EQ(c.RunnerOnBase[1], kBatter);
  EXPECT_EQ(c.RunnerOnBase[2], 4);
  EXPECT_EQ(c.RunnerOnBase[3], 5);
  EXPECT_EQ(c.BaseSituation, game::BaseState::Loaded);
  // Zero means that no pitcher answers for this runner.
  EXPECT_EQ(c.RunnerResponsiblePitcher[1], 0);
  EXPECT_EQ(c.TeamErrors[2], 1);
  EXPECT_EQ(c.InningErrors(2, 1), 1);
  // Goes up although the batter reached base, so OutsAfterPlay is not a plain tally of outs made.
  EXPECT_EQ(c.OutsAfterPlay, 1);
  EXPECT_EQ(Player(2, kCatcherSlot).Fielding(2, 3).E, 1);
  EXPECT_EQ(game::Game().Play.ErrorFielderSlot, kCatcherSlot);
  EXPECT_EQ(game::Game().Lists.CatcherInterferenceNote, std::string_view("Average(Mask) "));
  EXPECT_EQ(game::Game().BoxTables.ReachedOnInterference(1, kBatter), 1);
  EXPECT_EQ(game::Game().BoxTables.InterferenceCommitted(2, kCatcherSlot), 1);
  EXPECT_TRUE(game::Game().Scoring.PlayDescription.View().starts_with("Average awarded first on catcher interference"));
  const int last = game::Game().Play.PlayLineCount;
  // Runners are told from third back to first. The man from first therefore has the last line, and
  // the run scored stands two lines earlier.
  EXPECT_EQ(game::PlayLineText(last), "R4 to second");
  EXPECT_EQ(game::PlayLineText(last - 2), "R6 scores");
}

TEST_F(CatcherPlaysTest, InterferenceWithTwoStrikesTellsTheStrikeoutAndARunnerOnSecondStays) {
  Counts().Strikes = 2;
  // With first base empty nobody is forced, so the batter takes first and the runner on second
  // stays.
  PutRunner(2, 5);
  SetBases();
  {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    Dispatch(game::ResultCode::CatcherInterference);
  }
  // The batter's swing comes first.
  EXPECT_TRUE(game::PlayLineText(1).ends_with(".."));
  EXPECT_EQ(game::PlayLineText(3), "strikeout");
  EXPECT_EQ(Counts().RunnerOnBase[2], 5);
  EXPECT_EQ(Counts().RunnerOnBase[1], kBatter);
  EXPECT_EQ(game::Game().Play.PlayCrowdSounds[6], 70);
  EXPECT_DOUBLE_EQ(game::Game().Play.PlayCrowdVolumes[6], 0.4);
}

TEST_F(CatcherPlaysTest, AFoulOffTheMaskIsAFoulForTheCount) {
  struct Case {
    int strikes;
    int after;
  };
  // A foul adds a strike up to two and can never be the third, so 2 stays 2.
  const Case cases[] = {{0, 1}, {1, 2}, {2, 2}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    Counts().Strikes = k.strikes;
    game::Game().Play.PitchLogCount = 1;
    // Planted text: the check at the end of the loop shows that the play blanks the description of
    // the current pitch.
    game::Game().Play.PitchLog[1].Description = "earlier";
    {
      test::ScriptedDraws draws;
      draws.Int(10, 1);
      Dispatch(game::ResultCode::CatcherDinged);
    }
    UpdateCount();
    EXPECT_EQ(Counts().Strikes, k.after) << k.strikes;
    EXPECT_EQ(Counts().Balls, 0) << k.strikes;
    EXPECT_EQ(game::PlayLineText(1), "Slugger fouled it off the mask of Backstop");
    EXPECT_EQ(game::PlayLineText(2), "foul ball");
    EXPECT_EQ(game::Game().Play.PlayEffectSounds[2], 2);
    EXPECT_EQ(game::Game().Play.PitchLog[1].Description.Str(), "") << k.strikes;
  }
}

// A runner on second, two out, and the second baseman holding the ball. HiddenBallBase names the
// base of the tag and FielderPosition the man who makes it; both must be set before the dispatch.
class HiddenBallTest : public CatcherPlaysTest {
 protected:
  void SetUp() override {
    CatcherPlaysTest::SetUp();
    Player(2, 4).ShortName = "Sneaky";
    PutRunner(2, 5);
    SetBases();
    game::Game().Play.HiddenBallBase = 2;
    game::Game().Play.FielderPosition = 4;
    Counts().Outs = 2;
    game::Game().Play.PitchLogCount = 1;
  }
};

TEST_F(HiddenBallTest, TheTrickWithTwoOutsEndsTheHalfInningAndKeepsTheCount) {
  {
    // Nothing is drawn while the trick is resolved, because the result code already says whether
    // it worked.
    test::ScriptedDraws draws;
    Dispatch(game::ResultCode::Hidden);
  }
  UpdateCount();
  const game::GameCounts& c = Counts();
  EXPECT_EQ(c.Outs, 3);
  // Outs was set to 2 directly, so this counter shows only the out made on this play.
  EXPECT_EQ(c.OutsAfterPlay, 1);
  EXPECT_EQ(c.RunnerOnBase[2], 0);
  EXPECT_EQ(c.Balls, 0);
  EXPECT_EQ(c.Strikes, 0);
  // No pitch was thrown to him, so the same batter is still up although the half-inning is over.
  EXPECT_EQ(c.CurrentBatter, kBatter);
  // Scored as caught stealing at second, unassisted by position 4. That is why the runner is also
  // charged with a CS below.
  EXPECT_EQ(Cell(), "CS2(4u) ");
  EXPECT_EQ(game::PlayLineText(1), "Sneaky just tagged R5!");
  EXPECT_EQ(game::PlayLineText(2), "and he's out!");
  EXPECT_EQ(game::PlayLineText(3), "the old hidden ball trick!");
  EXPECT_EQ(game::Game().Play.PlayCrowdSounds[3], 61);
  EXPECT_EQ(game::Game().Scoring.PlayDescription, std::string_view("R5 tagged out at 2nd"));
  EXPECT_EQ(game::Game().Play.PitchLog[1].Description.Str(), "R5 tagged out at 2nd");
  EXPECT_EQ(PitcherLine(3).Outs, 1);
  EXPECT_EQ(Player(2, 4).Fielding(4, 3).PO, 1);
  EXPECT_EQ(Player(1, 5).BattingExtra[3].CS, 1);
  EXPECT_EQ(Player(1, 5).BattingExtra[2].CS, 1);
}

TEST_F(HiddenBallTest, TheFailedTrickLeavesTheRunnerAndTheCount) {
  Counts().Balls = 0;
  {
    test::ScriptedDraws draws;
    Dispatch(game::ResultCode::HiddenFailed);
  }
  UpdateCount();
  EXPECT_EQ(Counts().Outs, 2);
  EXPECT_EQ(Counts().RunnerOnBase[2], 5);
  EXPECT_EQ(Counts().Strikes, 0);
  EXPECT_EQ(game::PlayLineText(2), "but he's safe");
  EXPECT_EQ(game::PlayLineText(3), "Sneaky tried old hidden ball trick");
  EXPECT_EQ(game::Game().Scoring.PlayDescription, std::string_view("R5 tagged, safe"));
  // A failed tag is not a steal attempt, so the runner's line stays untouched.
  EXPECT_EQ(Player(1, 5).BattingExtra[3].CS, 0);
}

}  // namespace
}  // namespace zephra::engine
