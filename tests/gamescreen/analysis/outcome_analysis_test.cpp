/*
 * Drives DisplayOutcomeAnalysis and reads back the caption and visibility of ChanceGrid and the
 * number of model runs. In the first fixture the AnalyseChances service just copies chances set by
 * the test into the game's outcome, so captions can be worked out by hand. The last test installs
 * the engine's FindPitchResult on a demo game and checks which game state stays untouched. Chances
 * are in thousandths, so 245 is shown as 24.5%.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/outcome/find_pitch_result.h"
#include "game/state.h"
#include "gamescreen/analysis/outcome_analysis.h"
#include "gamescreen/drawing_routines.h"
#include "gamescreen/screen_services.h"
#include "gamescreen/screen_state.h"
#include "gamescreen/screen_table.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "support/demo_league.h"
#include "support/draws/scripted_draws.h"
#include "support/fixtures/store_test.h"

namespace zephra::gamescreen {
namespace {

// The box with a stand-in model whose chances the test sets.
class OutcomeAnalysisTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ResetScreenState();
    // The chances live in a static that outlasts each test, so they are emptied here.
    Chances() = {};
    // The service captures nothing and reads the chances when it is called, so a test can set them
    // after SetUp.
    ScreenServiceTable().AnalyseChances = [] {
      game::Game().Outcome.AnalysisChances = Chances();
      // Only the entry for one run is filled: a home run chance of 30 becomes 3, shown as 3.0%.
      game::Game().Outcome.RunValues[1] = Chances().HomeRunChance / 10;
      game::Game().Outcome.RunProductionPercent = Chances().HomeRunChance / 10;
    };
    store::League().LeagueRules.ShowOutcomeBox = 1;
    game::GameState& g = game::Game();
    g.GameUnderWay = true;
    g.Counts.BattingSide = 1;
    g.Counts.FieldingSide = 2;
    g.Counts.BattingSpot[1] = 1;
    g.Counts.BattingOrder(1, 1) = 4;
    g.Counts.Fielders(2, 1) = 11;
    // The run rows appear only after this inning: none in the 6th, all of them from the 7th.
    store::Setup().OutcomeBoxRunInningChoice = 6;
  }
  void TearDown() override {
    // The service table outlives the test, so a function that does nothing replaces the one
    // reading these chances.
    ScreenServiceTable().AnalyseChances = [] {};
    StoreTest::TearDown();
  }

  static game::ChanceTable& Chances() {
    static game::ChanceTable chances;
    return chances;
  }
  static std::string Grid() { return GameScreen().Get("ChanceGrid").Caption; }
};

TEST_F(OutcomeAnalysisTest, PlayPercentShowsTheSixChances) {
  // The order is hit, double, triple, home run, walk, hit batsman, strikeout. The 10 for hit
  // batsmen has no row in this display.
  Chances() = {245, 50, 5, 30, 80, 10, 180};
  DisplayOutcomeAnalysis();
  EXPECT_EQ(Grid(), "Hit\t24.5% \n2B\t5.0% \n3B\t.5% \nHR\t3.0% \nBB\t8.0% \nK\t18.0% ");
  EXPECT_TRUE(GameScreen().Get("ChanceGrid").Visible);
  EXPECT_DOUBLE_EQ(AnalysisBox().LabelShare, 0.46);
}

TEST_F(OutcomeAnalysisTest, AveragesTakeWalksAndHitBatsmenOffTheAtBats) {
  store::Setup().AnalysisDisplayType = 1;
  // The base is 1000 - 80 - 10 = 910, so the average is 250 / 910 = .275. Slugging adds one extra
  // base for a double, two for a triple and three for a home run.
  Chances() = {250, 50, 5, 30, 80, 10, 180};
  DisplayOutcomeAnalysis();
  // Base 910: slugging (250 + 50 + 10 + 90) / 910.
  EXPECT_EQ(Grid(), "Avg\t.275 \nOB\t.374 \nSlug\t.440 \nOPS\t.813 ");
  EXPECT_DOUBLE_EQ(AnalysisBox().LabelShare, 0.50);
}

TEST_F(OutcomeAnalysisTest, RunRowsFromTheChosenInningWithDashesBeyondTheRunners) {
  Chances() = {245, 50, 5, 30, 80, 10, 180};
  game::Game().Counts.Inning = 6;
  DisplayOutcomeAnalysis();
  EXPECT_EQ(Grid().find("Rn"), std::string::npos);
  game::Game().Counts.Inning = 7;
  DisplayOutcomeAnalysis();
  // With the bases empty a play can score one run at most, so the rows for two to four runs hold
  // dashes instead of a percentage.
  const std::string dashes(22, '-');
  EXPECT_NE(Grid().find("\n1 Rn\t3.0% \n2 Rns\t" + dashes + "\n3 Rns\t" + dashes + "\n4 Rns\t" + dashes + "\nRuns\t3.0% "),
            std::string::npos)
      << Grid();
  // One runner makes two runs possible: that row changes from dashes to a number, .0% because no
  // chance was set for it, while three runs stay dashed.
  game::Game().Counts.RunnerOnBase[2] = 5;
  DisplayOutcomeAnalysis();
  EXPECT_NE(Grid().find("\n2 Rns\t.0% \n3 Rns\t" + dashes), std::string::npos) << Grid();
}

TEST_F(OutcomeAnalysisTest, HiddenStatsOrAlternateRatingsNeverShowTheBox) {
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  for (int rule = 0; rule < 2; ++rule) {
    rules.HideRealStats = rule == 0 ? 1 : 0;
    rules.AlternateRealityRatings = rule == 1 ? 1 : 0;
    // The grid is made visible first, so the check proves that the call hides it.
    GameScreen().SetVisible("ChanceGrid", true);
    DisplayOutcomeAnalysis();
    EXPECT_FALSE(GameScreen().Get("ChanceGrid").Visible) << rule;
  }
}

TEST_F(OutcomeAnalysisTest, HiddenButFilledBeforeTheGameIsUnderWayOrWithManualEntry) {
  Chances() = {245, 50, 5, 30, 80, 10, 180};
  game::Game().GameUnderWay = false;
  DisplayOutcomeAnalysis();
  EXPECT_FALSE(GameScreen().Get("ChanceGrid").Visible);
  // Hiding does not skip the work: the caption is filled even though the grid cannot be seen.
  EXPECT_EQ(Grid().substr(0, 9), "Hit\t24.5%");
  game::Game().GameUnderWay = true;
  game::Game().Manual.ManualEntryOn = true;
  DisplayOutcomeAnalysis();
  EXPECT_FALSE(GameScreen().Get("ChanceGrid").Visible);
}

TEST_F(OutcomeAnalysisTest, TheModelRunsAgainOnlyAfterAChange) {
  DisplayOutcomeAnalysis();
  DisplayOutcomeAnalysis();
  // The second call finds the same inputs and reuses the first result.
  EXPECT_EQ(AnalysisBox().Runs, 1);
  game::Game().Counts.Balls = 1;
  DisplayOutcomeAnalysis();
  EXPECT_EQ(AnalysisBox().Runs, 2);
  // The display type, the temperature and the batter in the current spot each cause one more run,
  // taking the count from 2 to 5.
  store::Setup().AnalysisDisplayType = 1;
  DisplayOutcomeAnalysis();
  game::Game().Weather.Temperature = 91;
  DisplayOutcomeAnalysis();
  game::Game().Counts.BattingOrder(1, 1) = 6;
  DisplayOutcomeAnalysis();
  EXPECT_EQ(AnalysisBox().Runs, 5);
}

TEST_F(OutcomeAnalysisTest, AnotherWindowsAnalysisDoesNotChangeTheBox) {
  Chances() = {245, 50, 5, 30, 80, 10, 180};
  DisplayOutcomeAnalysis();
  const std::string shown = Grid();
  // The shared result is emptied between two displays with equal inputs; the box must still show
  // its earlier chances, not zeros.
  game::Game().Outcome.AnalysisChances = {};
  DisplayOutcomeAnalysis();
  EXPECT_EQ(Grid(), shown);
}

// The real model on a demo game: no draw, and nothing of the game moves but
// the matchup it is told to analyse.
class OutcomeAnalysisOfADemoGameTest : public test::StoreTest {};

TEST_F(OutcomeAnalysisOfADemoGameTest, TakesNoDrawAndLeavesTheGameAsItWas) {
  test::StartDemoGame(folder_.Path() / "drive");
  ResetScreenState();
  ScreenServiceTable().AnalyseChances = engine::FindPitchResult;
  store::League().LeagueRules.ShowOutcomeBox = 1;
  game::GameState& g = game::Game();
  g.GameUnderWay = true;
  // Set to a nonzero slot so that the 0 checked below proves the call clears it.
  g.AnalysisBatterSlot = 3;
  const game::ChanceTable chances = g.Outcome.Chances;
  const store::Cursors cursors = store::Cursor();
  const int balls = g.Counts.Balls;
  {
    test::ScriptedDraws none;
    DisplayOutcomeAnalysis();
  }
  EXPECT_EQ(g.Outcome.Chances, chances);
  EXPECT_EQ(store::Cursor(), cursors);
  EXPECT_EQ(g.Counts.Balls, balls);
  EXPECT_FALSE(g.ChanceAnalysisOnly);
  EXPECT_EQ(g.AnalysisBatterSlot, 0);
  // The model's result goes to AnalysisChances, while the Chances compared above keep their
  // values.
  EXPECT_GT(g.Outcome.AnalysisChances.HitChance, 0);
  EXPECT_EQ(GameScreen().Get("ChanceGrid").Caption.substr(0, 4), "Hit\t");
  ScreenServiceTable().AnalyseChances = [] {};
}

}  // namespace
}  // namespace zephra::gamescreen
