/*
 * Checks two steps taken around a pitch: choosing between pitch-by-pitch and quicker play, and
 * telling which runners are off. RefreshPlayMode brings BaseSituation in line with the runners on
 * each call, but picks a mode just once per plate appearance and not at all without the screen.
 * DescribeRunnersGoing turns the runners' starts into play lines, with the wording drawn at
 * random, so those tests script the draws in the order they are used.
 */
#include <gtest/gtest.h>

#include "engine/step/innings/play_mode.h"
#include "game/parts/lines/play_lines.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class PlayModeTest : public test::OutcomeTest {
 protected:
  // The mode chosen for a batter coming up in `inning`, with or without a
  // runner on first.
  static int ModeFor(int inning, bool runnerOn) {
    game::GameState& g = game::Game();
    g.Counts.Inning = inning;
    g.Counts.RunnerOnBase[1] = runnerOn ? 5 : 0;
    // Without this the mode of the call before would be kept and the new inning and runner would
    // have no effect on it.
    g.Turns.PlayModeDecided = false;
    RefreshPlayMode();
    return g.PitchByPitchMode;
  }
};

TEST_F(PlayModeTest, PreferencesPlayLateInningsWithRunnersOnPitchByPitch) {
  // A choice of 0 leaves the mode off in each inning tried, while 7 turns it on from the seventh:
  // inning 6 with a runner gives 0, inning 7 gives 1.
  store::Setup().BasesEmptyChoice = 0;
  store::Setup().RunnersOnChoice = 7;
  for (int inning = 1; inning <= 6; ++inning) {
    EXPECT_EQ(ModeFor(inning, true), 0) << inning;
    EXPECT_EQ(ModeFor(inning, false), 0) << inning;
  }
  for (int inning = 7; inning <= 10; ++inning) {
    EXPECT_EQ(ModeFor(inning, true), 1) << inning;
    EXPECT_EQ(ModeFor(inning, false), 0) << inning;
  }
  // The last call had nobody on, so the base situation was worked out again from the runners.
  EXPECT_EQ(game::Game().Counts.BaseSituation, game::BaseState::Empty);
}

TEST_F(PlayModeTest, AModeOnceChosenHoldsForThePlateAppearance) {
  store::Setup().RunnersOnChoice = 1;
  EXPECT_EQ(ModeFor(3, true), 1);
  game::Game().PitchByPitchMode = 0;  // switched off from the menu
  game::Game().Counts.RunnerOnBase[2] = 6;
  // Called without clearing PlayModeDecided: the mode set by hand stays at 0, though the new
  // runner on second still reaches BaseSituation.
  RefreshPlayMode();
  EXPECT_EQ(game::Game().PitchByPitchMode, 0);
  EXPECT_EQ(game::Game().Counts.BaseSituation, game::BaseState::FirstSecond);
}

TEST_F(PlayModeTest, TheLeagueOverrideAndTheScoreMargin) {
  store::Setup().RunnersOnChoice = 1;
  store::Setup().BasesEmptyChoice = 1;
  store::LeagueRulesRecord& rules = store::League().LeagueRules;
  // With the league's setting on, its innings replace the player's own. The fifth inning gives 0
  // although both personal choices start at 1.
  rules.LeaguePitchByPitch = 1;
  rules.PitchByPitchBasesEmpty = 8;
  rules.PitchByPitchRunnersOn = 8;
  rules.PitchByPitchScoreWithin = 2;
  EXPECT_EQ(ModeFor(5, true), 0);
  EXPECT_EQ(ModeFor(8, false), 1);
  // A lead of 5-0 exceeds the margin of 2 and turns the mode off; at 5-3 the difference is exactly
  // 2, which still counts as within it.
  game::Game().Counts.TeamRuns[1] = 5;
  EXPECT_EQ(ModeFor(8, false), 0);
  game::Game().Counts.TeamRuns[2] = 3;
  EXPECT_EQ(ModeFor(8, false), 1);
}

// The mode and the decided flag are left alone, but the base situation is still refreshed from the
// runner on third.
TEST_F(PlayModeTest, NothingIsChosenWithoutTheScreen) {
  game::Game().PlayWithoutScreen = true;
  game::Game().PitchByPitchMode = 1;
  game::Game().Counts.RunnerOnBase[3] = 4;
  RefreshPlayMode();
  EXPECT_EQ(game::Game().PitchByPitchMode, 1);
  EXPECT_FALSE(game::Game().Turns.PlayModeDecided);
  EXPECT_EQ(game::Game().Counts.BaseSituation, game::BaseState::Third);
}

class RunnersGoingTest : public test::OutcomeTest {
 protected:
  // Each name tells which base the player will hold in the tests, so an expected line shows at
  // once whose start it describes.
  void SetUp() override {
    OutcomeTest::SetUp();
    store::Sides().SidePlayers(1, 4).LastName = "Firstly";
    store::Sides().SidePlayers(1, 6).LastName = "Thirdly";
    store::Sides().SidePlayers(1, 7).LastName = "Secondly";
  }
  static std::string_view Line(int n) { return game::PlayLineText(n); }
};

TEST_F(RunnersGoingTest, RunnersOnFirstAndThirdGetALineEachThirdFirst) {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[1] = 4;
  c.RunnerOnBase[3] = 6;
  c.BaseSituation = game::BaseState::FirstThird;
  game::Game().Play.Calls.RunnerGoing[1] = game::Game().Play.Calls.RunnerGoing[3] = true;
  // The runner on third uses up his two draws before the runner on first makes his one; swapping
  // them would break the script.
  test::ScriptedDraws draws;
  draws.Int(2, 2).Int(10, 1);  // "home"; "is trying for"
  draws.Int(10, 2);            // "is breaking for"
  DescribeRunnersGoing();
  ASSERT_EQ(game::Game().Play.PlayLineCount, 2);
  EXPECT_EQ(Line(1), "Thirdly is trying for home");
  EXPECT_EQ(Line(2), "Firstly is breaking for 2nd");
  EXPECT_TRUE(game::Game().Turns.RunnerFromThirdBreaks);
  EXPECT_EQ(game::Game().Turns.RunnerLineNumber, 2);
}

// No runner is marked as going: two outs and a 3-2 count with first and second taken are enough.
// The pair share one line and one draw instead of a line each.
TEST_F(RunnersGoingTest, TwoOutsAndAFullCountWithTwoOnIsOneGroupLine) {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[1] = 4;
  c.RunnerOnBase[2] = 7;
  c.BaseSituation = game::BaseState::FirstSecond;
  c.Outs = 2;
  c.Balls = 3;
  c.Strikes = 2;
  test::ScriptedDraws draws;
  draws.Int(10, 4);
  DescribeRunnersGoing();
  ASSERT_EQ(game::Game().Play.PlayLineCount, 1);
  EXPECT_EQ(Line(1), "runners going");
}

TEST_F(RunnersGoingTest, AnOddStartIsMarvelledAt) {
  game::GameCounts& c = game::Game().Counts;
  c.RunnerOnBase[1] = 4;
  c.BaseSituation = game::BaseState::First;
  game::Game().Play.Calls.RunnerGoing[1] = true;
  // The odd start costs a second draw for this runner, and wraps his line in "wow," and an
  // exclamation mark.
  game::Game().Records.RunnerOddStart = true;
  test::ScriptedDraws draws;
  draws.Int(10, 4).Int(10, 3);
  DescribeRunnersGoing();
  EXPECT_EQ(Line(1), "wow, Firstly is going!");
}

}  // namespace
}  // namespace zephra::engine
