/*
 * Checks the wording of throws and outs, and the few play flags set along with it. SetUp writes
 * one opening line, so each test can tell whether a phrase adds a line, joins the last one or
 * writes nothing. The draws are scripted in the order the phrase functions ask for them, and the
 * outs, runners and throw flags set beforehand decide which draws are made at all.
 */
#include <gtest/gtest.h>

#include <string_view>

#include "engine/outs/throws/throw_errors.h"
#include "engine/outs/throws/throw_phrases.h"
#include "game/parts/lines/play_lines.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/single_test.h"

namespace zephra::engine {
namespace {

class ThrowPhraseTest : public test::BallInPlayTest {
 protected:
  void SetUp() override {
    BallInPlayTest::SetUp();
    game::CurrentPlay& play = game::Game().Play;
    // The ball goes to the shortstop and the relay to the second baseman, whose surnames appear in
    // the expected lines.
    play.FielderPosition = play.HitLocation = play.PlayFielderPosition = 6;
    play.RelayPosition = 4;
    Player(2, 4).LastName = "Keystone";
    Player(2, 6).LastName = "Shortstop";
    game::AddPlayLine({"grounder to short"});
  }

  // The line count serves as the index of the newest line, as lines are numbered from 1.
  static std::string_view Last() { return game::PlayLineText(game::Game().Play.PlayLineCount); }
};

TEST_F(ThrowPhraseTest, AForceWithTwoOutIsNeverForOne) {
  for (int outs = 0; outs <= 2; ++outs) {
    Counts().Outs = outs;
    // Goes through each value of the 1..10 draw for every number of outs, so no wording can slip
    // past the rule.
    for (int k = 1; k <= 10; ++k) {
      test::ScriptedDraws draws;
      draws.Int(10, k);
      // Draws of 8 to 10 ask for one phrase more.
      if (k >= 8) draws.Phrase(1);
      DescribeForceAtSecond();
      EXPECT_EQ(Last().ends_with(" for one"), outs < 2) << outs << " " << k << " " << Last();
      // The same script is refilled once the force has used up its draws; the relay to third asks
      // for the same ones.
      draws.Int(10, k);
      if (k >= 8) draws.Phrase(1);
      DescribeRelayToThird();
      EXPECT_EQ(Last().ends_with(" for one"), outs < 2) << outs << " " << k << " " << Last();
    }
  }
  Counts().Outs = 2;
  test::ScriptedDraws draws;
  draws.Int(10, 7);
  DescribeForceAtSecond();
  EXPECT_EQ(Last(), "to Keystone at second");
}

TEST_F(ThrowPhraseTest, TheThirdOutAtFirstIsMergedIntoTheThrowLine) {
  Counts().Outs = 2;
  // Tells the out call that the throw already has its line, so it joins that line instead of
  // adding one.
  game::Game().Play.Throw.ThrowToFirstDescribed = true;
  game::AddPlayLine({"throws to first"});
  test::ScriptedDraws draws;
  draws.Int(10, 5).Int(10, 9).Int(5, 2).Int(3, 3);
  DescribeOutAtFirst();
  // Still two lines: the opening one and the throw.
  EXPECT_EQ(game::Game().Play.PlayLineCount, 2);
  EXPECT_EQ(Last(), "throws to first to retire the side");
  EXPECT_TRUE(game::Game().Play.OutCallMerged);
}

TEST_F(ThrowPhraseTest, AMergedCallAfterAnEmptyLineFiresToFirst) {
  game::Game().Play.Throw.ThrowToFirstDescribed = true;
  // With an empty line there is no throw wording to join, so the call supplies its own verb,
  // "fires to first".
  game::AddPlayLine({""});
  PutRunners(game::BaseState::First);
  test::ScriptedDraws draws;
  // The first out: neither " for out #1" nor " for the first out" drawn;
  // the retire wording is not drawn with a runner on.
  draws.Int(10, 5).Int(10, 1).Int(5, 2).Int(10, 2);
  DescribeOutAtFirst();
  EXPECT_EQ(Last(), "fires to first for the out");
}

TEST_F(ThrowPhraseTest, AnOutfieldersBallGetsNoOutCallButHisOwnThrowLine) {
  game::CurrentPlay& play = game::Game().Play;
  play.FielderPosition = 8;
  play.HitLocation = 89;
  DescribeOutAtFirst();
  // Only the opening line is there, so the out call wrote nothing for the center fielder.
  EXPECT_EQ(play.PlayLineCount, 1);
  Player(2, 8).LastName = "Rifle";
  test::ScriptedDraws draws;
  draws.Int(10, 2);  // "throws to first"
  DescribeThrowToFirst();
  // The drawn "throws to first" is not used for him. He gets a line of his own, and the out
  // follows on the next.
  EXPECT_EQ(game::PlayLineText(2), "Rifle fires to first!");
  EXPECT_EQ(Last(), "and Slugger is out!");
}

TEST_F(ThrowPhraseTest, ALeftFieldersThrowToThirdPutsOutTheRunnerFromSecond) {
  game::Game().Play.PlayFielderPosition = 7;
  // The runner's name comes from this slot list: no runner is put on base here, yet slot 5 is told
  // as Twoman.
  game::Game().Scoring.RunnerPlayerSlots[2] = 5;
  DescribeThrowToThird();
  EXPECT_EQ(game::PlayLineText(1), "he fires to 3rd!");
  EXPECT_EQ(Last(), "and Twoman is out!");
}

TEST_F(ThrowPhraseTest, AThrowLineThatRepeatsTheFieldersNameIsKept) {
  PutRunners(game::BaseState::Loaded);
  // A runner going on the grounder brings in the second draw below.
  game::Game().Play.Throw.RunnerGoesOnGrounder = std::string_view("Y");
  game::AddPlayLine({"Shortstop gloves it"});
  test::ScriptedDraws draws;
  draws.Int(10, 2).Int(10, 5);  // "throws to first", then the runner-going wording
  DescribeThrowToFirst();
  // Both lines that name the shortstop stay: the opening one, the fielding one and the throw make
  // three.
  EXPECT_EQ(game::Game().Play.PlayLineCount, 3);
  EXPECT_EQ(Last(), "Shortstop throws to first");
}

TEST_F(ThrowPhraseTest, SkippedPhrasesWriteNothing) {
  game::Game().Play.Throw.SkipThrowPhrases = true;
  // No draws are scripted, as the flag is expected to stop all four before they choose any
  // wording.
  DescribeThrowToFirst();
  DescribeThrowToSecond();
  DescribeThrowToThird();
  DescribeFielderThrowHome();
  EXPECT_EQ(game::Game().Play.PlayLineCount, 1);
  EXPECT_EQ(Last(), "grounder to short");
}

TEST_F(ThrowPhraseTest, NoForOneWhenTheRunnerIsSafeAtHome) {
  game::CurrentPlay& play = game::Game().Play;
  play.Throw.PlayAtHomeFlag = true;
  // The phrase depends on the runner's fate as well as on the draw: " for one" is added only after
  // RunnerSafe changes to "N".
  play.RunnerSafe = std::string_view("Y");
  test::ScriptedDraws draws;
  draws.Int(10, 5);
  DescribeFielderThrowHome();
  EXPECT_EQ(Last(), "Shortstop throws home");
  play.RunnerSafe = std::string_view("N");
  draws.Int(10, 6);
  DescribeFielderThrowHome();
  EXPECT_EQ(Last(), "Shortstop fires home for one");
}

TEST_F(ThrowPhraseTest, AWildThrowPullsTheReceiverOffTheBag) {
  // PlayFinished is what tells the phrase that this throw was an error. The same draw of 1 writes
  // nothing once it is cleared below.
  game::Game().Scoring.PlayFinished = true;
  Player(2, 3).LastName = "Firstbase";
  test::ScriptedDraws draws;
  draws.Int(10, 1);
  DescribeThrowQuality();
  EXPECT_EQ(Last(), "and the throw pulled Firstbase off the bag");
  // The call does more than write text: it also marks the batter safe and counts one base for the
  // error.
  EXPECT_TRUE(game::Game().Play.Throw.SafeOnBadThrowFlag);
  EXPECT_EQ(game::Game().Play.Throw.ErrorBaseCount, 1);
  // A normal throw without an error is not told.
  game::Game().Scoring.PlayFinished = false;
  const int lines = game::Game().Play.PlayLineCount;
  draws.Int(10, 1);
  DescribeThrowQuality();
  EXPECT_EQ(game::Game().Play.PlayLineCount, lines);
}

}  // namespace
}  // namespace zephra::engine
