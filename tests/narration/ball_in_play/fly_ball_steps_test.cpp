/*
 * Checks the single steps of a fly ball's narration one at a time, with the random draws scripted
 * instead of seeded. A test starts a play with StartFly, sets the wind, fielding value or marks
 * the step reads, lists the draws in the order the step takes them, calls the step and looks at
 * the lines and flags it leaves. In a script, Int(n, v) stands for a draw of n that comes out as
 * v. Steps pass work on through shared marks: TellHookOrSlice sets ChaseDue, which
 * TellChaseOrUnderIt and TellGoingBack act on, and TellRailing stays silent once FlyDescribedFlag
 * is set. Changing the order or number of draws in a step means changing its scripts here.
 */
#include <gtest/gtest.h>

#include "fly_ball_test.h"
#include "narration/ball_in_play/batted_ball_opening.h"
#include "narration/ball_in_play/fly_ball_steps.h"
#include "store/state/cursors.h"

namespace zephra::narration {
namespace {

using game::BallDepth;
using game::ResultCode;
using game::WindDirection;
using test::ScriptedDraws;

class FlyBallStepsTest : public test::FlyBallTest {};

TEST_F(FlyBallStepsTest, TheOpeningTakesThePlaceOfTheSwingLineSevenTimesInTen) {
  struct Case {
    int back;
    int line;
    const char* text;
    int ballInPlayLine;
  };
  // Back on the swing line the batter is named again; below it he is "he".
  const Case cases[] = {{7, 2, "Slugger hits a fly ball to center", 2}, {8, 3, "he hits a fly ball to center", 3}};
  for (const Case& k : cases) {
    StartFly({BallDepth::Medium, 8, 8, ResultCode::FlyOut});
    ScriptedDraws draws;
    draws.Int(3, 2).Int(20, 1).Int(10, k.back).Int(25, 12).Int(4, 1).Int(10, 1).Phrase(1);
    TellFlyOpening("fly ball");
    EXPECT_EQ(LineCount(), k.line) << k.back;
    EXPECT_EQ(Last(), k.text);
    EXPECT_EQ(Play().BallInPlayLine, k.ballInPlayLine);
    EXPECT_TRUE(Play().BatterPronounNext);
  }
}

TEST_F(FlyBallStepsTest, AnOpeningWithNoLineBeforeItStaysOnItsOwnLine) {
  StartPlay();
  ScriptedDraws draws;
  // A draw of 1 would win the swing line's place under a chance of 7 in 10, but this play was
  // started without lines, so there is nothing to replace and the result is false.
  draws.Int(10, 1);
  EXPECT_FALSE(OpenBattedBallLine(7));
  EXPECT_EQ(LineCount(), 1);
}

TEST_F(FlyBallStepsTest, AFlyAtTheFielderIsToldToHimByName) {
  StartFly({BallDepth::Short, 7, 7, ResultCode::FlyOut});
  ScriptedDraws draws;
  // The 8 keeps the opening on its own line. The 5 on the draw of 25 leads to the fielder's name,
  // where the 12 in the first test went on to the name of the place.
  draws.Int(3, 2).Int(20, 1).Int(10, 8).Int(25, 5).Phrase(1);
  TellFlyOpening("shallow fly ball");
  EXPECT_EQ(Last(), "shallow fly ball to Leftie");
  // He has just been named, so the next line about him may use a pronoun.
  EXPECT_EQ(Play().PronounNext, 1);
}

TEST_F(FlyBallStepsTest, ABlastNamesTheBatterOnTheSwingLineAndLeavesTheBallInPlayLine) {
  StartFly({BallDepth::LongPlus, 7, 7, ResultCode::HomeRun});
  ScriptedDraws draws;
  draws.Int(10, 1).Int(10, 2).Int(3, 2).Int(10, 9).Int(4, 2).Int(13, 1);
  TellFlyOpening("here's a deep fly ball");
  EXPECT_EQ(Line(2), "Slugger really clobbered this one!");
  EXPECT_EQ(Line(3), "here's a deep fly ball to left");
  EXPECT_EQ(Play().BallInPlayLine, 3);
}

TEST_F(FlyBallStepsTest, AWindCarriedPopUpNamesItsAreaOrIsPoppedUpAlone) {
  struct Case {
    int location;
    const char* popped;
  };
  const Case cases[] = {{7, "popped up behind third"}, {89, "popped up between 1st and 2nd"}, {4, "popped up"}};
  for (const Case& k : cases) {
    StartFly({BallDepth::Short, k.location, 4, ResultCode::FlyOut});
    // The wind has to beat 20 plus a draw of 20. With the draw at its highest that is 40, and 45
    // still passes.
    Wind(WindDirection::OutToCenter, 45);
    ScriptedDraws draws;
    draws.Int(3, 1).Int(20, 20);
    // The wording draws for the area sit between the gust and the two closing phrases. Left field
    // takes three, the gap in right center one, and location 4 none, because it has no area to
    // name.
    if (k.location == 7) draws.Phrase(1).Int(3, 1).Phrase(1);
    if (k.location == 89) draws.Phrase(1);
    draws.Phrase(1).Phrase(1);
    TellWindCarriedPopUp();
    EXPECT_EQ(Line(3), k.popped);
    EXPECT_EQ(Last(), "the wind is carrying it");
  }
  // At 40 miles an hour the gust of 20 + 20 is not beaten.
  StartFly({BallDepth::Short, 7, 7, ResultCode::FlyOut});
  Wind(WindDirection::OutToCenter, 40);
  ScriptedDraws draws;
  draws.Int(3, 1).Int(20, 20);
  TellWindCarriedPopUp();
  EXPECT_EQ(LineCount(), 2);
}

TEST_F(FlyBallStepsTest, AFlyDownALineHooksOrSlicesByTheBattersHand) {
  struct Case {
    int location;
    ResultCode result;
    int hand, due, dropped;
    const char* line;
  };
  // Dropped again only on a fair ball: 1 in 2 on a foul, 1 in 4 otherwise.
  const Case cases[] = {{90, ResultCode::Foul, 2, 1, 1, "slicing"},  {70, ResultCode::Foul, 2, 1, 1, "hooking"},
                        {70, ResultCode::FlyOut, 1, 1, 2, "slicing"}, {90, ResultCode::FlyOut, 1, 1, 2, "hooking"},
                        {90, ResultCode::FlyOut, 2, 1, 1, nullptr},   {90, ResultCode::Foul, 2, 2, 0, nullptr}};
  for (const Case& k : cases) {
    StartFly({BallDepth::Medium, k.location, k.location == 90 ? 9 : 7, k.result});
    game::Game().Outcome.BatterHand = k.hand;
    ScriptedDraws draws;
    draws.Int(2, k.due);
    if (k.due == 1) draws.Int(2, k.dropped);
    if (k.line != nullptr) {
      draws.Phrase(1);
      // The string_view compares the characters; == on the two pointers would compare addresses. A
      // slice takes one more phrase draw than a hook.
      if (std::string_view(k.line) == "slicing") draws.Phrase(1);
      draws.Int(2, 1);
    }
    TellHookOrSlice();
    if (k.line == nullptr) {
      EXPECT_EQ(LineCount(), 2) << k.location << " " << k.hand;
      // A curl that is not told must not leave a chase behind for the later steps.
      EXPECT_EQ(PlayMarks().ChaseDue, 0);
      continue;
    }
    EXPECT_EQ(Line(3), k.line) << k.location << " " << k.hand;
    EXPECT_EQ(Last(), "..");
    EXPECT_EQ(PlayMarks().ChaseDue, 1);
  }
  // Location 9 is right field itself and not the line at 90, so even a foul there ends the step
  // before its first draw.
  StartFly({BallDepth::Medium, 9, 9, ResultCode::Foul});
  ScriptedDraws none;
  TellHookOrSlice();
  EXPECT_EQ(LineCount(), 2);
}

TEST_F(FlyBallStepsTest, TheLastOutCallNeedsTheHomeSideBehindWithTwoOutFromTheNinthOn) {
  struct Case {
    // `homeRuns` is the home side's score, set against 4 for the visitors, and has nothing to do
    // with the hit.
    int inning, outs, battingSide, homeRuns;
    BallDepth depth;
    int location;
    bool called;
  };
  // The first two rows make the call. Each later row changes one thing from the first: the inning,
  // the outs, the side at bat, a score tied at 4, the depth, or a ball hit to a gap.
  const Case cases[] = {{9, 2, 2, 3, BallDepth::Medium, 8, true},    {12, 2, 2, 3, BallDepth::Long, 8, true},
                        {8, 2, 2, 3, BallDepth::Medium, 8, false},   {9, 1, 2, 3, BallDepth::Medium, 8, false},
                        {9, 2, 1, 3, BallDepth::Medium, 8, false},   {9, 2, 2, 4, BallDepth::Medium, 8, false},
                        {9, 2, 2, 3, BallDepth::LongPlus, 8, false}, {9, 2, 2, 3, BallDepth::Medium, 89, false}};
  for (const Case& k : cases) {
    StartFly({k.depth, k.location, 8, ResultCode::FlyOut});
    game::GameCounts& c = Counts();
    c.Inning = k.inning;
    c.Outs = k.outs;
    c.BattingSide = k.battingSide;
    c.TeamRuns[1] = 4;
    c.TeamRuns[2] = k.homeRuns;
    ScriptedDraws draws;
    if (k.called) draws.Phrase(1);
    TellLastOutCall();
    EXPECT_EQ(Last(), k.called ? "this should end it" : "Slugger swings..") << k.inning << " " << k.location;
  }
}

TEST_F(FlyBallStepsTest, TheWindTableGivesItsPercentageAndNoneForTheInfieldOrASideWind) {
  struct Case {
    WindDirection wind;
    int location, percent;
  };
  // The percentage falls with the distance between the wind's field and the ball's: a wind in from
  // left gives 100 at 7 and on the line at 70, but 20 at 9. Locations 5 and 64 are in the infield
  // and give 0 under winds that count elsewhere.
  const Case cases[] = {{WindDirection::InFromLeft, 7, 100},       {WindDirection::InFromLeft, 70, 100},
                        {WindDirection::InFromLeft, 9, 20},        {WindDirection::InFromCenter, 89, 80},
                        {WindDirection::InFromLeftCenter, 8, 40},  {WindDirection::InFromRight, 90, 100},
                        {WindDirection::OutToRightCenter, 78, 40}, {WindDirection::OutToLeft, 7, 100},
                        {WindDirection::InFromLeft, 5, 0},         {WindDirection::InFromCenter, 64, 0},
                        {WindDirection::LeftToRight, 8, 0},        {WindDirection::Dome, 7, 0},
                        {WindDirection::None, 9, 0}};
  for (const Case& k : cases) {
    EXPECT_EQ(WindPercentage(k.wind, k.location), k.percent) << game::Text(k.wind) << " " << k.location;
  }
}

TEST_F(FlyBallStepsTest, AnInBlowingWindHoldsUpALongFlyBelowItsPercentage) {
  struct Case {
    WindDirection wind;
    int location;
    BallDepth depth;
    ResultCode result;
    int hundred, extra;
    bool holds;
  };
  // The draw of 100 must be below the percentage: at 20 percent 19 holds and 20 does not. A long
  // fly also needs a 2 on a draw of 2. On a very long one a home run needs the full 10 on a draw
  // of 10, while a double is held with an 8. An `extra` of 0 is a draw not reached.
  const Case cases[] = {{WindDirection::InFromLeft, 7, BallDepth::LongPlus, ResultCode::FlyOut, 99, 0, true},
                        {WindDirection::InFromLeft, 7, BallDepth::LongPlus, ResultCode::FlyOut, 100, 0, false},
                        {WindDirection::InFromLeft, 9, BallDepth::LongPlus, ResultCode::FlyOut, 20, 0, false},
                        {WindDirection::InFromLeft, 9, BallDepth::LongPlus, ResultCode::FlyOut, 19, 0, true},
                        {WindDirection::InFromCenter, 89, BallDepth::LongPlus, ResultCode::FlyOut, 79, 0, true},
                        {WindDirection::InFromCenter, 89, BallDepth::Medium, ResultCode::FlyOut, 1, 0, false},
                        {WindDirection::InFromCenter, 89, BallDepth::Long, ResultCode::FlyOut, 1, 1, false},
                        {WindDirection::InFromCenter, 89, BallDepth::Long, ResultCode::FlyOut, 1, 2, true},
                        {WindDirection::InFromCenter, 89, BallDepth::LongPlus, ResultCode::HomeRun, 1, 9, false},
                        {WindDirection::InFromCenter, 89, BallDepth::LongPlus, ResultCode::HomeRun, 1, 10, true},
                        {WindDirection::InFromCenter, 89, BallDepth::LongPlus, ResultCode::Double, 1, 8, true},
                        {WindDirection::InFromCenter, 6, BallDepth::LongPlus, ResultCode::FlyOut, 1, 0, false}};
  for (const Case& k : cases) {
    StartFly({k.depth, k.location, 8, k.result});
    Wind(k.wind, 46);
    // The flag starts at 1 so that a 0 afterwards proves the step clears it, rather than just not
    // setting it.
    PlayMarks().WindHoldsBallFlag = 1;
    ScriptedDraws draws;
    draws.Int(40, 40).Int(100, k.hundred);
    // No row is both a long fly and something other than a fly out, so at most one of these two
    // extra draws is scripted.
    if (k.depth == BallDepth::Long) draws.Int(2, k.extra);
    if (k.result != ResultCode::FlyOut) draws.Int(10, k.extra);
    if (k.holds) draws.Phrase(1);
    TellWindHoldingUp();
    EXPECT_EQ(PlayMarks().WindHoldsBallFlag, k.holds ? 1 : 0) << game::Text(k.wind) << " " << k.location;
    EXPECT_EQ(Last(), k.holds ? "the wind is holding it up" : "Slugger swings..");
  }
  // The wind must beat 5 + a draw of 40.
  StartFly({BallDepth::LongPlus, 7, 7, ResultCode::FlyOut});
  Wind(WindDirection::InFromLeft, 45);
  // 45 only equals 5 + 40, so the step ends here and the draw of 100 is not scripted.
  ScriptedDraws draws;
  draws.Int(40, 40);
  TellWindHoldingUp();
  EXPECT_EQ(PlayMarks().WindHoldsBallFlag, 0);
}

TEST_F(FlyBallStepsTest, AnOutBlowingWindCarriesOnlyLongAndLongestFlies) {
  struct Case {
    BallDepth depth;
    bool carried;
  };
  // Very long flies are left out although the longest are carried, so the depths that count do not
  // form one unbroken range.
  const Case cases[] = {{BallDepth::Long, true}, {BallDepth::LongPlusPlus, true}, {BallDepth::LongPlus, false},
                        {BallDepth::Medium, false}};
  for (const Case& k : cases) {
    StartFly({k.depth, 7, 7, ResultCode::FlyOut});
    Wind(WindDirection::OutToLeft, 31);
    ScriptedDraws draws;
    // Both draws are scripted for the depths that are not carried as well: the depth is judged
    // after the wind's strength and percentage. At 100 percent a 99 passes.
    draws.Int(20, 20).Int(100, 99);
    if (k.carried) draws.Phrase(1);
    TellWindCarrying();
    EXPECT_EQ(Last(), k.carried ? "the wind is carrying it" : "Slugger swings..");
  }
}

TEST_F(FlyBallStepsTest, TheRightFielderLosesHisDiveOrLeapAbout35TimesInAHundred) {
  struct Case {
    int position, location, hundred;
    bool dives;
  };
  // The draw of 100 belongs to position 9 alone: up to 35 he loses the dive, from 36 he keeps it.
  // The 0 in the left fielder's row is not scripted.
  const Case cases[] = {{9, 89, 35, false}, {9, 89, 36, true}, {7, 78, 0, true}};
  for (const Case& k : cases) {
    StartFly({BallDepth::Medium, k.location, k.position, ResultCode::FlyOut});
    FielderValue(k.position, 8);
    // Starting from a two-man chase shows that a dive calls it off, while a dive that is lost
    // leaves it standing.
    Play().TwoFieldersChaseFlag = 1;
    ScriptedDraws draws;
    draws.Int(10, 1).Int(10, 8);
    if (k.position == 9) draws.Int(100, k.hundred);
    DecideDiveOrLeap();
    EXPECT_EQ(Play().HitPhraseFlag, k.dives ? 1 : 0) << k.position << " " << k.hundred;
    EXPECT_EQ(Play().TwoFieldersChaseFlag, k.dives ? 0 : 1);
    EXPECT_EQ(store::Cursor().PlayerSlot, k.position);
  }
}

TEST_F(FlyBallStepsTest, AWeakerFielderDivesAtAHitAndABetterOneAtAnOut) {
  struct Case {
    BallDepth depth;
    int location;
    ResultCode result;
    int value, draw;
    bool dives;
  };
  // The value is set against a draw of 10. On a short single a 4 dives against a 5 and a 6 does
  // not; on a fly out the 6 does. The medium single to the gap goes the way of the out, with a 6
  // diving against a 5, but a double there does not.
  const Case cases[] = {{BallDepth::Short, 7, ResultCode::Single, 4, 5, true},
                        {BallDepth::Short, 7, ResultCode::Single, 6, 5, false},
                        {BallDepth::Short, 7, ResultCode::FlyOut, 6, 5, true},
                        {BallDepth::Medium, 78, ResultCode::Single, 6, 5, true},
                        {BallDepth::Medium, 78, ResultCode::Double, 6, 5, false},
                        {BallDepth::Long, 78, ResultCode::Triple, 4, 5, true}};
  for (const Case& k : cases) {
    StartFly({k.depth, k.location, 7, k.result});
    FielderValue(7, k.value);
    ScriptedDraws draws;
    draws.Int(10, 1).Int(10, k.draw);
    DecideDiveOrLeap();
    EXPECT_EQ(Play().HitPhraseFlag, k.dives ? 1 : 0) << static_cast<int>(k.depth) << " " << k.value;
    // None of these depths draws a leap, which belongs to very long flies.
    EXPECT_EQ(Play().CatchPhraseFlag, 0);
  }
  // A medium fly right at the fielder is never dived for.
  StartFly({BallDepth::Medium, 7, 7, ResultCode::FlyOut});
  ScriptedDraws none;
  DecideDiveOrLeap();
  EXPECT_EQ(Play().HitPhraseFlag, 0);
}

TEST_F(FlyBallStepsTest, AVeryLongFlyMayDrawALeapButTheLongestNeither) {
  StartFly({BallDepth::LongPlus, 8, 8, ResultCode::FlyOut});
  FielderValue(8, 7);
  // A dive flag set beforehand has to be gone once the leap is chosen, since the two exclude each
  // other.
  Play().HitPhraseFlag = 1;
  {
    ScriptedDraws draws;
    draws.Int(3, 1).Int(10, 7).Int(10, 3);
    DecideDiveOrLeap();
  }
  EXPECT_EQ(Play().CatchPhraseFlag, 1);
  EXPECT_EQ(Play().HitPhraseFlag, 0);
  // A hustle double never draws the leap.
  StartFly({BallDepth::LongPlus, 8, 8, ResultCode::Double});
  Play().Double = game::DoubleKind::Hustle;
  {
    ScriptedDraws draws;
    // A double opens with a draw of 5 where the fly out opened with a draw of 3.
    draws.Int(5, 1).Int(10, 10);
    DecideDiveOrLeap();
  }
  EXPECT_EQ(Play().CatchPhraseFlag, 0);
  StartFly({BallDepth::LongPlusPlus, 8, 8, ResultCode::FlyOut});
  // Both flags start at 1 and no draw is scripted, so the sum of 0 shows that the longest drive
  // clears them without leaving anything to chance.
  Play().HitPhraseFlag = Play().CatchPhraseFlag = 1;
  ScriptedDraws none;
  DecideDiveOrLeap();
  EXPECT_EQ(Play().HitPhraseFlag + Play().CatchPhraseFlag, 0);
}

TEST_F(FlyBallStepsTest, AShortFlyBringsTheFielderInAndASureOneAlone) {
  StartFly({BallDepth::Short, 78, 7, ResultCode::Single});
  FielderValue(7, 7);
  {
    ScriptedDraws draws;
    draws.Int(3, 1).Int(2, 1).Int(2, 2).Int(5, 1);
    DecideComingIn();
  }
  EXPECT_EQ(Play().NoDoublesPhraseFlag, 1);
  EXPECT_EQ(Play().TwoFieldersChaseFlag, 1);
  {
    ScriptedDraws draws;
    // The second call works on the same play with no StartFly between, so the chase by two
    // fielders from the first call must be taken back and not merely left unset.
    draws.Int(3, 2).Int(2, 1).Int(5, 2);
    DecideComingIn();
  }
  EXPECT_EQ(Play().NoDoublesPhraseFlag, 1);
  EXPECT_EQ(Play().TwoFieldersChaseFlag, 0);
}

TEST_F(FlyBallStepsTest, AGapBallCallsForADriftOrAChaseButAFlyOutChasesLess) {
  struct Case {
    ResultCode result;
    int draw;
    int drift, chase;
  };
  // On a fly out a 3 gives a drift, a 6 a chase and a 7 neither. On a single the chase reaches up
  // to 8, and 9 gives nothing.
  const Case cases[] = {{ResultCode::FlyOut, 3, 1, 0}, {ResultCode::FlyOut, 6, 0, 1}, {ResultCode::FlyOut, 7, 0, 0},
                        {ResultCode::Single, 8, 0, 1}, {ResultCode::Single, 9, 0, 0}};
  for (const Case& k : cases) {
    StartFly({BallDepth::Medium, 89, 8, k.result});
    ScriptedDraws draws;
    draws.Int(10, k.draw);
    if (k.chase == 1) {
      draws.Int(2, 2);
      // Only a ball that is not a fly out takes this further draw, where a 1 sends a second
      // fielder after it.
      if (k.result != ResultCode::FlyOut) draws.Int(2, 1);
    }
    DecideGapChase();
    EXPECT_EQ(PlayMarks().DriftDue, k.drift) << k.draw;
    EXPECT_EQ(PlayMarks().ChaseDue, k.chase);
    EXPECT_EQ(Play().TwoFieldersChaseFlag, k.chase == 1 && k.result != ResultCode::FlyOut ? 1 : 0);
  }
}

TEST_F(FlyBallStepsTest, TheDriftSideIsFixedWhereTheBallComesOffALineOrSitsInAGap) {
  struct Case {
    int position, location, right;
    const char* line;
  };
  // A fielder facing the plate has left field on his right, so the left fielder goes right for 70
  // and left for 78. In the first six rows the scripted draw names the opposite side, which proves
  // that the location overrules it. Straight at center, 1 is right and 2 is left.
  const Case cases[] = {{7, 70, 2, "Leftie drifts to his right"}, {7, 78, 1, "Leftie drifts to his left"},
                        {8, 78, 2, "Middle drifts to his right"}, {8, 89, 1, "Middle drifts to his left"},
                        {9, 89, 2, "Rightie drifts to his right"}, {9, 90, 1, "Rightie drifts to his left"},
                        {8, 8, 1, "Middle drifts to his right"},   {8, 8, 2, "Middle drifts to his left"}};
  for (const Case& k : cases) {
    StartFly({BallDepth::Medium, k.location, k.position, ResultCode::FlyOut});
    PlayMarks().DriftDue = 1;
    ScriptedDraws draws;
    draws.Int(2, k.right).Int(10, 2);
    TellDrift(false);
    EXPECT_EQ(Last(), k.line);
    EXPECT_EQ(Play().PronounNext, 1);
  }
  // No drift after the easy-fly line, nor on a very long fly.
  StartFly({BallDepth::Medium, 8, 8, ResultCode::FlyOut});
  PlayMarks().DriftDue = 1;
  ScriptedDraws none;
  // The argument says that the easy-fly line has been told. The pending drift is dropped and not
  // kept for a later step.
  TellDrift(true);
  EXPECT_EQ(PlayMarks().DriftDue, 0);
  EXPECT_EQ(LineCount(), 2);
}

TEST_F(FlyBallStepsTest, AChaseLineTakesThePlaceOfTheUnderItLine) {
  StartFly({BallDepth::Medium, 9, 9, ResultCode::FlyOut});
  PlayMarks().ChaseDue = 1;
  {
    ScriptedDraws draws;
    draws.Int(2, 2).Phrase(1);
    TellChaseOrUnderIt();
  }
  EXPECT_EQ(Last(), "Rightie giving chase");
  EXPECT_EQ(Play().UnderItPhraseFlag, 0);
  EXPECT_EQ(Play().ChasePhraseFlag, 1);
  // ChaseDue is not set this time, so the test relies on a new play starting with the mark clear.
  StartFly({BallDepth::Medium, 9, 9, ResultCode::FlyOut});
  ScriptedDraws draws;
  draws.Int(2, 2).Int(10, 1);
  TellChaseOrUnderIt();
  EXPECT_EQ(Last(), "Rightie is under it");
  EXPECT_EQ(Play().UnderItPhraseFlag, 1);
  EXPECT_EQ(Play().PronounNext, 1);
}

TEST_F(FlyBallStepsTest, TheLongestDriveIsChasedBackOnlyOneTimeInFiveAndAlwaysPauses) {
  struct Case {
    BallDepth depth;
    int fifth;
    int lines;
  };
  // A `fifth` of 0 means the draw of 5 is not taken, as on the very long fly. The play starts with
  // two lines: the pause alone makes three, and a going-back line before it makes four.
  const Case cases[] = {{BallDepth::LongPlusPlus, 2, 3}, {BallDepth::LongPlusPlus, 1, 4}, {BallDepth::LongPlus, 0, 4}};
  for (const Case& k : cases) {
    StartFly({k.depth, 8, 8, ResultCode::FlyOut});
    PlayMarks().ChaseDue = 1;
    ScriptedDraws draws;
    if (k.fifth != 0) draws.Int(5, k.fifth);
    if (k.fifth != 2) draws.Int(10, 9).Phrase(1).Int(3, 2).Int(3, 2).Int(3, 2);
    TellGoingBack();
    EXPECT_EQ(LineCount(), k.lines) << k.fifth;
    EXPECT_EQ(Last(), "..");
    // TellRailing reads this flag, so it may be set only when a going-back line was really told.
    EXPECT_EQ(Play().FlyDescribedFlag, k.fifth == 2 ? 0 : 1);
    EXPECT_EQ(PlayMarks().ChaseDue, 0);
  }
}

TEST_F(FlyBallStepsTest, TheTrackAndTheWallAreToldOnLongFlies) {
  StartFly({BallDepth::LongPlus, 8, 8, ResultCode::FlyOut});
  ScriptedDraws draws;
  // Two lines come out of one script: the first half ends with the phrase for the track, and the
  // last two draws bring the wall.
  draws.Int(3, 1).Int(2, 2).Int(10, 4).Phrase(1).Int(3, 1).Int(10, 1);
  TellTrackAndWall();
  EXPECT_EQ(Line(3), "Middle on the track");
  EXPECT_EQ(Line(4), "at the wall");
  EXPECT_EQ(Play().TrackPhraseFlag, 1);
  EXPECT_EQ(Play().WallPhraseFlag, 1);
}

TEST_F(FlyBallStepsTest, AWallCrashNeedsAVeryLongFlyAtAnOutfielderWithNoOtherApproach) {
  struct Case {
    BallDepth depth;
    ResultCode result;
    int position;
    int fifth;  // 0: the step ends before its crash draws
    bool crashes;
  };
  // A negative `fifth` is scripted as its positive value and marks a row whose script ends with
  // that draw. A very long home run crashes on a 1 but not on a 2, whereas a fly out still crashes
  // on a 2.
  const Case cases[] = {{BallDepth::LongPlus, ResultCode::FlyOut, 8, 2, true},
                        {BallDepth::LongPlusPlus, ResultCode::Triple, 8, 2, true},
                        {BallDepth::LongPlus, ResultCode::HomeRun, 8, 1, true},
                        {BallDepth::LongPlus, ResultCode::HomeRun, 8, -2, false},
                        {BallDepth::LongPlusPlus, ResultCode::HomeRun, 8, -1, false},
                        {BallDepth::Long, ResultCode::FlyOut, 8, -1, false},
                        {BallDepth::LongPlus, ResultCode::FlyOut, 6, -1, false}};
  for (const Case& k : cases) {
    StartFly({k.depth, 8, k.position, k.result});
    FielderValue(k.position, 9);
    Play().UnderItPhraseFlag = 0;
    ScriptedDraws draws;
    draws.Int(5, k.fifth < 0 ? -k.fifth : k.fifth);
    // The 1 on the draw of 15 makes the crash. The draws for the two other ways are taken as well
    // and scripted to miss, and the last draw of 10 follows once a crash is certain.
    if (k.crashes) draws.Int(15, 1).Int(7, 1).Int(5, 2).Int(4, 4).Int(100, 2).Int(10, 10).Int(10, 5);
    TellWallCrash();
    EXPECT_EQ(Play().WallCatchChance, k.crashes ? 1 : 0) << static_cast<int>(k.depth) << " " << k.position;
    if (!k.crashes) continue;
    EXPECT_EQ(Play().WallCrashPlayerSlot, k.position);
    EXPECT_EQ(Last(), "Middle hit the wall!");
    // The sound is stored under the number of the line just told, so it plays with the crash.
    EXPECT_EQ(Play().PlayEffectSounds[LineCount()], 37);
  }
}

TEST_F(FlyBallStepsTest, AFlyOutGivesASureFielderTwoMoreWaysIntoTheWall) {
  struct Case {
    ResultCode result;
    int out, outLeast, fluke, flukeLeast;
    bool crashes;
  };
  // With a value of 7, the first way needs a 1 on the draw of 5 and then a 1 on the draw of 4,
  // where a 2 misses. The second needs a 1 in 100 and then a draw of 10 no higher than the value:
  // 7 crashes, 8 does not. The triple gets the best draws and still misses, since both ways are
  // for fly outs.
  const Case cases[] = {{ResultCode::FlyOut, 1, 1, 2, 10, true},  {ResultCode::FlyOut, 1, 2, 2, 10, false},
                        {ResultCode::FlyOut, 2, 1, 1, 7, true},   {ResultCode::FlyOut, 2, 1, 1, 8, false},
                        {ResultCode::Triple, 1, 1, 1, 1, false}};
  for (const Case& k : cases) {
    StartFly({BallDepth::LongPlus, 9, 9, k.result});
    FielderValue(9, 7);
    ScriptedDraws draws;
    // The 2 on the draw of 15 shuts the ordinary way, so a crash here has to come from one of the
    // other two.
    draws.Int(5, 2).Int(15, 2).Int(7, 1).Int(5, k.out).Int(4, k.outLeast).Int(100, k.fluke).Int(10, k.flukeLeast);
    if (k.crashes) draws.Int(10, 1);
    TellWallCrash();
    EXPECT_EQ(Play().WallCatchChance, k.crashes ? 1 : 0) << k.outLeast << " " << k.flukeLeast;
  }
}

TEST_F(FlyBallStepsTest, ARailingNearTheLineMayCallForAReachIn) {
  StartFly({BallDepth::Medium, 70, 7, ResultCode::Foul});
  {
    ScriptedDraws draws;
    // The 1 on the draw of 5 brings the railing line, and the 1 on the draw of 15 adds the reach.
    draws.Int(5, 1).Phrase(1).Int(15, 1);
    TellRailing();
  }
  EXPECT_EQ(Last(), "near the railing");
  EXPECT_EQ(Play().ReachInPhraseFlag, 1);
  // Not after a going-back line.
  StartFly({BallDepth::Medium, 70, 7, ResultCode::Foul});
  Play().FlyDescribedFlag = 1;
  ScriptedDraws none;
  TellRailing();
  EXPECT_EQ(LineCount(), 2);
}

}  // namespace
}  // namespace zephra::narration
