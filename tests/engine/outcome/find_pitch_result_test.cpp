#include "engine/outcome/find_pitch_result.h"

#include <gtest/gtest.h>

#include "store/league/league_tables.h"
#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

// One plate appearance in at-bat mode on the screen, third inning, one out,
// runners on first and third, under the clock rule, with the developer's
// panel forcing a strikeout.
class FindPitchResultTest : public test::OutcomeTest {
 protected:
  void SetUp() override {
    OutcomeTest::SetUp();
    game::GameState& g = game::Game();
    game::GameCounts& c = g.Counts;
    c.Inning = 3;
    c.Outs = 1;
    c.RunnerOnBase[1] = 5;
    c.RunnerOnBase[3] = 6;
    c.RunnerChargedPitcher[1] = c.RunnerChargedPitcher[3] = kPitcher;
    store::League().LeagueRules.BatterPitcherClocks = 1;
    g.ForcedResult.Visible = true;
    g.ForcedResult.FakeText = "k";
  }
};

// Every draw of the decision, stage by stage, each answered so that nothing
// but the forced strikeout happens.
TEST_F(FindPitchResultTest, TheDrawsFollowTheStagesOfTheDecision) {
  test::ScriptedDraws draws;
  // The game time: a draw for each team player of both sides, then the season.
  for (int player = 0; player < 18 + 3; ++player) draws.Int(20, 10);
  draws.Int(10, 7);                                               // the ball's hang time
  draws.Int(20, 2);                                               // no runner breaks on his own
  draws.Int(30, 15).Int(30, 15).Int(3, 2).Int(10, 2);             // the reset: the review figure
  draws.Int(2, 2);                                                // the weather stays
  for (int location = 0; location < 17; ++location) draws.Phrase(1);  // the location names
  draws.Int(2, 2);
  draws.Int(3, 1).Int(150, 1).Int(2, 1).Int(2, 2);                // the chance table
  draws.Int(7, 1).Int(50, 50).Int(20, 20).Int(15, 15);            // the late adjustments
  draws.Int(1000, 1).Int(3, 2);                                   // the draw: a home run
  draws.Int(100, 100);                                            // no at-bat foul
  draws.Int(5000, 2).Int(5000, 2);                                // no clock violation
  draws.Int(1000, 2);                                             // no odd play
  draws.Int(1000, 2);                                             // no hidden ball
  draws.Int(50, 2);                                               // no catcher's pickoff
  draws.Int(1000, 2);                                             // the pitch misses the catcher
  draws.Int(3, 1).Int(100, 100);                                  // no balk
  draws.Int(10, 10).Int(1000, 1000);                              // no passed ball
  draws.Int(10, 10).Int(3, 2).Int(1000, 1000);                    // no wild pitch
  draws.Int(1000, 2).Int(750, 2).Int(100, 100);                   // no rare event
  draws.Int(2, 2).Int(2, 2).Int(75, 2).Int(4, 4);                 // the weather: no delay in it
  draws.Int(10000, 2);                                            // no other delay
  for (int step = 0; step < 4; ++step) draws.Int(20, 1);          // the fielders' era
  for (int pitch = 0; pitch < 20; ++pitch) draws.Int(20, 2);      // the count before it: no pitch drawn
  for (int foul = 0; foul < 5; ++foul) draws.Int(6, 2);           // and no two-strike foul
  FindPitchResult();
  draws.ExpectAllUsed();

  const game::GameState& g = game::Game();
  EXPECT_EQ(g.Play.Result, game::ResultCode::Strikeout);
  EXPECT_EQ(g.ForcedResult.FakeText, std::string_view("K"));
  EXPECT_EQ(g.Play.BallHangTime, 7);
  EXPECT_EQ(g.Play.ReviewOverturnChance, 50);
  EXPECT_EQ(g.Counts.PlateAppearancePitches, 1);
  EXPECT_EQ(g.Counts.Strikes, 2);
  EXPECT_EQ(g.Records.CurrentHighlight.Bases, std::string_view("1st & 3rd"));
  EXPECT_TRUE(g.Balance.FielderFactorsSharpened);
}

// A play entered by hand draws nothing and still ends with the save check.
TEST_F(FindPitchResultTest, AnEnteredPlayDrawsNothingAndChecksTheSave) {
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  g.ForcedResult.Visible = false;
  g.Manual.ManualEntryOn = true;
  g.Play.Result = game::ResultCode::Single;
  g.Record.WinningPitcherSide = 2;
  g.Record.WinningPitcherSlot = 12;
  g.Counts.TeamRuns[2] = 2;
  test::ScriptedDraws draws;
  draws.Int(10, 4);  // the ball's hang time, before the preparation ends
  FindPitchResult();
  EXPECT_EQ(g.Play.Result, game::ResultCode::Single);
  EXPECT_EQ(g.Counts.SavePitcherSlot, kPitcher);
}

}  // namespace
}  // namespace zephra::engine
