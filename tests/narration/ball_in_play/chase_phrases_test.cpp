/*
 * Checks the phrases for fielders going after a ball: leaping, diving, colliding, coming in, going
 * back and reaching, along with the blooper that starts such a chase. Each test starts a play,
 * places the ball and the fielder, scripts the draws in order and calls the phrase builders. Flags
 * carry what was told from one phrase to the next, so some tests call two builders, or one twice,
 * within the same play. A script named none expects no draw at all.
 */
#include <gtest/gtest.h>

#include "ball_phrases_test.h"
#include "narration/phrase_builders.h"

namespace zephra::narration {
namespace {

using game::ResultCode;
using test::ScriptedDraws;

class ChasePhrasesTest : public test::BallPhrasesTest {};

TEST_F(ChasePhrasesTest, ALeapIsToldOnceAPlayAndNeverAfterAWallCrash) {
  StartPlay({"deep fly"});
  Fielding(7, 7);
  Play().Result = ResultCode::FlyOut;
  {
    ScriptedDraws draws;
    draws.Int(10, 1).Int(3, 1).Int(4, 1);
    DescribeFielderLeaps();
  }
  EXPECT_EQ(Line(2), "Leftie leaps..");
  EXPECT_EQ(Line(3), "..");
  // The leap names Leftie, so the next phrase about him may use a pronoun.
  EXPECT_EQ(Play().PronounNext, 1);
  {
    // The second call finds the leap already told, so it takes no draw and the count stays at 3.
    ScriptedDraws none;
    DescribeFielderLeaps();
  }
  EXPECT_EQ(LineCount(), 3);
  // A new play clears the leap mark, so it is the wall chance and not the earlier leap that keeps
  // this one silent.
  StartPlay({"deep fly"});
  Fielding(7, 7);
  Play().WallCatchChance = 1;
  Play().CatchPhraseFlag = Play().HitPhraseFlag = 1;
  ScriptedDraws none;
  DescribeFielderLeaps();
  EXPECT_EQ(LineCount(), 1);
  // Both flags are cleared even though no line is written.
  EXPECT_EQ(Play().CatchPhraseFlag, 0);
  EXPECT_EQ(Play().HitPhraseFlag, 0);
  EXPECT_FALSE(PlayMarks().LeapDescribed);
}

TEST_F(ChasePhrasesTest, ADiveIsNotToldAfterTheFielderChargedAndDropsTheNameOnceNamed) {
  StartPlay({"bunted"});
  Fielding(5, 5);
  PlayMarks().FielderChargesFlag = 1;
  {
    ScriptedDraws none;
    DescribeFielderDives();
  }
  EXPECT_EQ(LineCount(), 1);
  // The same play goes on with only the charge taken away, and now the dive is told.
  PlayMarks().FielderChargesFlag = 0;
  Play().PronounNext = 1;
  ScriptedDraws draws;
  draws.Int(10, 2).Int(3, 2);
  DescribeFielderDives();
  EXPECT_EQ(Last(), "dives for it");
}

TEST_F(ChasePhrasesTest, TheCatcherPouncesOnABunt) {
  struct Case {
    int draw;
    const char* line;
  };
  // The draws 6 and 7 are neighbours with different wordings, so the change from "dives" to
  // "pounces" lies exactly between them.
  const Case cases[] = {{2, "Mask jumps on it"}, {6, "Mask dives on it"}, {7, "Mask pounces on it"}};
  for (const Case& k : cases) {
    StartPlay({"bunted"});
    Fielding(2, 2);
    Play().Result = ResultCode::BadBunt;
    ScriptedDraws draws;
    draws.Int(10, 1).Int(3, 2).Int(10, k.draw);
    DescribeFielderDives();
    EXPECT_EQ(Last(), k.line);
    EXPECT_EQ(Play().PronounNext, 1);
  }
}

TEST_F(ChasePhrasesTest, TwoFieldersCollideOneTimeInFortyOnAFlyOutOtherwiseAlsoOneInTen) {
  struct Case {
    ResultCode result;
    int rare, likely;
    bool collided;
  };
  // On a fly out only the draw out of 40 counts, so 2 and 1 give no collision. On a single either
  // draw is enough, and only 2 and 2 keep the fielders apart.
  const Case cases[] = {{ResultCode::FlyOut, 1, 2, true},   {ResultCode::FlyOut, 2, 1, false},
                        {ResultCode::Single, 2, 1, true},   {ResultCode::Single, 1, 2, true},
                        {ResultCode::Single, 2, 2, false}};
  for (const Case& k : cases) {
    StartPlay({"fly ball to left center"});
    // Location 78 lies between positions 7 and 8, which is why Leftie and Middle are both named.
    Fielding(8, 78);
    Play().Result = k.result;
    Play().UnderItPhraseFlag = 1;
    {
      ScriptedDraws draws;
      // All three draws are taken in every case, even when the one out of 40 has already decided
      // it.
      draws.Int(10, 4).Int(40, k.rare).Int(10, k.likely);
      DescribeTwoFieldersChase();
    }
    EXPECT_EQ(Line(2), "Leftie and Middle going for it..");
    EXPECT_EQ(Play().CollisionFlag, k.collided);
    EXPECT_EQ(Last(), k.collided ? "and they collided!" : "Leftie and Middle going for it..");
    // A collision takes back the mark that a fielder was under the ball; otherwise the mark stays.
    EXPECT_EQ(Play().UnderItPhraseFlag, k.collided ? 0 : 1);
    if (!k.collided) continue;
    EXPECT_EQ(Play().PlayEffectSounds[3], 37);
    // No coming-in line follows the collision.
    ScriptedDraws none;
    DescribeFielderComingIn();
    EXPECT_EQ(LineCount(), 3);
  }
}

TEST_F(ChasePhrasesTest, TheComingInLineNamesBothGapFieldersAndMayTellTheJump) {
  StartPlay({"soft liner"});
  Fielding(8, 89);
  // Set after StartPlay; with this flag and location 89 the line names the center and right
  // fielders together.
  Play().TwoFieldersChaseFlag = 1;
  {
    ScriptedDraws draws;
    draws.Int(5, 2).Phrase(1).Int(3, 1).Int(14, 3).Int(2, 2).Int(10, 1).Int(3, 2).Int(3, 1);
    DescribeFielderComingIn();
  }
  EXPECT_EQ(Last(), "Middle and Rightie coming in");
  EXPECT_EQ(Play().NoDoublesPhraseFlag, 1);
  // With two men named no single pronoun fits, so the flag stays 0; one fielder alone sets it to 1
  // below.
  EXPECT_EQ(Play().PronounNext, 0);
  StartPlay({"soft liner"});
  Fielding(7, 7);
  ScriptedDraws draws;
  draws.Int(5, 2).Phrase(1).Int(3, 2).Int(14, 7).Int(2, 1).Int(10, 1).Int(10, 10).Int(10, 4).Int(3, 1).Int(3, 1);
  DescribeFielderComingIn();
  EXPECT_EQ(Line(2), "here comes Leftie..");
  EXPECT_EQ(Line(3), "he got a late jump on it");
  // This mark also changes how a later fly catch is told in the same play.
  EXPECT_TRUE(PlayMarks().LateJumpChecked);
  EXPECT_EQ(Play().PronounNext, 1);
}

TEST_F(ChasePhrasesTest, GoingBackDropsTheNameOnceTheFielderWasNamed) {
  StartPlay({"fly ball"});
  Fielding(9, 9);
  Play().PronounNext = 1;
  ScriptedDraws draws;
  // With the pronoun flag set the line is only "going back", without Rightie's name.
  draws.Int(10, 1).Int(3, 2).Int(3, 2).Int(3, 2);
  DescribeFielderGoingBack();
  EXPECT_EQ(Last(), "going back");
  EXPECT_EQ(Play().FlyDescribedFlag, 1);
}

TEST_F(ChasePhrasesTest, TheBlooperAreaLineComesOnlyForOutfieldLocationsInTheTwoLineForms) {
  game::Game().Records.LocationNames[8] = "to center";
  game::Game().Records.LocationNames[4] = "to second";
  struct Case {
    int location, form, area;
    const char* second;
    const char* last;
  };
  // An area draw of 1 turns location 8 into "short center field", and 2 keeps the location's name.
  // Location 4 is in the infield and keeps its name even on a 1. Form 3 puts everything in one
  // line and takes no area draw, which the 0 stands for.
  const Case cases[] = {{8, 2, 1, "blooper", "short center field"},
                        {8, 2, 2, "blooper", "to center"},
                        {4, 2, 1, "blooper", "to second"},
                        {8, 3, 0, "blooper to center", "blooper to center"}};
  for (const Case& k : cases) {
    StartPlay({"the pitch", "Slugger swings.."});
    Play().HitLocation = k.location;
    Play().BatterPronounNext = true;
    ScriptedDraws draws;
    draws.Int(20, 7).Int(10, 8).Int(10, k.form);
    if (k.area != 0) draws.Int(2, k.area);
    DescribeBlooper();
    EXPECT_EQ(Line(3), k.second) << k.location << " " << k.form;
    EXPECT_EQ(Last(), k.last);
  }
}

TEST_F(ChasePhrasesTest, ABlooperInPlaceOfTheSwingLineNamesTheBatter) {
  StartPlay({"the pitch", "Slugger swings.."});
  game::Game().Records.LocationNames[7] = "to left";
  Play().HitLocation = 7;
  Play().BatterPronounNext = true;
  ScriptedDraws draws;
  draws.Int(20, 1).Int(10, 7).Int(10, 5).Phrase(1);
  DescribeBlooper();
  // The count stays at 2, so the swing line was replaced and not followed by another.
  EXPECT_EQ(LineCount(), 2);
  EXPECT_EQ(Last(), "Slugger hits a blooper to left");
  EXPECT_FALSE(Play().BatterPronounNext);
}

TEST_F(ChasePhrasesTest, ABallThatMayDropInNamesTheSecondFielder) {
  StartPlay({"blooper"});
  Fielding(7, 7);
  ScriptedDraws draws;
  // The ball is Leftie's at 7, yet the shortstop is told first, going back, before Leftie comes
  // in.
  draws.Int(2, 1).Phrase(1).Phrase(1).Int(2, 2).Int(3, 1).Int(10, 4);
  DescribeMayDropIn();
  EXPECT_EQ(Line(2), "Range going back");
  EXPECT_EQ(Line(3), "Leftie comes in");
  EXPECT_EQ(Last(), "this one could be trouble");
}

TEST_F(ChasePhrasesTest, OneFielderGivesChaseOrReachesIn) {
  StartPlay({"fly ball"});
  Fielding(9, 90);
  ScriptedDraws draws;
  // One script serves both calls, with one phrase pick for each in the order they are made.
  draws.Phrase(1).Phrase(1);
  DescribeSingleFielderChase();
  DescribeFielderReachesIn();
  EXPECT_EQ(Line(2), "Rightie giving chase");
  EXPECT_EQ(Line(3), "leans over");
  EXPECT_EQ(Play().ChasePhraseFlag, 1);
}

}  // namespace
}  // namespace zephra::narration
