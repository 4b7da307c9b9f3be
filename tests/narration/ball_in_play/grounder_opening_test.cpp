/*
 * Checks how the start of a ground ball is told, from the soft or hard opening through a
 * deflection, a shift or hops to the last-out call. Grounder builds the play, the script lists the
 * draws in the order DescribeGrounderStart takes them, and the test then reads the lines, flags
 * and markers. PlainRoad scripts the stretch that uneventful grounders share, up to their form,
 * and NoFieldingLine the closing stretch where no fielding remark comes up. A draw added to the
 * code in either stretch has to be added to that helper as well.
 */
#include <gtest/gtest.h>

#include "ball_phrases_test.h"
#include "narration/play_commentary.h"

namespace zephra::narration {
namespace {

using game::BallDepth;
using game::ResultCode;
using test::ScriptedDraws;

// A grounder put in play after the batter's swing line, which left the
// ball-in-play marker on the line below it.
class GrounderOpeningTest : public test::BallPhrasesTest {
 protected:
  // The name is set once, before any play is built, and has to survive StartPlay to appear in the
  // deflection line.
  void SetUp() override {
    BallPhrasesTest::SetUp();
    Play().PitcherNameText = "Arms";
  }
  static void Grounder(ResultCode result, BallDepth depth, int position, int location) {
    StartPlay({"Slugger swings.."});
    Play().BatterPronounNext = true;
    Play().BallInPlayLine = 2;
    // The marker is stored by line number beside BallInPlayLine, so an opening that moves up a
    // line has to move both.
    Play().Cues.PlayMarkerCode[2] = 2;
    Play().Result = result;
    Play().HitDepth = depth;
    Play().FielderPosition = position;
    Play().HitLocation = location;
    // Bunt tests must set this again after the call, because it is switched off here for each new
    // play.
    Play().Calls.BuntOn = false;
  }
  // The draws of a grounder that is not deflected, does not break the bat
  // and keeps no dive, up to its form.
  static void PlainRoad(ScriptedDraws& draws, int position, int swingLine, int form) {
    // The 2 on the draw of 25 keeps the ball away from the pitcher, where a 1 could deflect it.
    // Positions 3, 4 and 5 take a second draw of 100. `swingLine` is 7 in the test where the
    // opening replaces the swing and 8 in the others.
    draws.Int(25, 2).Int(200, 2).Int(3, 2).Int(2, 2).Int(500, 2).Int(100, 100);
    if (position == 3 || position == 4 || position == 5) draws.Int(100, 100);
    draws.Int(10, swingLine).Int(20, form);
  }
  // No right-at-him line, no hops, no bad hop and no charge.
  static void NoFieldingLine(ScriptedDraws& draws) { draws.Int(2, 2).Int(3, 2).Int(30, 2).Int(300, 2).Int(4, 2); }
};

TEST_F(GrounderOpeningTest, EveryBuntAndEveryBallToTheCatcherIsSoftWhateverItsPlacement) {
  for (const BallDepth depth : {BallDepth::Medium, BallDepth::Long, BallDepth::LongPlus}) {
    Grounder(ResultCode::GroundBall, depth, 2, 2);
    {
      ScriptedDraws draws;
      // The draw of 4 is the one for short balls; other depths draw from 3 at this point. So the
      // depth has already been softened by the time the first wording is chosen.
      draws.Phrase(1).Int(4, 2).Int(5, 2).Int(10, 8);
      PlainRoad(draws, 2, 8, 2);
      NoFieldingLine(draws);
      DescribeGrounderStart();
    }
    EXPECT_EQ(Play().HitDepth, BallDepth::Short);
    EXPECT_EQ(Play().WeakGrounderFlag, 1);
    EXPECT_EQ(Line(2), "dribbler..");
    EXPECT_EQ(Line(3), "in front of the plate");

    Grounder(ResultCode::GoodBunt, depth, 5, 50);
    Play().Calls.BuntOn = true;
    {
      ScriptedDraws draws;
      // A bunt leaves the common road early: nothing is scripted for a deflection, a form or a
      // fielding line.
      draws.Phrase(1).Phrase(1).Int(4, 2).Int(5, 2).Int(10, 5).Int(10, 1).Int(2, 1);
      DescribeGrounderStart();
    }
    EXPECT_EQ(Play().HitDepth, BallDepth::Short);
    EXPECT_TRUE(Play().GroundBall.BuntLaidDownFlag);
    EXPECT_EQ(PlayMarks().BuntToLeftSide, 1);
    EXPECT_FALSE(Play().GroundBall.PitcherDeflectionFlag);
    EXPECT_EQ(Line(2), "he lays it down");
    EXPECT_EQ(Last(), "third base line");
  }
}

TEST_F(GrounderOpeningTest, ABuntToThePitcherEndsAfterItsCourse) {
  Grounder(ResultCode::BadBunt, BallDepth::Long, 1, 1);
  Play().Calls.BuntOn = true;
  {
    ScriptedDraws draws;
    // The script stops after the draw of 5, while the bunt to third above goes on to draw for the
    // side it rolls to. The mound already tells the whole course.
    draws.Phrase(1).Phrase(1).Int(4, 2).Int(5, 2);
    DescribeGrounderStart();
  }
  EXPECT_EQ(LineCount(), 2);
  EXPECT_EQ(Last(), "bunted back to the mound");
  EXPECT_EQ(Play().HitDepth, BallDepth::Short);
}

TEST_F(GrounderOpeningTest, OnlyHardGroundersAndMediumSinglesAreDeflectedOffThePitcher) {
  struct Case {
    ResultCode result;
    BallDepth depth;
    int medium;  // the draw of 2 that sends a medium ball past the pitcher
    bool deflected;
  };
  // Hard grounders are deflected even with the 1 that lets a medium single through, so that draw
  // counts for medium balls alone. The runner hit by a hard ball shows that depth is not enough
  // without the right result.
  const Case cases[] = {
      {ResultCode::GroundBall, BallDepth::Long, 1, true},    {ResultCode::GroundBall, BallDepth::LongPlus, 1, true},
      {ResultCode::GroundBall, BallDepth::Medium, 2, false}, {ResultCode::GroundBall, BallDepth::Short, 2, false},
      {ResultCode::Single, BallDepth::Medium, 2, true},      {ResultCode::Single, BallDepth::Medium, 1, false},
      {ResultCode::HitRunner, BallDepth::Long, 2, false},
  };
  for (const Case& k : cases) {
    Grounder(k.result, k.depth, 6, 6);
    // Only the draws up to the deflection are scripted, because what follows differs from row to
    // row and is not checked here.
    ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
    draws.Phrase(1).Phrase(1).Int(k.depth == BallDepth::Short ? 4 : 3, 2).Int(5, 2);
    draws.Int(25, 1).Int(200, 2).Int(3, 2).Int(2, k.medium);
    DescribeGrounderStart();
    EXPECT_EQ(Play().GroundBall.PitcherDeflectionFlag, k.deflected) << static_cast<int>(k.depth);
  }
}

TEST_F(GrounderOpeningTest, TheDeflectedBallGoesBackToTheMoundOffThePitchersGlove) {
  Grounder(ResultCode::GroundBall, BallDepth::Long, 6, 6);
  {
    ScriptedDraws draws;
    draws.Phrase(1).Phrase(1).Int(3, 2).Int(5, 2);
    // The draws are written out instead of using PlainRoad, because the deflection takes a phrase
    // of its own between the draw of 2 and the draw of 500.
    draws.Int(25, 1).Int(200, 2).Int(3, 2).Int(2, 2).Phrase(1);
    draws.Int(500, 2).Int(100, 100).Int(10, 8).Int(20, 2).Int(10, 1);
    NoFieldingLine(draws);
    DescribeGrounderStart();
  }
  EXPECT_TRUE(Play().GroundBall.PitcherDeflectionFlag);
  EXPECT_EQ(Line(2), "hard grounder..");
  EXPECT_EQ(Line(3), "back to the mound");
  EXPECT_EQ(Last(), "off the glove of Arms");
}

TEST_F(GrounderOpeningTest, OnlyADeadPullBatterGroundsIntoTheShift) {
  struct Case {
    int battingType, hand, position;
    const char* line;
  };
  // Hand 1 pulls to second and hand 2 to short. The third row has the right side but another
  // batting type, and the fourth a pull batter going the other way, so both fall back to the plain
  // line.
  const Case cases[] = {
      {2, 1, 4, "Slugger grounds into the shift at second"},
      {2, 2, 6, "Slugger grounds into the shift at short"},
      {1, 1, 4, "grounded to second"},
      {2, 2, 4, "grounded to second"},
  };
  for (const Case& k : cases) {
    Grounder(ResultCode::GroundBall, BallDepth::Medium, k.position, k.position);
    Player(1, kBatter).BatterType = static_cast<std::uint8_t>(k.battingType);
    game::Game().Outcome.BatterHand = k.hand;
    {
      ScriptedDraws draws;
      draws.Phrase(1).Phrase(1).Int(3, 2).Int(5, 2);
      PlainRoad(draws, k.position, 8, 5);
      // All rows get the same draws, including the 1 on the last draw of 2 that lets the shift in,
      // so only the batter and the position make the difference.
      draws.Int(4, 2).Int(10, 8).Int(2, 2).Int(2, 2).Int(5, 2).Int(5, 2).Int(2, 1).Int(20, 2);
      NoFieldingLine(draws);
      DescribeGrounderStart();
    }
    EXPECT_EQ(Line(2), k.line);
  }
}

TEST_F(GrounderOpeningTest, TheOpeningMostlyTakesThePlaceOfTheSwingLine) {
  Grounder(ResultCode::GroundBall, BallDepth::Medium, 4, 4);
  {
    ScriptedDraws draws;
    draws.Phrase(1).Phrase(1).Int(3, 2).Int(5, 2);
    PlainRoad(draws, 4, 7, 5);
    draws.Int(4, 2).Int(10, 7).Phrase(1).Int(2, 2).Int(2, 2).Int(5, 2).Int(5, 2).Int(2, 2).Int(20, 2);
    NoFieldingLine(draws);
    DescribeGrounderStart();
  }
  // The swing was the sole line and has been written over, so the batter must be named again and
  // the count stays at 1.
  EXPECT_EQ(LineCount(), 1);
  EXPECT_EQ(Line(1), "Slugger hits a ground ball to second");
  EXPECT_FALSE(Play().BatterPronounNext);
  EXPECT_EQ(Play().BallInPlayLine, 1);
  EXPECT_EQ(Play().Cues.PlayMarkerCode[1], 2);
  EXPECT_EQ(Play().Cues.PlayMarkerCode[2], 0);
}

TEST_F(GrounderOpeningTest, AGrounderRightAtAnInfielderIsOneHopToHimAtHisBase) {
  Grounder(ResultCode::GroundBall, BallDepth::Long, 5, 5);
  {
    ScriptedDraws draws;
    draws.Phrase(1).Phrase(1).Int(3, 2).Int(5, 2);
    PlainRoad(draws, 5, 8, 5);
    draws.Int(4, 2).Int(10, 8).Int(2, 2).Int(2, 2).Int(5, 2).Int(5, 2).Int(2, 2).Int(20, 2);
    // Here the 1 on the draw of 3 brings the hops, and the 1 on the draw of 10 makes it a single
    // hop. The script then ends, so no charge is drawn for.
    draws.Int(2, 2).Int(3, 1).Int(30, 2).Int(10, 1);
    DescribeGrounderStart();
  }
  EXPECT_EQ(Last(), "one hop to Corner at third");
  EXPECT_EQ(Play().GrounderPhraseDone, 1);
  EXPECT_EQ(Play().PronounNext, 1);
  EXPECT_EQ(PlayMarks().GrounderHopCount, 1);
}

TEST_F(GrounderOpeningTest, AHighHopSingleAndAChopperGetOneLineOnly) {
  struct Case {
    ResultCode result;
    game::BattedBall kind;
    int fourth, chopper;  // the draw of 4 that may make a chopper, and its wording
    const char* line;
    int highHopSingle;
  };
  // The high-hop single becomes a chopper in spite of a 2 on the draw of 4, while the plain
  // grounder needs the 1. The draw of 10 then picks the wording.
  const Case cases[] = {
      {ResultCode::Single, game::BattedBall::HighHop, 2, 2, "high chopper to third", 1},
      {ResultCode::GroundBall, game::BattedBall::Grounder, 1, 7, "swinging bunt to third", 0},
  };
  for (const Case& k : cases) {
    Grounder(k.result, BallDepth::Short, 5, 5);
    Play().BattedBallType = k.kind;
    {
      ScriptedDraws draws;
      draws.Phrase(1).Phrase(1).Int(4, k.fourth).Int(10, k.chopper).Int(5, 2);
      draws.Int(25, 2).Int(200, 2).Int(3, 2).Int(2, 2);
      // Nothing is scripted after the deflection draws: the chopper's line stands for the form and
      // the fielding line too.
      DescribeGrounderStart();
    }
    EXPECT_EQ(LineCount(), 2);
    EXPECT_EQ(Last(), k.line);
    EXPECT_EQ(PlayMarks().HighHopSingleFlag, k.highHopSingle);
    EXPECT_EQ(Play().HitPhraseFlag, 0);
  }
}

TEST_F(GrounderOpeningTest, AGrounderRightAtAnInfielderNamesHimUnlessItIsHitHardest) {
  struct Case {
    BallDepth depth;
    const char* line;
  };
  for (const Case& k : {Case{BallDepth::Long, "hard grounder to Corner at third"},
                        Case{BallDepth::LongPlus, "hard grounder to third"}}) {
    Grounder(ResultCode::GroundBall, k.depth, 5, 5);
    {
      ScriptedDraws draws;
      draws.Phrase(1).Phrase(1).Int(3, 2).Int(5, 2);
      PlainRoad(draws, 5, 8, 5);
      draws.Int(4, 2).Int(10, 8).Int(2, 2).Int(2, 2).Int(5, 2).Int(5, 2).Int(2, 2).Int(20, 2);
      draws.Int(2, 1);
      // The hardest ball skips this draw and names just the base, yet it counts as a finished
      // fielding phrase like the other.
      if (k.depth == BallDepth::Long) draws.Int(10, 5);
      DescribeGrounderStart();
    }
    EXPECT_EQ(Last(), k.line);
    EXPECT_EQ(Play().GrounderPhraseDone, 1);
    EXPECT_EQ(Play().PronounNext, 1);
  }
}

// The last-out line counts from the ninth whatever the game's length.
TEST_F(GrounderOpeningTest, TwoOutInTheNinthWithTheHomeSideBehindThisShouldEndIt) {
  struct Case {
    int inning, scheduled;
    bool told;
  };
  // The eighth inning of a seven-inning game is already past its schedule and still gets no call,
  // which a test against the scheduled length would get wrong.
  for (const Case& k : {Case{9, 7, true}, Case{8, 7, false}, Case{12, 9, true}}) {
    Grounder(ResultCode::GroundBall, BallDepth::Medium, 4, 4);
    Counts().Inning = k.inning;
    Counts().ScheduledInnings = k.scheduled;
    Counts().Outs = 2;
    Counts().BattingSide = 2;
    Counts().TeamRuns[1] = 3;
    Counts().TeamRuns[2] = 2;
    {
      ScriptedDraws draws;
      draws.Phrase(1).Phrase(1).Int(3, 2).Int(5, 2);
      PlainRoad(draws, 4, 8, 5);
      draws.Int(4, 2).Int(10, 8).Int(2, 2).Int(2, 2).Int(5, 2).Int(5, 2).Int(2, 2).Int(20, 2);
      NoFieldingLine(draws);
      // The call's phrase is drawn after the whole fielding stretch, so it ends up as the last
      // line.
      if (k.told) draws.Phrase(1);
      DescribeGrounderStart();
    }
    EXPECT_EQ(Last(), k.told ? "this should end it" : "grounded to second") << k.inning;
  }
}

}  // namespace
}  // namespace zephra::narration
