/*
 * Checks the lines about tags, throws and a batter trying for second. Each test opens a play with
 * the line before, since whether that line names the batter decides between his name and "he",
 * then scripts the draws and reads the line written. Speed, bases and the look-at-second flag are
 * set by hand, because they also steer the wording. Several builders replace the last line instead
 * of adding one, so the line count is checked along with the text.
 */
#include <gtest/gtest.h>

#include <string>

#include "ball_phrases_test.h"
#include "narration/phrase_builders.h"

namespace zephra::narration {
namespace {

using game::BaseState;
using test::ScriptedDraws;

class RunnerPhrasesTest : public test::BallPhrasesTest {};

TEST_F(RunnerPhrasesTest, TheTagNamesTheFielderAndRecordsWhoTaggedAtTheRelay) {
  struct Case {
    int draw;
    const char* line;
  };
  const Case cases[] = {{1, "Corner tags him"}, {2, "Corner puts the tag on him"}, {5, "Corner's tag"},
                        {9, "Corner applies the tag"}, {10, "Corner with the tag"}};
  for (const Case& k : cases) {
    StartPlay({"the throw"});
    Play().FielderNameText = "Corner";
    Play().RelayPosition = 5;
    // Slot 7 differs from position 5 on purpose: the check below passes only if the tagger is
    // looked up in Fielders, not copied from RelayPosition.
    Counts().Fielders(2, 5) = 7;
    ScriptedDraws draws;
    draws.Int(15, k.draw);
    if (k.draw >= 10) draws.Phrase(1);
    DescribeTag();
    EXPECT_EQ(Last(), k.line);
    EXPECT_EQ(Play().TaggingFielderSlot, 7);
  }
  Counts().Fielders(2, 5) = 5;
}

TEST_F(RunnerPhrasesTest, ThrowsAndTheChanceAtTheRunner) {
  StartPlay({"base hit"});
  Play().FielderNameText = "Leftie";
  Play().FiresToNameText = "Range";
  {
    // One script feeds all three calls in turn, so a call that drew more or less than its share
    // would shift the values of the next.
    ScriptedDraws draws;
    draws.Int(10, 3).Int(10, 4).Phrase(1).Int(10, 2);
    DescribeFiresTo();
    DescribeThrowFrom();
    DescribeChanceToGetRunner();
  }
  EXPECT_EQ(Line(2), "Leftie fires it into Range");
  EXPECT_EQ(Line(3), "they have a shot at him");  // over the throw's line
  EXPECT_EQ(LineCount(), 3);
}

TEST_F(RunnerPhrasesTest, TheLookAtSecondLeavesOutANameTheLineAlreadyHas) {
  struct Case {
    std::string_view before;
    const char* line;
  };
  // The name counts at the start or at the end of the line, even a short one, unlike the rule for
  // going for two, which wants it in the last column.
  const Case cases[] = {{"Slugger rounds first", "takes a look at second"},
                        {"base hit for Slugger", "takes a look at second"},
                        {"into left field", "Slugger takes a look at second"}};
  for (const Case& k : cases) {
    StartPlay({k.before});
    ScriptedDraws draws;
    draws.Int(10, 7);
    DescribeLookAtSecond();
    EXPECT_EQ(Last(), k.line);
    EXPECT_EQ(Play().ScratchVariant, 7);
  }
}

TEST_F(RunnerPhrasesTest, ABatterAlreadyOnSecondTakesNoLook) {
  StartPlay({"double"});
  Counts().RunnerOnBase[2] = kBatter;
  // A marker text: it survives only if the builder leaves before composing anything in
  // ScratchText.
  Play().ScratchText = "kept";
  ScriptedDraws none;
  DescribeLookAtSecond();
  EXPECT_EQ(LineCount(), 1);
  EXPECT_EQ(Play().ScratchText.View(), "kept");
}

TEST_F(RunnerPhrasesTest, GoingForTwoAfterTheBatterWasNamedSaysHeAndAlwaysExclaims) {
  struct Case {
    int pronoun;
    const char* line;
  };
  const Case cases[] = {{1, "he's trying for two!"}, {5, "he's going for two!"}, {9, "that's a double!"}};
  SetPhrase(345, "that's a double!");
  // The script ends in 3 of 3 and 1 of 10, which would have a batter of 3 or less chugging for
  // second; 5 keeps him out of that wording.
  Player(1, kBatter).BaseRun = 5;
  for (const Case& k : cases) {
    // Whatever the first wording, the pronoun one replaces it on the same line, so all ten values
    // end alike with two lines. Only 3 to 5 take no wording draw.
    for (int first = 1; first <= 10; ++first) {
      StartPlay({"Slugger rounds first"});
      ScriptedDraws draws;
      draws.Int(3, 2).Int(10, first);
      if (first <= 2 || first >= 6) draws.Phrase(1);
      draws.Int(10, k.pronoun);
      if (k.pronoun >= 9) draws.Phrase(1);
      draws.Int(3, 3).Int(10, 1);
      DescribeGoingForTwo();
      EXPECT_EQ(Last(), k.line) << first;
      EXPECT_EQ(LineCount(), 2);
    }
  }
}

// The line before is compared as stored, 60 characters with its padding:
// a name at its end counts only when it fills the last column.
TEST_F(RunnerPhrasesTest, ThePronounRuleReadsTheLineBeforeAsStored) {
  Player(1, kBatter).BaseRun = 5;
  const std::string filler(53, '.');
  struct Case {
    std::string before;
    const char* line;
  };
  // 53 dots and the 7 letters of "Slugger" fill all 60 columns. With 52 dots the name ends in
  // column 59 and padding takes the last one, so he is named again. Two leading spaces keep the
  // third from counting as a name at the start.
  const Case cases[] = {{filler + "Slugger", "he's going for two!"},
                        {filler.substr(1) + "Slugger", "Slugger is going for two!"},
                        {"  Slugger", "Slugger is going for two!"}};
  for (const Case& k : cases) {
    StartPlay({k.before});
    ScriptedDraws draws;
    draws.Int(3, 2).Int(10, 4);
    // The pronoun draw is made only when the name was recognized, which shows in an expected line
    // that begins with "he's".
    if (k.line[0] == 'h') draws.Int(10, 5);
    draws.Int(3, 1).Int(10, 2);
    DescribeGoingForTwo();
    EXPECT_EQ(Last(), k.line) << k.before;
  }
}

TEST_F(RunnerPhrasesTest, ASlowBatterChugsForSecondOnADrawOfOne) {
  struct Case {
    // He chugs when baseRun is no more than slowest, the draw of 3, and the draw of 10 is 1. A
    // runner of 3 against a 3 does, a runner of 4 does not, and a runner of 1 is spared by a draw
    // of 2.
    int baseRun, slowest, draw;
    const char* line;
  };
  const Case cases[] = {{1, 1, 1, "he's chugging for second!"}, {0, 1, 1, "he's chugging for second!"},
                        {1, 3, 2, "Slugger is going for two!"}, {4, 3, 1, "Slugger is going for two!"},
                        {3, 3, 1, "he's chugging for second!"}};
  for (const Case& k : cases) {
    Player(1, kBatter).BaseRun = static_cast<std::uint8_t>(k.baseRun);
    StartPlay({"into the gap"});
    ScriptedDraws draws;
    draws.Int(3, 2).Int(10, 4).Int(3, k.slowest).Int(10, k.draw);
    DescribeGoingForTwo();
    EXPECT_EQ(Last(), k.line) << k.baseRun << " " << k.draw;
  }
}

TEST_F(RunnerPhrasesTest, ThePronounWordingStaysOnlyAfterALookWithTheBasesEmpty) {
  struct Case {
    int looked;
    BaseState bases;
    const char* line;
  };
  // The draw of 10 is 3 in all three cases, so only the look and the empty bases decide whether
  // "he's trying for two!" stands or the batter is named.
  const Case cases[] = {{1, BaseState::Empty, "he's trying for two!"},
                        {0, BaseState::Empty, "Slugger is going for two!"},
                        {1, BaseState::First, "Slugger is going for two!"}};
  Player(1, kBatter).BaseRun = 5;
  for (const Case& k : cases) {
    StartPlay({"into the gap"});
    PlayMarks().LookedAtSecondFlag = k.looked;
    Counts().BaseSituation = k.bases;
    {
      ScriptedDraws draws;
      draws.Int(3, 2).Int(10, 3).Int(3, 1).Int(10, 2);
      DescribeGoingForTwo();
    }
    EXPECT_EQ(Last(), k.line);
    // The exclamation takes the place of either wording, so the play still has two lines.
    ScriptedDraws draws;
    draws.Int(10, 7);
    DescribeGoingForItExclamation();
    EXPECT_EQ(Last(), "he's gonna try for two!");
    EXPECT_EQ(LineCount(), 2);
  }
}

}  // namespace
}  // namespace zephra::narration
