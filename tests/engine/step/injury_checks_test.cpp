#include <gtest/gtest.h>

#include <string>

#include "engine/step/injuries/in_game_injuries.h"
#include "engine/step/injuries/injury_event_checks.h"
#include "game/parts/lines/play_lines.h"
#include "store/formulas/fatigue/side_fatigue_tables.h"
#include "support/fixtures/injury_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class InjuryChecksTest : public test::InjuryTest {
 protected:
  void SetUp() override {
    InjuryTest::SetUp();
    game::Game().Play.Result = game::ResultCode::GroundBall;
  }

  // The home pitcher well past his estimated count.
  static void TiredPitcher() {
    game::Game().PitchesThrown(2, kPitcher) = 120;
    store::FatigueTables().EstimatedPitchCount(2, kPitcher) = 100;
  }

  static std::string Line(int line) { return std::string(game::PlayLineText(line)); }
};

TEST_F(InjuryChecksTest, PitchesTakenOrFouledAreNeverChecked) {
  game::GameState& g = game::Game();
  g.PitchByPitchMode = 1;
  TiredPitcher();
  for (game::ResultCode result : {game::ResultCode::Ball, game::ResultCode::Strike, game::ResultCode::Foul}) {
    g.Play.Result = result;
    test::ScriptedDraws none;
    CheckInjuriesOnPlay();
    CheckPitcherWear();
    EXPECT_EQ(g.Play.PlayLineCount, 0);
    EXPECT_EQ(g.Counts.Fielders(2, 1), kPitcher);
  }
}

// A blister or sore arm: in pitch-by-pitch mode only one qualifying pitch in
// five is looked at.
TEST_F(InjuryChecksTest, PitcherWearIsLookedAtOnOnePitchInFive) {
  struct Case {
    int pitchByPitch;
    int lookedAt;  // the draw of 1..5, 0 none
    bool hurt;
  };
  for (const Case& c : {Case{1, 2, false}, Case{1, 1, true}, Case{0, 0, true}}) {
    SetUp();
    game::GameState& g = game::Game();
    g.PitchByPitchMode = c.pitchByPitch;
    TiredPitcher();
    {
      test::ScriptedDraws draws;
      draws.Uniform(0).Int(20, 1).Int(500, 1);
      if (c.lookedAt != 0) draws.Int(5, c.lookedAt);
      if (c.hurt) {
        draws.Int(10, 3);           // " is out with a blister"
        draws.Int(30, 1).Int(2, 2);  // a short pitching injury: the arm
      } else {
        draws.Int(10, 2).Int(5, 2);  // no sore arm either
      }
      CheckPitcherWear();
    }
    EXPECT_EQ(g.Counts.Fielders(2, 1), c.hurt ? 0 : kPitcher) << c.pitchByPitch << c.lookedAt;
    if (!c.hurt) continue;
    EXPECT_EQ(g.Records.ForcedPitchingChange, 1);
    EXPECT_TRUE(g.Play.InjuryThisStep);
    EXPECT_EQ(store::Sides().UsedInGame(2, kPitcher), 1);
    EXPECT_EQ(Line(1), "Last1 is out with a blister");
    EXPECT_EQ(g.Lists.GameInjuryNotes, std::string_view(" S1 (today only)"));
    EXPECT_EQ(g.Play.InjuryBoxNote, std::string_view("S1(LAK) injured"));
    ASSERT_EQ(g.Lists.GameInjuryCount, 1);
    EXPECT_EQ(g.Lists.GameInjuryTexts[1].View().substr(50, 12), "Pitching-arm");
    EXPECT_EQ(g.Lists.GameInjuryTexts[1].View().substr(75), "     Game");
  }
}

TEST_F(InjuryChecksTest, AfterThreeHistoryLinesOnlyTheWearChecksRun) {
  game::GameState& g = game::Game();
  g.Lists.GameInjuryCount = 3;
  TiredPitcher();
  test::ScriptedDraws draws;
  draws.Uniform(0).Int(20, 1).Int(500, 1).Int(10, 3).Int(30, 1).Int(2, 2);
  CheckInjuriesOnPlay();
  CheckPitcherWear();
  draws.ExpectAllUsed();
  EXPECT_EQ(g.Counts.Fielders(2, 1), 0);
  EXPECT_EQ(g.Lists.GameInjuryCount, 4);
}

