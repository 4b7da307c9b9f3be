#include <gtest/gtest.h>

#include "ball_phrases_test.h"
#include "game/helpers/play_people.h"
#include "game/parts/lines/animation_marks.h"
#include "narration/phrase_builders.h"
#include "store/basics/random.h"

namespace zephra::narration {
namespace {

using game::BallDepth;
using game::ResultCode;
using test::ScriptedDraws;

// A liner put in play after the batter's swing line.
class LineDriveOpeningTest : public test::BallPhrasesTest {
 protected:
  static void Liner(ResultCode result, BallDepth depth, int position, int location) {
    StartPlay({"Slugger swings.."});
    Play().BatterPronounNext = true;
    Play().BallInPlayLine = 2;
    Play().Result = result;
    Play().HitDepthDetail = depth;
    Play().FielderPosition = position;
    Play().HitLocation = location;
    auto& names = game::Game().Records.LocationNames;
    names[6] = "to short";
    names[8] = "to center";
    names[56] = "between 3rd and short";
  }
};

// The leap chosen for a home-run liner meets the cancel of the fielder's
// position, and a pitcher's a draw of 5 after it.
TEST_F(LineDriveOpeningTest, ThePositionCancelSparesTheRightFielderAndMostlyTakesThePitchers) {
  struct Case {
    int position, cancel, pitcher;  // pitcher: the draw of 5, 0 when none is made
    bool leaps;
  };
  const Case cases[] = {{9, 1, 0, true},   {5, 50, 0, false}, {5, 51, 0, true},
                        {1, 10, 0, false}, {1, 11, 4, false}, {1, 11, 5, true}};
  for (const Case& k : cases) {
    Liner(ResultCode::HomeRun, BallDepth::Long, k.position, k.position);
    ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
    draws.Int(5, 2).Int(10, 1).Int(3, 2).Int(10, 5).Int(100, k.cancel);
    if (k.pitcher != 0) draws.Int(5, k.pitcher);
    DescribeLineDriveStart();
    EXPECT_EQ(Play().CatchPhraseFlag, k.leaps ? 1 : 0) << k.position << " " << k.cancel;
    EXPECT_EQ(Play().HitPhraseFlag, 0);
  }
}

TEST_F(LineDriveOpeningTest, ALineOutToAnInfielderStaysOnOneLineToAnOutfielderItTrails) {
  Liner(ResultCode::LineOut, BallDepth::Medium, 6, 6);
  {
    ScriptedDraws draws;
    draws.Int(5, 2).Int(10, 2).Int(5, 2).Int(10, 1).Int(100, 100).Int(10, 1).Int(10, 8).Int(20, 2);
    DescribeLineDriveStart();
  }
  EXPECT_EQ(LineCount(), 2);
  EXPECT_EQ(Last(), "lined to short");
  EXPECT_EQ(PlayMarks().FielderRangeValue, game::FieldingValue(6));

  Liner(ResultCode::LineOut, BallDepth::Medium, 8, 8);
  {
    ScriptedDraws draws;
    draws.Int(5, 2).Int(100, 100).Int(100, 100).Int(100, 100).Int(10, 1).Int(4, 2).Int(10, 8).Int(20, 2);
    DescribeLineDriveStart();
  }
  EXPECT_EQ(Line(2), "lined..");
  EXPECT_EQ(Line(3), "to center");
}

// Only a line out that keeps the plain "lined" is marked for the animation:
// not another word, not a deep liner's, not a single's.
TEST_F(LineDriveOpeningTest, ALineOutToldAsPlainLinedIsMarkedForTheAnimation) {
  struct Case {
    ResultCode result;
    int position;
    int opening;  // the draw of 10 for the first word
    int deep;     // an outfielder's draw of 4 for the deep liner
    std::string_view line;
    bool marked;
  };
  const Case cases[] = {{ResultCode::LineOut, 6, 1, 0, "lined to short", true},
                        {ResultCode::LineOut, 6, 3, 0, "it's drilled to short", false},
                        {ResultCode::LineOut, 8, 1, 2, "lined..", true},
                        {ResultCode::LineOut, 8, 1, 1, "", false}};
  for (const Case& k : cases) {
    Liner(k.result, BallDepth::Medium, k.position, k.position);
    game::ResetAnimationMarks();
    {
      ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
      if (k.deep == 0) {
        draws.Int(5, 2).Int(10, 2).Int(5, 2).Int(10, 1).Int(100, 100).Int(10, k.opening);
      } else {
        draws.Int(5, 2).Int(100, 100).Int(100, 100).Int(100, 100).Int(10, k.opening).Int(4, k.deep);
      }
      // A phrase's wording is drawn: the other first words and the deep liner's.
      if (k.opening > 2 || k.deep == 1) draws.Phrase(1);
      draws.Int(10, 8).Int(20, 2);
      DescribeLineDriveStart();
    }
    if (!k.line.empty()) {
      EXPECT_EQ(Line(2), k.line);
    }
    EXPECT_EQ(game::PlayAnimationMarks().LineOutVariantFlag, k.marked) << k.position << " " << k.opening;
  }
  for (std::uint64_t seed = 1; seed <= 40; ++seed) {
    Liner(ResultCode::Single, BallDepth::Medium, 6, 6);
    game::ResetAnimationMarks();
    store::SeedRandom(seed);
    DescribeLineDriveStart();
    EXPECT_FALSE(game::PlayAnimationMarks().LineOutVariantFlag) << seed;
  }
}

TEST_F(LineDriveOpeningTest, ASingleWithADiveIsNotToldAsLinedForASingle) {
  Liner(ResultCode::Single, BallDepth::Medium, 6, 56);
  {
    ScriptedDraws draws;
    draws.Int(5, 2).Int(5, 1).Int(3, 1).Int(8, 2).Int(3, 2).Int(10, 5).Int(100, 100);
    draws.Int(10, 1).Int(10, 8).Int(20, 5).Int(3, 2).Int(10, 8).Int(2, 1);
    draws.Int(10, 1).Int(3, 2);
    DescribeLineDriveStart();
  }
  EXPECT_EQ(Play().HitPhraseFlag, 1);
  EXPECT_EQ(Line(2), "lined between 3rd and short");
  EXPECT_EQ(Last(), "Range dives");
  EXPECT_EQ(Play().FallsInPhraseFlag, 0);

  Liner(ResultCode::Single, BallDepth::Medium, 6, 56);
  {
    ScriptedDraws draws;
    draws.Int(5, 2).Int(5, 2).Int(100, 100);
    draws.Int(10, 1).Int(10, 8).Int(20, 5).Int(3, 2).Int(10, 8).Int(2, 1).Int(10, 2).Int(10, 1);
    DescribeLineDriveStart();
  }
  EXPECT_EQ(Last(), "he rips a single between 3rd and short");
  EXPECT_EQ(Play().FallsInPhraseFlag, 1);
}

TEST_F(LineDriveOpeningTest, AHomeRunLinerIsWellHitAndTheOutfielderGoesBackNineteenTimesInTwenty) {
  struct Case {
    int half, tenth;  // the draw of 2, and the draw of 10 that sends him back on a home run
    bool back;
  };
  for (const Case& k : {Case{1, 10, true}, Case{2, 9, true}, Case{2, 10, false}}) {
    Liner(ResultCode::HomeRun, BallDepth::Long, 8, 8);
    {
      ScriptedDraws draws;
      draws.Int(5, 2).Int(10, 2).Int(3, 2).Int(10, 1).Int(100, 100).Int(10, 1).Int(4, 2).Int(10, 8).Int(20, 2);
      draws.Int(10, 1).Int(2, k.half).Int(10, k.tenth);
      if (k.back) draws.Int(10, 5).Int(3, 2).Int(10, 5).Int(3, 2).Int(3, 2);
      DescribeLineDriveStart();
    }
    EXPECT_EQ(Line(2), "lined..");
    EXPECT_EQ(Line(3), "to center");
    EXPECT_EQ(Line(4), "well hit");
    EXPECT_EQ(LineCount(), k.back ? 5 : 4);
    if (k.back) {
      EXPECT_EQ(Last(), "Middle going back quickly");
    }
    // The visitors' drive groans the home crowd on the line after the swing.
    EXPECT_EQ(Play().PlayCrowdSounds[2], 70);
  }
}

}  // namespace
}  // namespace zephra::narration
