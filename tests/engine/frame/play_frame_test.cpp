#include <gtest/gtest.h>

#include <string>

#include "engine/frame/hand_on.h"
#include "engine/frame/play_cues.h"
#include "engine/frame/play_runners.h"
#include "engine/frame/scorebook_notation.h"
#include "engine/game/play_lines.h"
#include "engine/runners/runner_advance.h"
#include "engine/runs/runner_positions.h"
#include "gamescreen/crowd_reactions.h"
#include "gamescreen/marker_spots.h"
#include "support/single_test.h"

namespace zephra::engine {
namespace {

class PlayFrameTest : public test::BallInPlayTest {};

TEST_F(PlayFrameTest, APlayLineIsCutAtSixtyCharactersOrPaddedToThem) {
  const std::string long61(61, 'x');
  AddPlayLine({long61});
  AddPlayLine({"base hit"});
  EXPECT_EQ(Game().Play.PlayLines[1].View(), std::string(60, 'x'));
  EXPECT_EQ(Game().Play.PlayLines[2].View(), "base hit" + std::string(52, ' '));
  EXPECT_EQ(PlayLineText(2), "base hit");

  ExtendPlayLine({" ", "for Slugger"});
  EXPECT_EQ(PlayLineText(2), "base hit for Slugger");
  ReplacePlayLine({"single"});
  EXPECT_EQ(PlayLineText(2), "single");
  EXPECT_EQ(Game().Play.PlayLineCount, 2);
  WritePlayLine(1, {"first"});
  WritePlayLine(3, {"never added"});
  EXPECT_EQ(PlayLineText(1), "first");
  EXPECT_EQ(PlayLineText(3), "");
}

TEST_F(PlayFrameTest, TheStandardMarkerFillsOnlyAnEmptyEntry) {
  AddPlayLine({"a"});
  AddPlayLine({"b"});
  SetMarkerCode(1, 129);
  MarkStandardPlay(1);
  MarkStandardPlay(2);
  EXPECT_EQ(Game().Play.Cues.PlayMarkerCode[1], 129);
  EXPECT_EQ(Game().Play.Cues.PlayMarkerCode[2], 13);
  // Lines outside the play's capacity are ignored.
  MarkStandardPlay(0);
  MarkStandardPlay(kPlayLineCapacity + 1);
}

TEST_F(PlayFrameTest, BallEndsAndPathPointsTakeTheParkSpots) {
  gamescreen::MarkerSpots().MarkerSpotLeft[1] = 300;
  gamescreen::MarkerSpots().MarkerSpotTop[1] = 600;
  gamescreen::MarkerSpots().MarkerSpotLeft[2] = 0;
  gamescreen::MarkerSpots().MarkerSpotTop[2] = 300;
  AddPlayLine({"a"});
  SetBallEnd(1, 1);
  SetPathPointBetween(1, 2, 1, 2, 1);
  SetThrowTarget(1, 4, 2);
  const PlayLineCues& cues = Game().Play.Cues;
  EXPECT_EQ(cues.PlayBallLeft[1], 300);
  EXPECT_EQ(cues.PlayBallTop[1], 600);
  EXPECT_EQ(cues.PlayPathLeft(1, 2), 200);
  EXPECT_EQ(cues.PlayPathTop(1, 2), 500);
  EXPECT_EQ(cues.PlayThrowTop(1, 4), 300);
}

// Each fragment ends in a blank that the next one's trim takes away.
TEST_F(PlayFrameTest, NotationFragmentsFollowTheCellTrimmed) {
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
  const Case cases[] = {
      {"S ", "63", "S,63 "},
      {"G", "63", "G63 "},
      {"G6", "63", "G63 "},
      {"S,6", "63", "S,63 "},
      {"S ", "8U", "S,8U "},
  };
  for (const Case& c : cases) {
    *CurrentBatterCell() = c.cell;
    NoteEnteredOut(c.typed);
    EXPECT_EQ(Cell(), c.after) << c.cell << " + " << c.typed;
  }
}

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
  EXPECT_EQ(Counts().RunnerOnBase[5], 9);
}

TEST_F(PlayFrameTest, ScoringStopsOnTheGameEndingRun) {
  HomeBats();
  Counts().Inning = 9;
  PutRunner(2, 5);
  EXPECT_TRUE(ScoreRunnerFrom(2));
  EXPECT_TRUE(Game().GameOver);
  EXPECT_EQ(Counts().TeamRuns[2], 1);
}

TEST_F(PlayFrameTest, AnOutCountsCreditsAndRemovesTheRunner) {
  PutRunner(1, 4);
  RecordOutOnBase(1, 3, 8);
  EXPECT_EQ(Counts().Outs, 1);
  EXPECT_EQ(Counts().OutsAfterPlay, 1);
  EXPECT_EQ(Counts().RunnerOnBase[1], 0);
  EXPECT_EQ(PitcherLine(3).Outs, 1);
  EXPECT_EQ(Player(2, 3).Fielding(3, 3).PO, 1);
  EXPECT_EQ(Player(2, 8).Fielding(8, 3).A, 1);
  SettleBases();
  EXPECT_EQ(Counts().BaseSituation, BaseState::Empty);
  EXPECT_EQ(Game().Play.DecisionBase, 0);
}

TEST_F(PlayFrameTest, TheCutoffManByFielderLocationAndRunners) {
  struct Case {
    int fielder;
    int location;
    BaseState bases;
    int decisionBase;
    ResultCode result;
    int relay;
  };
  const Case cases[] = {
      {9, 9, BaseState::Empty, 1, ResultCode::Single, 4},
      {8, 43, BaseState::Empty, 1, ResultCode::Single, 4},
      {8, 8, BaseState::Second, 2, ResultCode::Single, 6},
      {8, 78, BaseState::Third, 3, ResultCode::Single, 5},
      {7, 7, BaseState::Second, 2, ResultCode::Single, 6},
      {7, 7, BaseState::Second, 3, ResultCode::Single, 5},
      {7, 7, BaseState::Second, 2, ResultCode::Double, 5},
      {7, 7, BaseState::First, 1, ResultCode::Single, 6},
      {5, 56, BaseState::Third, 3, ResultCode::Single, 6},
  };
  for (const Case& c : cases) {
    PutRunners(c.bases);
    Game().Play.FielderPosition = c.fielder;
    Game().Play.HitLocation = c.location;
    Game().Play.DecisionBase = c.decisionBase;
    Game().Play.Result = c.result;
    ChooseCutoffMan();
    EXPECT_EQ(Game().Play.RelayPosition, c.relay) << c.fielder << " at " << c.location;
  }
}

TEST_F(PlayFrameTest, TheContinuationRunsAtOnceOnlyWithoutTheScreen) {
  LeaveContinuation(ContinuationCode::None);
  EXPECT_FALSE(Game().Play.ContinuationPending);
  LeaveContinuation(ContinuationCode::GroundBallContinue);
  EXPECT_TRUE(Game().Play.ContinuationPending);

  Game().PlayWithoutScreen = false;
  Game().ZoomTarget = std::string_view("5");
  EXPECT_FALSE(ContinuationRunsAtOnce(RunAtOnce::WithoutScreen));
  EXPECT_TRUE(ContinuationRunsAtOnce(RunAtOnce::WithoutScreenOrWhileZooming));
  Game().ZoomTarget = std::string_view("N");
  EXPECT_FALSE(ContinuationRunsAtOnce(RunAtOnce::WithoutScreenOrWhileZooming));
  Game().PlayWithoutScreen = true;
  EXPECT_TRUE(ContinuationRunsAtOnce(RunAtOnce::WithoutScreen));

  // The phases still to come note the phase reached and leave no other.
  RunContinuation();
  EXPECT_EQ(Game().Play.ActiveContinuation, ContinuationCode::GroundBallContinue);
  EXPECT_EQ(Game().Play.Continuation, ContinuationCode::None);
}

TEST_F(PlayFrameTest, CrowdReactionsStoreTheSoundOfTheSideInTheField) {
  AddPlayLine({"out"});
  gamescreen::SetCrowdReaction();
  EXPECT_EQ(Game().Play.PlayCrowdSounds[1], 60);  // the home side fields
  Game().Play.PlayCrowdSounds[1] = 61;
  gamescreen::SetCrowdReaction();
  EXPECT_EQ(Game().Play.PlayCrowdSounds[1], 61);
  gamescreen::SetCrowdReactionByTeam();
  EXPECT_EQ(Game().Play.PlayCrowdSounds[1], 70);
}

}  // namespace
}  // namespace zephra::engine
