/*
 * Checks the wording of base hits, singles, out counts and a pitcher's off day against scripted
 * random draws. Each test starts a play with its earlier lines, queues the draws in the order the
 * phrase builder makes them, and reads back the last line, the line count or the flags. Int(20,
 * 16) scripts a draw of 20 that comes out 16. DescribeSingle builds on what DescribeBaseHit left,
 * so the base hit comes first.
 */
#include <gtest/gtest.h>

#include "ball_phrases_test.h"
#include "narration/phrase_builders.h"

namespace zephra::narration {
namespace {

using game::BaseState;
using game::ResultCode;
using test::ScriptedDraws;

class ResultPhrasesTest : public test::BallPhrasesTest {};

TEST_F(ResultPhrasesTest, TheBaseHitLineIsWrittenOnceAPlay) {
  StartPlay({"line drive to left"});
  {
    ScriptedDraws draws;
    draws.Int(3, 2).Int(20, 2).Int(2, 2);
    DescribeBaseHit();
  }
  EXPECT_EQ(Last(), "Slugger with a base hit");
  EXPECT_EQ(Play().BaseHitLine, 2);
  EXPECT_TRUE(PlayMarks().BaseHitLineFlag);
  // The repeat has no draws scripted and the count stays at 2, the opening line and the base hit.
  ScriptedDraws none;
  DescribeBaseHit();
  EXPECT_EQ(LineCount(), 2);
}

TEST_F(ResultPhrasesTest, TheBatterNamedJustBeforeIsNotNamedAgainAndOnlyHisOwnLineBecomesASingle) {
  struct Case {
    std::string_view before;
    int hit;
    const char* line;
    bool single;
  };
  // The first and third cases both read "base hit", yet only the first becomes a single, so the
  // text alone does not decide it.
  const Case cases[] = {{"Slugger swings..", 1, "base hit", true},        // the plain phrase keeps the line's flag
                        {"and a line drive", 1, "base hit for Slugger", true},
                        {"and a line drive", 16, "base hit", false}};
  for (const Case& k : cases) {
    StartPlay({"and the pitch", k.before});
    {
      ScriptedDraws draws;
      draws.Int(3, 2).Int(20, k.hit);
      if (k.hit >= 16) draws.Phrase(1);
      draws.Int(2, 2);
      // A line before that opens with the batter's name costs one more wording draw, after the
      // draw of 2.
      if (k.before.starts_with("Slugger")) draws.Phrase(1);
      DescribeBaseHit();
    }
    EXPECT_EQ(Last(), k.line) << k.before << k.hit;
    ScriptedDraws draws;
    draws.Int(5, 2);
    if (k.single) draws.Int(3, 1).Int(10, 4);
    DescribeSingle();
    EXPECT_EQ(Last(), k.single ? "and Slugger is on with a single" : k.line);
  }
}

TEST_F(ResultPhrasesTest, ASingleIsNotWordedOnceALineFollowsTheBaseHit) {
  StartPlay({"line drive"});
  {
    ScriptedDraws draws;
    draws.Int(3, 2).Int(20, 1).Int(2, 2);
    DescribeBaseHit();
  }
  // With this line after the base hit, DescribeSingle stops at its draw of 5 and rewrites nothing.
  game::AddPlayLine({"into left"});
  ScriptedDraws draws;
  draws.Int(5, 1);
  DescribeSingle();
  EXPECT_EQ(Last(), "into left");
}

TEST_F(ResultPhrasesTest, AnOutAlreadyCalledOnTheLineWritesNoCountUntilALaterLine) {
  Counts().Outs = 1;
  for (std::string_view called : {"and he is out", "he's out!"}) {
    StartPlay({called});
    {
      ScriptedDraws none;
      DescribeOutCount();
    }
    EXPECT_EQ(LineCount(), 1);
    EXPECT_FALSE(Play().OutCallMerged);
    // The out call is no longer the last line, so the same builder now writes the count.
    game::AddPlayLine({"the runners hold"});
    ScriptedDraws draws;
    draws.Phrase(1).Int(10, 9).Int(5, 2).Int(3, 2);
    DescribeOutCount();
    EXPECT_EQ(Last(), "one out");
    EXPECT_TRUE(Play().OutCallMerged);
  }
}

TEST_F(ResultPhrasesTest, TheOutCountLineTakesItsWordOrNamesTheBatter) {
  struct Case {
    // words: the draw of 10 that, at 8 or less here, leads to a second one, word; at 9 the count
    // keeps "out". name: the draw of 5, where 1 names the batter if the bases are empty.
    int outs, words, word, name, nameDraw;
    BaseState bases;
    const char* line;
  };
  const Case cases[] = {
      {2, 9, 0, 2, 0, BaseState::Empty, "two out"},
      {2, 8, 1, 2, 0, BaseState::Empty, "two away"},
      {1, 3, 4, 2, 0, BaseState::First, "one down"},
      {3, 1, 10, 2, 0, BaseState::First, "three out"},
      {2, 9, 0, 1, 3, BaseState::Empty, "to retire Slugger"},
      {2, 9, 0, 1, 0, BaseState::First, "two out"},  // a runner on: the batter is not named
  };
  for (const Case& k : cases) {
    StartPlay({"fly ball to left", "caught"});
    Counts().Outs = k.outs;
    Counts().BaseSituation = k.bases;
    ScriptedDraws draws;
    draws.Phrase(1).Int(10, k.words);
    if (k.word != 0) draws.Int(10, k.word);
    draws.Int(5, k.name);
    // Naming him takes these two draws before the closing draw of 3: the fifth case draws 1 of 5,
    // 2 of 2 and 3 of 10 for "to retire Slugger".
    if (k.nameDraw != 0) draws.Int(2, 2).Int(10, k.nameDraw);
    draws.Int(3, 2);
    DescribeOutCount();
    EXPECT_EQ(Last(), k.line) << k.outs << " " << k.words << " " << k.name;
  }
}

TEST_F(ResultPhrasesTest, AThirdOutLateInADecidedGameRetiresTheSide) {
  Counts().Outs = 3;
  Counts().Inning = 9;
  Counts().ScheduledInnings = 9;
  Counts().TeamRuns[1] = 5;
  Counts().TeamRuns[2] = 3;
  // Four runs make this a big inning like the fourth below, yet in the ninth neither value of the
  // draw of 5 brings in "finally".
  Counts().InningRuns(1, 9) = 4;
  for (int wording = 1; wording <= 10; ++wording) {
    for (int finally : {1, 2}) {
      StartPlay({"grounder to short"});
      ScriptedDraws draws;
      draws.Phrase(1).Int(10, 9).Int(5, 2).Int(3, 1).Int(10, wording);
      if (wording >= 3) draws.Phrase(1);
      draws.Int(3, 1).Int(5, finally);
      DescribeOutCount();
      EXPECT_EQ(Last(), "to retire the side") << wording << " " << finally;
    }
  }
  // Earlier in the game a big inning ends "finally".
  Counts().Inning = 4;
  // Runs are kept by inning, so the fourth needs its own four; the ninth's do not count for it.
  Counts().InningRuns(1, 4) = 4;
  StartPlay({"grounder to short"});
  ScriptedDraws draws;
  draws.Phrase(1).Int(10, 9).Int(5, 2).Int(3, 1).Int(10, 1).Int(3, 1).Int(5, 1);
  DescribeOutCount();
  EXPECT_EQ(Last(), "to finally end the inning");
}

TEST_F(ResultPhrasesTest, ThePitcherOffDayNamesHim) {
  StartPlay();
  Play().PitcherNameText = "Hurler";
  ScriptedDraws draws;
  draws.Int(10, 3);
  DescribePitcherOffDay();
  EXPECT_EQ(Last(), "Hurler isn't sharp today");
}

}  // namespace
}  // namespace zephra::narration