// A hurt player who leaves is told leaving, noted out for today and
// written in the history, with a length of his own; one who stays gets
// none of these, whatever length an earlier injury left behind.
TEST_F(InjuryChecksTest, OnlyAPlayerWhoLeavesGetsTheLeavingLineNoteAndHistory) {
  for (bool leaves : {true, false}) {
    SetUp();
    game::GameState& g = game::Game();
    g.Injuries.InjuryDays = 12;
    {
      test::ScriptedDraws draws;
      draws.Int(250, 2);                // the batter is not hurt
      draws.Int(500, 1);                // the pitcher is
      draws.Int(10, 1).Int(10, 10);     // no shrug; " is hurt"
      draws.Int(2, leaves ? 2 : 1);
      draws.Int(21, 1).Int(10, 2).Int(20, 1).Int(30, 5).Int(2, 2);  // the injury: his arm
      draws.Int(10, leaves ? 1 : 2);
      if (leaves) draws.Int(30, 5).Int(2, 2);  // the history line looks at the arm again
      if (!leaves) draws.Int(3, 2);             // not playing hurt
      RunInjuryEventChecks();
    }
    EXPECT_TRUE(g.Play.InjuryThisStep);
    EXPECT_TRUE(g.Step.InjuryOccurredFlag);
    EXPECT_EQ(g.Injuries.InjuryDays, 0);
    ASSERT_EQ(g.Play.PlayLineCount, 3);
    EXPECT_EQ(Line(1), "Last1 is hurt");
    EXPECT_EQ(g.Play.Cues.PlayInjuryMarks[1], 1);
    EXPECT_EQ(Line(2), "..");
    EXPECT_EQ(store::Sides().SidePlayers2(2, kPitcher).InjuryType, 12);
    if (leaves) {
      EXPECT_EQ(Line(3), "Last1 is leaving the game");
      ASSERT_EQ(g.Notes.GameNoteCount, 1);
      EXPECT_EQ(g.Notes.GameNoteTexts[1], std::string_view("injured, out today"));
      ASSERT_EQ(g.Lists.GameInjuryCount, 1);
      EXPECT_EQ(g.Lists.GameInjuryTexts[1].View().substr(50), std::string("Pitching-arm") + std::string(13, ' ') + "     Game");
      EXPECT_EQ(g.Counts.Fielders(2, 1), 0);
      EXPECT_EQ(g.Play.InjuryClipCode, 1);
      EXPECT_TRUE(g.Records.HighlightWorthy);
      EXPECT_EQ(store::Sides().SidePlayers(2, kPitcher).ReturnDay, 15);
    } else {
      EXPECT_EQ(Line(3), "he shook it off");
      EXPECT_EQ(g.Notes.GameNoteCount, 0);
      EXPECT_EQ(g.Lists.GameInjuryCount, 0);
      EXPECT_EQ(g.Counts.Fielders(2, 1), kPitcher);
      EXPECT_EQ(store::Sides().UsedInGame(2, kPitcher), 0);
      EXPECT_EQ(g.Play.InjuryClipCode, 0);
    }
  }
}

// The hit batsman who leaves stays on first for his pinch runner; his spot
// and his place in the field are emptied.
TEST_F(InjuryChecksTest, AHitBatsmanWhoLeavesWaitsOnFirstForHisPinchRunner) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.Play.Result = game::ResultCode::HitByPitch;
  c.RunnerOnBase[1] = kBatter;
  {
    test::ScriptedDraws draws;
    draws.Int(5, 1);                                   // the hit batsman is hurt
    draws.Int(10, 10).Int(10, 1);                      // no bench at first base, yet hurt; no shrug
    draws.Int(10, 1);                                  // " is injured"
    draws.Int(3, 2);                                   // he leaves
    draws.Int(21, 1).Int(10, 2).Int(20, 1).Int(10, 4);  // his ankle; "he is out for today"
    RunInjuryEventChecks();
  }
  EXPECT_EQ(Line(1), "Last3 is injured");
  EXPECT_EQ(g.Play.Cues.PlayInjuryMarks[1], 100);
  EXPECT_EQ(Line(3), "he is out for today");
  EXPECT_EQ(c.RunnerOnBase[1], kBatter);
  EXPECT_EQ(g.Lineup.PinchRunnerSpot, kBatter);
  EXPECT_EQ(c.BattingOrder(1, kBatter), 0);
  EXPECT_EQ(c.BattingOrderPosition(1, kBatter), kBatter);
  EXPECT_EQ(c.Fielders(1, kBatter), 0);
  EXPECT_EQ(g.Play.InjuryClipCode, 100);
  EXPECT_EQ(g.Play.InjuryBoxNote, std::string_view("S3(RIV) injured"));
  ASSERT_EQ(g.Lists.GameInjuryCount, 1);
  EXPECT_EQ(g.Lists.GameInjuryTexts[1].View().substr(0, 24), "Jun 15  Rivertown       ");
  EXPECT_EQ(g.Lists.GameInjuryTexts[1].View().substr(50, 9), "HBP-ankle");
}

}  // namespace
}  // namespace zephra::engine
