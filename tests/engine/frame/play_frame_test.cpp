/*
 * Checks the bookkeeping a play leaves behind: its text lines with their markers, ball spots and
 * crowd sounds, the batter's scorebook cell, runners and outs, the relay man, and the hand-over to
 * a later phase. The helpers under test work on the one state behind game::Game(), so a test puts
 * runners, lines or flags there, calls the helper and reads the outcome back from the same place.
 * Play lines count from 1 and are added before anything is attached to them.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/frame/hand_on.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/runners/runner_advance.h"
#include "engine/runs/runner_positions.h"
#include "game/helpers/crowd_reactions.h"
#include "game/helpers/marker_spots.h"
#include "game/helpers/play_cue_marks.h"
#include "game/parts/lines/play_lines.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

// Adds nothing to the shared fixture; it only gives these tests a suite name of their own.
class PlayFrameTest : public test::BallInPlayTest {};

// Stored lines have a fixed width of 60: 61 characters lose the last, and the 8 of "base hit" gain
// 52 blanks. PlayLineText takes the padding off again, so compare against it unless the width
// itself matters.
TEST_F(PlayFrameTest, APlayLineIsCutAtSixtyCharactersOrPaddedToThem) {
  const std::string long61(61, 'x');
  game::AddPlayLine({long61});
  game::AddPlayLine({"base hit"});
  EXPECT_EQ(game::Game().Play.PlayLines[1].View(), std::string(60, 'x'));
  EXPECT_EQ(game::Game().Play.PlayLines[2].View(), "base hit" + std::string(52, ' '));
  EXPECT_EQ(game::PlayLineText(2), "base hit");

  // Extending and replacing act on the line added last and leave PlayLineCount alone. The new text
  // joins the trimmed line; put after the padding it would start beyond column 60.
  game::ExtendPlayLine({" ", "for Slugger"});
  EXPECT_EQ(game::PlayLineText(2), "base hit for Slugger");
  game::ReplacePlayLine({"single"});
  EXPECT_EQ(game::PlayLineText(2), "single");
  EXPECT_EQ(game::Game().Play.PlayLineCount, 2);
  game::WritePlayLine(1, {"first"});
  game::WritePlayLine(3, {"never added"});
  EXPECT_EQ(game::PlayLineText(1), "first");
  EXPECT_EQ(game::PlayLineText(3), "");
}

TEST_F(PlayFrameTest, TheStandardMarkerFillsOnlyAnEmptyEntry) {
  game::AddPlayLine({"a"});
  game::AddPlayLine({"b"});
  game::SetMarkerCode(1, 129);
  game::MarkStandardPlay(1);
  game::MarkStandardPlay(2);
  EXPECT_EQ(game::Game().Play.Cues.PlayMarkerCode[1], 129);
  EXPECT_EQ(game::Game().Play.Cues.PlayMarkerCode[2], 13);
  // Lines outside the play's capacity are ignored.
  game::MarkStandardPlay(0);
  game::MarkStandardPlay(game::kPlayLineCapacity + 1);
}

TEST_F(PlayFrameTest, BallEndsAndPathPointsTakeTheParkSpots) {
  game::MarkerSpots().MarkerSpotLeft[1] = 300;
  game::MarkerSpots().MarkerSpotTop[1] = 600;
  game::MarkerSpots().MarkerSpotLeft[2] = 0;
  game::MarkerSpots().MarkerSpotTop[2] = 300;
  game::AddPlayLine({"a"});
  game::SetBallEnd(1, 1);
  // The point lies a third of the way from spot 1 to spot 2: 300 - 300/3 = 200 across and 600 -
  // 300/3 = 500 down.
  game::SetPathPointBetween(1, 2, 1, 2, 1);
  game::SetThrowTarget(1, 4, 2);
  const game::PlayLineCues& cues = game::Game().Play.Cues;
  EXPECT_EQ(cues.PlayBallLeft[1], 300);
  EXPECT_EQ(cues.PlayBallTop[1], 600);
  EXPECT_EQ(cues.PlayPathLeft(1, 2), 200);
  EXPECT_EQ(cues.PlayPathTop(1, 2), 500);
  EXPECT_EQ(cues.PlayThrowTop(1, 4), 300);
}

// Each fragment ends in a blank that the next one's trim takes away.
TEST_F(PlayFrameTest, NotationFragmentsFollowTheCellTrimmed) {
  // The error joins the hit with a plus sign, while runner moves and outs are set off by commas.
  // Only the blank of the last fragment is left at the end.
  AppendNotation("S ");
  NoteBatterError(8);
  NoteRunnerMove('2', '3');
  NoteRunnerMove('3', 'h');
  NoteUnassistedOut(3);
  EXPECT_EQ(Cell(), "S+e8,23,3h,3u ");
  ReplaceResultSymbol("S", "D");
  EXPECT_EQ(Cell().substr(0, 1), "D");
}

TEST_F(PlayFrameTest, EnteredOutsFollowAFieldingLetterWithoutAComma) {
  struct Case {
    std::string_view cell;
    std::string_view typed;
    std::string_view after;
  };
  // A comma goes in after a finished result such as "S ", but not after the fielding letter G. A
  // fielder's digit already in the cell is not doubled: "G6" and a typed "63" make "G63 ".
  const Case cases[] = {
      {"S ", "63", "S,63 "},
      {"G", "63", "G63 "},
      {"G6", "63", "G63 "},
      {"S,6", "63", "S,63 "},
      {"S ", "8U", "S,8U "},
  };
  for (const Case& c : cases) {
    *game::CurrentBatterCell() = c.cell;
    NoteEnteredOut(c.typed);
    EXPECT_EQ(Cell(), c.after) << c.cell << " + " << c.typed;
  }
}

// Entry 4 of RunnerOnBase is home, and the entries from 5 up hold runners kept beyond it. The
// newcomer takes 5, so the men in 5 and 6 must first go to 6 and 7.
TEST_F(PlayFrameTest, ARunnerKeptBeyondHomeMovesTheKeptRunnersUpInsteadOfOverwritingThem) {
  PutRunner(5, 7, 1);
  PutRunner(6, 8, 1);
  PutRunner(4, 9, 1);
  KeepRunnerBeyondHome();
  EXPECT_EQ(Counts().RunnerOnBase[4], 0);
  EXPECT_EQ(Counts().RunnerOnBase[5], 9);
  EXPECT_EQ(Counts().RunnerOnBase[6], 7);
  EXPECT_EQ(Counts().RunnerOnBase[7], 8);
  EXPECT_EQ(Counts().RunnerMisplayBases[5], 1);
  // Nobody at home: nothing moves.
  KeepRunnerBeyondHome();
  // A second shift with home empty would have pushed runner 9 out of entry 5.
  EXPECT_EQ(Counts().RunnerOnBase[5], 9);
}

// A home run total that goes ahead in the ninth ends the game at once. The true result tells the
// caller so, beside the GameOver flag.
TEST_F(PlayFrameTest, ScoringStopsOnTheGameEndingRun) {
  HomeBats();
  Counts().Inning = 9;
  PutRunner(2, 5);
  EXPECT_TRUE(ScoreRunnerFrom(2));
  EXPECT_TRUE(game::Game().GameOver);
  EXPECT_EQ(Counts().TeamRuns[2], 1);
}

TEST_F(PlayFrameTest, AnOutCountsCreditsAndRemovesTheRunner) {
  PutRunner(1, 4);
  // The arguments are the base, the fielder with the putout and the fielder with the assist, here
  // first base, position 3 and position 8.
  RecordOutOnBase(1, 3, 8);
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Counts().OutsAfterPlay, 1);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  EXPECT_EQ(PitcherLine(3).Outs, 1);
  EXPECT_EQ(Player(2, 3).Fielding(3, 3).PO, 1);
  EXPECT_EQ(Player(2, 8).Fielding(8, 3).A, 1);
  // The runner's entry is already cleared by the out; BaseSituation and DecisionBase are checked
  // once SettleBases has run.
  SettleBases();
  EXPECT_EQ(Counts().BaseSituation, game::BaseState::Empty);
  EXPECT_EQ(game::Game().Play.DecisionBase, 0);
}

TEST_F(PlayFrameTest, TheCutoffManByFielderLocationAndRunners) {
  struct Case {
    int fielder;
    int location;
    game::BaseState bases;
    int decisionBase;
    game::ResultCode result;
    int relay;
  };
  // The left fielder's rows with a runner on second change one input at a time. A single with
  // DecisionBase 2 gives the shortstop, 6; DecisionBase 3, or a double, gives the third baseman,
  // 5.
  const Case cases[] = {
      {9, 9, game::BaseState::Empty, 1, game::ResultCode::Single, 4},
      {8, 43, game::BaseState::Empty, 1, game::ResultCode::Single, 4},
      {8, 8, game::BaseState::Second, 2, game::ResultCode::Single, 6},
      {8, 78, game::BaseState::Third, 3, game::ResultCode::Single, 5},
      {7, 7, game::BaseState::Second, 2, game::ResultCode::Single, 6},
      {7, 7, game::BaseState::Second, 3, game::ResultCode::Single, 5},
      {7, 7, game::BaseState::Second, 2, game::ResultCode::Double, 5},
      {7, 7, game::BaseState::First, 1, game::ResultCode::Single, 6},
      {5, 56, game::BaseState::Third, 3, game::ResultCode::Single, 6},
  };
  for (const Case& c : cases) {
    // The rows share one game state, so every input in the table is written anew before each
    // choice.
    PutRunners(c.bases);
    game::Game().Play.FielderPosition = c.fielder;
    game::Game().Play.HitLocation = c.location;
    game::Game().Play.DecisionBase = c.decisionBase;
    game::Game().Play.Result = c.result;
    ChooseCutoffMan();
    EXPECT_EQ(game::Game().Play.RelayPosition, c.relay) << c.fielder << " at " << c.location;
  }
}

TEST_F(PlayFrameTest, TheContinuationRunsAtOnceOnlyWithoutTheScreen) {
  LeaveContinuation(game::ContinuationCode::None);
  EXPECT_FALSE(game::Game().Play.ContinuationPending);
  LeaveContinuation(game::ContinuationCode::GroundBallContinue);
  EXPECT_TRUE(game::Game().Play.ContinuationPending);

  game::Game().PlayWithoutScreen = false;
  // A zoom target of "5" counts as zooming and "N" as not zooming, which matters only to the
  // second of the two rules while the screen is on.
  game::Game().ZoomTarget = std::string_view("5");
  EXPECT_FALSE(ContinuationRunsAtOnce(RunAtOnce::WithoutScreen));
  EXPECT_TRUE(ContinuationRunsAtOnce(RunAtOnce::WithoutScreenOrWhileZooming));
  game::Game().ZoomTarget = std::string_view("N");
  EXPECT_FALSE(ContinuationRunsAtOnce(RunAtOnce::WithoutScreenOrWhileZooming));
  game::Game().PlayWithoutScreen = true;
  EXPECT_TRUE(ContinuationRunsAtOnce(RunAtOnce::WithoutScreen));

  // The phases still to come note the phase reached and leave no other.
  RunContinuation();
  // The phase being run moves to ActiveContinuation and Continuation is emptied, so the same phase
  // is not left waiting again.
  EXPECT_EQ(game::Game().Play.ActiveContinuation, game::ContinuationCode::GroundBallContinue);
  EXPECT_EQ(game::Game().Play.Continuation, game::ContinuationCode::None);
}

TEST_F(PlayFrameTest, CrowdReactionsStoreTheSoundOfTheSideInTheField) {
  game::AddPlayLine({"out"});
  game::SetCrowdReaction();
  EXPECT_EQ(game::Game().Play.PlayCrowdSounds[1], 60);  // the home side fields
  // SetCrowdReaction keeps a sound already stored, here 61, whereas SetCrowdReactionByTeam
  // replaces it.
  game::Game().Play.PlayCrowdSounds[1] = 61;
  game::SetCrowdReaction();
  EXPECT_EQ(game::Game().Play.PlayCrowdSounds[1], 61);
  game::SetCrowdReactionByTeam();
  EXPECT_EQ(game::Game().Play.PlayCrowdSounds[1], 70);
}

}  // namespace
}  // namespace zephra::engine
