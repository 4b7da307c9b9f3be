/*
 * Checks the wordings for catching or fielding a ball and for the praise that follows. Each test
 * starts a play with a few lines already told, names the fielder and his location, scripts the
 * draws in order, and calls one phrase builder. The checks cover the new lines as well as the
 * sounds, marks and flags, which are filed under line numbers. Flags set by earlier phrases, such
 * as the pronoun or charge flag, decide whether the fielder is named again.
 */
#include <gtest/gtest.h>

#include "ball_phrases_test.h"
#include "narration/phrase_builders.h"
#include "store/state/cursors.h"

namespace zephra::narration {
namespace {

using game::ResultCode;
using test::ScriptedDraws;

class CatchPhrasesTest : public test::BallPhrasesTest {};

TEST_F(CatchPhrasesTest, TheCatchForOutExclaimsForTheHumansFieldersAndTheHomeCrowdCheers) {
  struct Case {
    int human, fielding, draw;
    const char* line;
    int crowd;
  };
  // The exclamation marks follow the human's side: side 2 in the field against human 2 gets them,
  // human 0 does not. The crowd sound follows the fielding side alone, 63 for the home side and 70
  // for the visitors.
  const Case cases[] = {{2, 2, 2, "and makes a great catch!!", 63},
                        {2, 2, 1, "and he makes the catch!", 63},
                        {0, 2, 3, "and makes the catch", 63},
                        {0, 1, 3, "and makes the catch", 70}};
  game::Game().PlayWithoutScreen = false;
  for (const Case& k : cases) {
    StartPlay({"line drive", "Leftie dives"});
    Fielding(7, 7);
    game::Game().Records.HumanSide = k.human;
    Counts().FieldingSide = k.fielding;
    ScriptedDraws draws;
    draws.Int(50, 2).Int(10, k.draw);
    // A draw of 1 uses a wording that needs no phrase pick; 2 and 3 take one from the table.
    if (k.draw >= 2) draws.Phrase(1);
    draws.Int(10, 2);
    DescribeCatchForOut();
    EXPECT_EQ(Last(), k.line);
    EXPECT_EQ(Play().PlayEffectSounds[3], 3);
    EXPECT_EQ(Play().PlayCrowdSounds[3], k.crowd);
    EXPECT_EQ(Play().MarkedLines[1], 3);
  }
  // The last case left the visitors in the field, so the home side is put back.
  Counts().FieldingSide = 2;
}

TEST_F(CatchPhrasesTest, ALeapingOrDivingCatchMayBeBobbledFirst) {
  StartPlay({"line drive"});
  Fielding(7, 7);
  Play().CatchPhraseFlag = 1;
  ScriptedDraws draws;
  // A first draw of 1 out of 50 brings the bobble; the 2 in the test above goes straight on to the
  // catch.
  draws.Int(50, 1).Int(5, 1).Int(9, 9).Phrase(1).Int(10, 3).Phrase(1).Int(10, 2);
  DescribeCatchForOut();
  EXPECT_EQ(Line(2), "bobbles the ball");
  EXPECT_EQ(Play().Cues.PlayBobblePosition[2], 7);
  EXPECT_EQ(Last(), "and makes the catch!");
}

// The fielder's putouts today, his fifth on this catch, are told only early
// enough in the game.
TEST_F(CatchPhrasesTest, APutoutMilestoneNeedsFivePutoutsAndAnEarlyEnoughInning) {
  Names().OrdinalTexts[5] = "5th";
  // Four putouts stand before the catch. The count is not raised by the telling, so each told case
  // reads "5th".
  Player(2, 8).Fielding(8, 3).PO = 4;
  struct Case {
    int inning, early;
    bool told;
  };
  // In the second inning the milestone is told whatever the draw; in the sixth only a draw of 1
  // out of 2 lets it through.
  const Case cases[] = {{2, 1, true}, {2, 2, true}, {6, 1, true}, {6, 2, false}};
  for (const Case& k : cases) {
    StartPlay({"fly ball to center"});
    Fielding(8, 8);
    Play().Result = ResultCode::FlyOut;
    Play().HitDepthDetail = game::BallDepth::Medium;
    Counts().Inning = k.inning;
    ScriptedDraws draws;
    draws.Int(10, 2).Int(1000, 2).Int(10, 5).Int(20, 2).Int(2, k.early);
    // The three further draws belong to the milestone line, so they are scripted only when it is
    // told.
    if (k.told) draws.Int(2, 1).Int(3, 3).Int(10, 1);
    DescribeFlyCatch();
    EXPECT_EQ(Last(), k.told ? "and has his 5th putout of the game" : "and Middle hauls it in") << k.inning;
  }
  // A judged jump leaves neither a marked line nor the milestone.
  StartPlay({"fly ball to center"});
  Fielding(8, 8);
  Play().Result = ResultCode::FlyOut;
  // Set after StartPlay, which resets the marks. The script then has no draw out of 1000.
  PlayMarks().LateJumpChecked = true;
  Counts().Inning = 2;
  ScriptedDraws draws;
  draws.Int(10, 2).Int(3, 2).Int(6, 1);
  DescribeFlyCatch();
  EXPECT_EQ(Last(), "he hauls it in");
  EXPECT_EQ(Play().MarkedLineCount, 0);
}

TEST_F(CatchPhrasesTest, ACatchAfterTheFielderWasNamedSaysHe) {
  StartPlay({"fly ball", "Middle going back"});
  Fielding(8, 8);
  // The fielder was named in the line before, so the catch goes on with "who" instead of "Middle".
  Play().PronounNext = 1;
  ScriptedDraws draws;
  draws.Int(10, 2).Int(10, 1).Phrase(1).Int(1000, 2).Int(10, 3).Int(20, 2);
  DescribeFlyCatch();
  EXPECT_EQ(Last(), "who puts it away for the out");
  // The line already says "for the out", and the flag records that.
  EXPECT_TRUE(Play().OutCallMerged);
}

TEST_F(CatchPhrasesTest, NicePlayPraiseByAgeAndUniformNumber) {
  struct Case {
    int age, draw, number, numberDraw;
    const char* line;
  };
  // The ages 30 and 31 sit on either side of the veteran wording. A number draw of 1 prefers the
  // uniform number, but 0 and 100 fall back to the age wording, while 7 and 99 are used.
  const Case cases[] = {{25, 2, 7, 2, "nice play by the kid!"},
                        {30, 3, 7, 2, "great catch by Fred Middle!"},
                        {31, 1, 7, 2, "nice play by the veteran!"},
                        {31, 2, 7, 2, "nice play by the vet!"},
                        {31, 2, 7, 1, "great catch by number 7!"},
                        {31, 2, 0, 1, "nice play by the vet!"},
                        {31, 2, 100, 1, "nice play by the vet!"},
                        {28, 6, 99, 1, "great catch by number 99!"}};
  for (const Case& k : cases) {
    StartPlay({"liner", "caught"});
    Player(2, 8).Age = static_cast<std::uint8_t>(k.age);
    Player(2, 8).Uniform = static_cast<std::uint8_t>(k.number);
    // The player praised is found through the cursor's slot, so this test does not call Fielding.
    store::Cursor().PlayerSlot = 8;
    ScriptedDraws draws;
    draws.Int(10, k.draw).Int(3, k.numberDraw);
    DescribeNicePlayByAge();
    EXPECT_EQ(Last(), k.line) << k.age << " " << k.number;
    EXPECT_EQ(Play().FielderNameText.View(), "Fred Middle");
  }
}

TEST_F(CatchPhrasesTest, TheBatterCannotBelieveTheCatch) {
  StartPlay({"caught"});
  Fielding(6, 56);
  ScriptedDraws draws;
  draws.Int(10, 2);
  ColorGreatPlayReaction();
  EXPECT_EQ(Last(), "Range has Slugger shaking his head");
}

TEST_F(CatchPhrasesTest, ABuntIsFieldedInOneLineWithoutAName) {
  StartPlay({"bunted"});
  Fielding(5, 5);
  // With the charge already told, a single draw is enough and the name is left out.
  PlayMarks().FielderChargesFlag = 1;
  Play().HitPhraseFlag = 1;
  ScriptedDraws draws;
  draws.Int(10, 1);
  DescribeFieldsBall();
  EXPECT_EQ(LineCount(), 2);
  EXPECT_EQ(Last(), "bare hands it");
  EXPECT_EQ(Play().HitPhraseFlag, 0);
}

TEST_F(CatchPhrasesTest, AGrounderAtAFielderWhoseFieldingWasToldAddsOnlyAKnockDownOrMisplay) {
  StartPlay({"one hop to Pivot"});
  Fielding(4, 4);
  Play().GrounderPhraseDone = 1;
  Play().PronounNext = 1;
  Play().HitDepth = game::BallDepth::Long;
  {
    ScriptedDraws draws;
    // Neither rare draw comes up, so the first call adds no line and the second call can go on
    // with the same play.
    draws.Int(30, 2).Int(100, 2);
    DescribeFieldsBall();
  }
  EXPECT_EQ(LineCount(), 1);
  ScriptedDraws draws;
  draws.Int(30, 1).Int(100, 1).Int(10, 4).Int(10, 1).Int(5, 1).Int(10, 3);
  DescribeFieldsBall();
  EXPECT_EQ(Line(2), "he knocks it down");
  EXPECT_EQ(Line(3), "Pivot muffed it");
  EXPECT_EQ(Line(4), "scrambles");
  EXPECT_EQ(Line(5), "recovers nicely");
  // The index is the line of the misplay, not that of the knock-down.
  EXPECT_EQ(Play().Cues.PlayBobblePosition[3], 4);
  EXPECT_TRUE(PlayMarks().GrounderBobbleFlag);
}

TEST_F(CatchPhrasesTest, ABallToTheThirdBasemansRightIsBackhandedBehindTheBag) {
  StartPlay({"hard grounder"});
  Fielding(5, 50);
  ScriptedDraws draws;
  draws.Int(10, 1).Int(10, 1).Int(3, 1).Int(10, 1).Int(2, 1);
  DescribeFieldsBall();
  EXPECT_EQ(Line(2), "Corner to his right");
  EXPECT_EQ(Last(), "backhands it behind the bag");
  EXPECT_EQ(Play().ScratchText.View(), "Corner");
}

}  // namespace
}  // namespace zephra::narration
