/*
 * Checks how a batter's earlier results in the game are recorded and later recalled in a sentence.
 * Recording stores a result by side, inning and slot, together with details such as runs batted
 * in; the recall then chooses by random draws whether and how to tell it. Tests record first, move
 * the inning on, script the draws and compare the play lines. Draws have to be scripted in the
 * order in which the code asks for them, so a change in that order shows up here.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "game/state.h"
#include "narration/play_commentary.h"
#include "narration/pre_pitch/batter_topics.h"
#include "narration/vocabulary/report_names.h"
#include "pre_pitch_test.h"

namespace zephra::narration {
namespace {

using game::ResultCode;
using test::ScriptedDraws;

// Sam Slugger (visitors, slot 3) against Hank Hurler: his plate appearances
// are recorded as the game step records them, then recalled.
class BatterGameHistoryTest : public test::PrePitchTest {
 protected:
  // The recall looks up its batter and pitcher through these record fields, so they must name the
  // same side and slot that Bat writes to: side 1 at bat, side 2 in the field.
  void SetUp() override {
    PrePitchTest::SetUp();
    LoadReportNames();
    game::GameRecords& r = game::Game().Records;
    r.VideoBatterSlot = kBatter;
    r.VideoBattingSide = 1;
    r.VideoPitcherSlot = kPitcher;
    r.VideoFieldingSide = 2;
  }
  // Records his result of the given inning; no draw is made for it.
  static void Bat(int inning, ResultCode result, int rbi = 0) {
    Counts().Inning = inning;
    game::Game().Play.Result = result;
    game::Game().BoxTables.RbiInInning(inning, 1)[kBatter] = static_cast<std::uint8_t>(rbi);
    RecordBatterInningResult();
  }
  // A quiet moment: a tie, no runner, no line yet; then no recap.
  static void QuietTelling(ScriptedDraws& draws) {
    // The last draw decides on the recap: 1 means none, while the recap test below scripts a 3 in
    // its place.
    draws.Int(3, 1).Int(4, 1).Int(3, 1).Int(2, 1).Int(3, 1);
  }
};

TEST_F(BatterGameHistoryTest, AGroundOutToShortIsRecalledWithItsInning) {
  // Position 6 is the source of "to short". It is kept by side and inning, so it must be set for
  // the inning in which he bats.
  game::Game().Notes.BatterBallFielder(1, 2)[kBatter] = 6;
  Bat(2, ResultCode::GroundBall);
  Counts().Inning = 4;
  {
    ScriptedDraws draws;
    QuietTelling(draws);
    draws.Int(10, 9).Int(10, 1).Int(4, 2);
    DescribeBatterGameContext();
  }
  ASSERT_EQ(LineCount(), 1);
  EXPECT_EQ(Line(1), "Slugger grounded out to short in the 2nd");
}

// The kind of home run comes from the bases before the play, the length from HitDistance and the
// number in parentheses from his home run count. He is marked as having scored in the 3rd, which
// the sentence must leave out. With 400 or 380 feet the other tests expect no length.
TEST_F(BatterGameHistoryTest, AGrandSlamIsRecalledWithItsLengthAndCountAndNeverThatHeScored) {
  Player(1, kBatter).Batting(2, 2).HR = 12;
  game::Game().Play.BasesBeforePlay = game::BaseState::Loaded;
  game::Game().Scoring.HitDistance = 440;
  game::Game().BoxTables.RunScoredInInning(3, 1)[kBatter] = 1;
  {
    ScriptedDraws draws;
    // These two draws belong to the recording of the home run, not to the recall, and so have a
    // script of their own.
    draws.Int(3, 2).Int(3, 2);
    Bat(3, ResultCode::HomeRun, 4);
  }
  Counts().Inning = 4;
  {
    ScriptedDraws draws;
    QuietTelling(draws);
    draws.Int(4, 2);
    DescribeBatterGameContext();
  }
  ASSERT_EQ(LineCount(), 1);
  EXPECT_EQ(Line(1), "Slugger hit a 440 foot grand slam(12) off Hurler in the 3rd");
}

// After a home run the announcer recalls his earlier home run, or else his
// latest double or triple; nothing else, and nothing after another result.
TEST_F(BatterGameHistoryTest, AHomeRunRecallsHisEarlierHomeRunOrBigHit) {
  struct Case {
    std::vector<std::pair<int, game::ResultCode>> earlier;  // inning, result
    game::ResultCode now;
    const char* line;  // empty: no line
  };
  const Case cases[] = {
      {{{1, game::ResultCode::Double}, {3, game::ResultCode::HomeRun}, {5, game::ResultCode::Single}},
       game::ResultCode::HomeRun,
       "Slugger hit a solo home run(12) off Hurler in the 3rd"},
      {{{2, game::ResultCode::Double}, {4, game::ResultCode::Triple}},
       game::ResultCode::HomeRun,
       "Slugger drove in two with a triple in the 4th"},
      {{{2, game::ResultCode::Single}, {4, game::ResultCode::Walk}}, game::ResultCode::HomeRun, ""},
      {{{3, game::ResultCode::HomeRun}}, game::ResultCode::Double, ""},
  };
  for (const Case& c : cases) {
    // Starts each case with no recorded results; otherwise the home run of the first case would be
    // recalled in the second.
    SetUp();
    game::Game().Records.VideoBatterName = "Slugger";
    Player(1, kBatter).Batting(2, 2).HR = 12;
    game::Game().Play.BasesBeforePlay = game::BaseState::Empty;
    game::Game().Scoring.HitDistance = 400;
    for (const auto& [inning, result] : c.earlier) {
      ScriptedDraws draws(ScriptedDraws::Mode::Lenient);
      if (result == game::ResultCode::HomeRun) draws.Int(3, 2).Int(3, 2);
      // Whatever happens in the 4th drives in two, which gives the triple its "drove in two". The
      // walk of the third case gets them as well and still is not recalled.
      Bat(inning, result, inning == 4 ? 2 : 0);
    }
    Counts().Inning = 6;
    // Has to follow the Bat calls, which leave their own result here. Only a home run as the
    // current result sets off the recall, as the last case shows with a double.
    game::Game().Play.Result = c.now;
    game::Game().Play.PlayLineCount = 0;
    {
      // An empty script: choosing the earlier hit takes no draw.
      ScriptedDraws none;
      DescribeEarlierHomeRun();
    }
    if (std::string_view(c.line).empty()) {
      EXPECT_EQ(LineCount(), 0) << Line(1);
    } else {
      ASSERT_EQ(LineCount(), 1);
      EXPECT_EQ(Line(1), c.line);
    }
  }
}

TEST_F(BatterGameHistoryTest, ARecapOfThreeTimesUpEndsWithAnd) {
  Bat(1, ResultCode::Single, 1);
  Bat(3, ResultCode::Walk);
  Bat(5, ResultCode::Double);
  Counts().Inning = 7;
  {
    ScriptedDraws draws;
    draws.Int(3, 1).Int(4, 1).Int(3, 1).Int(2, 1);
    // The 3 at the start of this row asks for the recap. All three results are then told in order,
    // with his name only in the first line.
    draws.Int(3, 3).Int(3, 1).Int(10, 2).Int(3, 2).Int(2, 1);
    draws.Int(8, 2).Int(10, 1).Int(10, 3).Int(4, 2);
    DescribeBatterGameContext();
  }
  ASSERT_EQ(LineCount(), 3);
  EXPECT_EQ(Line(1), "Slugger knocked in a run with a single in the 1st");
  EXPECT_EQ(Line(2), "walked in the 3rd");
  EXPECT_EQ(Line(3), "and doubled in the 5th");
  // The recap is noted for his side and slot.
  EXPECT_TRUE(game::Game().Commentary.GameRecapMade(1, kBatter));
}

TEST_F(BatterGameHistoryTest, AHitDrivingInThreeOrMoreClearsTheBases) {
  struct Kind {
    ResultCode result;
    int chanceDraw;  // the draw that lets a hit that drove in runs be told: RandomInt(8) or RandomInt(3)
    const char* hit;
  };
  const Kind kinds[] = {{ResultCode::Single, 8, "single"}, {ResultCode::Double, 3, "double"},
                        {ResultCode::Triple, 3, "triple"}};
  // No reset is needed between the rounds: each one records into inning 2 again, and the later
  // result replaces the earlier. Only the lines have to be cleared.
  for (const Kind& kind : kinds) {
    // Two plate appearances of one inning add their runs batted in.
    for (int rbi : {3, 4, 5}) {
      game::Game().Play.PlayLineCount = 0;
      Bat(2, kind.result, rbi);
      Counts().Inning = 4;
      {
        ScriptedDraws draws;
        QuietTelling(draws);
        // The range of the middle draw depends on the hit, 8 for a single and 3 for a double or
        // triple; a 2 lets it be told in each case.
        draws.Int(3, 1).Int(kind.chanceDraw, 2).Int(4, 2);
        DescribeBatterGameContext();
      }
      ASSERT_EQ(LineCount(), 1) << rbi;
      EXPECT_EQ(Line(1), std::string("Slugger cleared the bases with a ") + kind.hit + " in the 2nd");
    }
  }
}

// The strikeout and the fly out share inning 2, so just the fly out is left to recall, with
// position 8 as center.
TEST_F(BatterGameHistoryTest, TheLaterTimeUpOfAnInningReplacesTheEarlierAndAnIntroducedBatterIsHe) {
  game::Game().Notes.BatterBallFielder(1, 2)[kBatter] = 8;
  Bat(2, ResultCode::Strikeout);
  Bat(2, ResultCode::FlyOut);
  Counts().Inning = 4;
  game::AddPlayLine({"Slugger steps in"});
  {
    ScriptedDraws draws;
    draws.Int(3, 1).Int(4, 1).Int(3, 3).Int(2, 1).Int(3, 1);
    draws.Int(10, 10).Int(10, 4).Int(4, 2);
    DescribeBatterGameContext();
  }
  ASSERT_EQ(LineCount(), 2);
  EXPECT_EQ(Line(2), "he flied to center in the 2nd");
}

TEST_F(BatterGameHistoryTest, TheHumanManagersBatterIsNowAndThenCalledByHisFirstName) {
  game::Game().Notes.BatterBallFielder(1, 2)[kBatter] = 6;
  Bat(2, ResultCode::GroundBall);
  Counts().Inning = 4;
  struct Case {
    int humanSide, firstNameDraw;  // a draw of 0 is not made
    const char* line;
  };
  // Only when the human manages the batter's side 1 is there a further draw from 10: a 1 gives the
  // first name and a 2 the last name. For side 2, or no human side, a script with that draw would
  // not match.
  const Case cases[] = {{1, 1, "Sam grounded out to short in the 2nd"},
                        {1, 2, "Slugger grounded out to short in the 2nd"},
                        {2, 0, "Slugger grounded out to short in the 2nd"},
                        {0, 0, "Slugger grounded out to short in the 2nd"}};
  for (const Case& k : cases) {
    game::Game().Play.PlayLineCount = 0;
    game::Game().Records.HumanSide = k.humanSide;
    {
      ScriptedDraws draws;
      QuietTelling(draws);
      if (k.firstNameDraw != 0) draws.Int(10, k.firstNameDraw);
      draws.Int(10, 9).Int(10, 1).Int(4, 2);
      DescribeBatterGameContext();
    }
    ASSERT_EQ(LineCount(), 1) << k.humanSide;
    EXPECT_EQ(Line(1), k.line);
  }
}

// A changed result replaces the one recorded for the current inning instead of adding another. The
// single of the 2nd thus becomes a double and the triple of the 3rd a home run, which is the one
// recalled.
TEST_F(BatterGameHistoryTest, AStretchedHitIsRecalledAsTheLongerHitAndAnInsideTheParkHomerWithItsText) {
  Player(1, kBatter).Batting(2, 1).HR = 5;
  game::Game().Play.BasesBeforePlay = game::BaseState::Empty;
  game::Game().Scoring.HitDistance = 380;
  Bat(2, ResultCode::Single);
  game::Game().Play.Result = ResultCode::Double;
  RecordChangedBatterResult();
  Bat(3, ResultCode::Triple);
  game::Game().Play.Result = ResultCode::HomeRun;
  {
    ScriptedDraws draws;
    // Changing a result to a home run takes the same two draws as recording one.
    draws.Int(3, 2).Int(3, 2);
    RecordChangedBatterResult();
  }
  EXPECT_EQ(game::Game().Commentary.BatterInningResult(1, 2)[kBatter].Result, ResultCode::Double);
  Counts().Inning = 4;
  {
    ScriptedDraws draws;
    QuietTelling(draws);
    draws.Int(4, 2);
    DescribeBatterGameContext();
  }
  ASSERT_EQ(LineCount(), 1);
  EXPECT_EQ(Line(1), "Slugger hit a solo home run(5) off Hurler in the 3rd");
}

TEST_F(BatterGameHistoryTest, NothingIsRecalledWhileTheLastGamesBatterWasLeftOnFirst) {
  Bat(2, ResultCode::Strikeout);
  Counts().Inning = 4;
  game::Game().BatterFoundOnFirst = true;
  {
    // The flag stops the recall before its first draw, so the script stays empty.
    ScriptedDraws none;
    DescribeBatterGameContext();
  }
  EXPECT_EQ(LineCount(), 0);
}

TEST_F(BatterGameHistoryTest, ABigMarginMidGameSilencesTheRecall) {
  Bat(2, ResultCode::Strikeout);
  Counts().Inning = 5;
  Counts().TeamRuns[2] = 8;
  {
    ScriptedDraws draws;
    // The home side's 8 runs in the 5th make the margin. The four draws are still made, but no
    // line follows, although there is a strikeout to recall.
    draws.Int(3, 3).Int(2, 2).Int(4, 4).Int(2, 1);
    DescribeBatterGameContext();
  }
  EXPECT_EQ(LineCount(), 0);
}

}  // namespace
}  // namespace zephra::narration
