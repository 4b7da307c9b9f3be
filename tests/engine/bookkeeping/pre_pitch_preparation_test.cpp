/*
 * Checks the work done before each pitch and the reset of the plate appearance. The preparation
 * settles inherited runners, misplay outs, the highlight's bases and the starters' credits, then
 * goes on to the reset unless a play was entered by hand. The second fixture builds on the first
 * and calls the reset directly. Both helpers use lenient draws because their tests do not depend
 * on chance; tests that do script the exact draws.
 */
#include "engine/bookkeeping/pre_pitch_preparation.h"

#include <gtest/gtest.h>

#include "engine/bookkeeping/plate_appearance_reset.h"
#include "game/helpers/matchup_players.h"
#include "store/setup/setup_state.h"
#include "support/fixtures/outcome_test.h"
#include "support/draws/scripted_draws.h"

namespace zephra::engine {
namespace {

class PrePitchPreparationTest : public test::OutcomeTest {
 protected:
  // The fourth inning keeps the tests clear of the game's opening; the test of the starters goes
  // back to the first.
  void SetUp() override {
    OutcomeTest::SetUp();
    game::Game().Counts.Inning = 4;
  }
  void SetRunners(std::initializer_list<int> bases) {
    game::GameCounts& c = game::Game().Counts;
    // Old runners are cleared first because a test may call this several times. The runner on each
    // base is slot 4 + base, so first and third hold slots 5 and 7, and the base situation is
    // worked out from them so the two agree.
    for (int base = 1; base <= 3; ++base) c.RunnerOnBase[base] = 0;
    for (int base : bases) c.RunnerOnBase[base] = 4 + base;
    c.BaseSituation = game::BasesFromRunners(c);
  }
  void Prepare() {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    PrepareForPitch();
  }
};

// The home side's second pitcher comes in with runners on first and third.
TEST_F(PrePitchPreparationTest, AReliefPitcherInheritsTheRunnersOnHisFirstPitchOnly) {
  game::GameState& g = game::Game();
  g.PitchersUsedCount[2] = 2;
  SetRunners({1, 3});
  store::PlayerRecord2& reliever = store::Sides().SidePlayers2(2, kPitcher);
  // Index 2 carries a running total and index 3 starts from zero: two runners turn 5 into 7 and 0
  // into 2.
  reliever.InheritedRunners[2] = 5;
  Prepare();
  EXPECT_EQ(reliever.InheritedRunners[2], 7);
  EXPECT_EQ(reliever.InheritedRunners[3], 2);
  EXPECT_TRUE(g.Runs.InheritedRunnersNoted(2, kPitcher));
  // With a pitch thrown he is no longer new; counting the same runners again would give 9.
  g.PitchesThrown(2, kPitcher) = 1;
  Prepare();
  EXPECT_EQ(reliever.InheritedRunners[2], 7);
}

// The new pitcher starts the misplay reckoning anew; the outs his
// predecessor's defence lost stay with the predecessor.
TEST_F(PrePitchPreparationTest, ANewPitcherTakesTheOutsAsTheyStand) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  g.PitchersUsedCount[2] = 2;
  g.PitchersUsed(2, 1) = 10;
  g.PitchersUsed(2, 2) = kPitcher;
  c.Outs = 1;
  // One out stands, but two would without the misplay. The predecessor's exit keeps both figures,
  // and the new pitcher's count drops back to the real one.
  c.OutsAfterPlay = 2;
  c.RunnerMisplayBases[1] = 1;
  SetRunners({1});
  Prepare();
  EXPECT_EQ(g.Runs.PitcherExitOuts(2, 10), 1);
  EXPECT_EQ(g.Runs.PitcherExitReconstructedOuts(2, 10), 2);
  EXPECT_EQ(c.OutsAfterPlay, 1);
  EXPECT_EQ(c.RunnerMisplayBases[1], 0);
}

TEST_F(PrePitchPreparationTest, TheHighlightNamesTheBases) {
  struct Case {
    std::initializer_list<int> bases;
    std::string_view text;
  };
  for (const Case& c : {Case{{}, "Empty"}, Case{{1, 2, 3}, "Full"}, Case{{2}, "2nd"}, Case{{2, 3}, "2nd & 3rd"}}) {
    SetRunners(c.bases);
    Prepare();
    EXPECT_EQ(game::Game().Records.CurrentHighlight.Bases, c.text);
  }
}

// Nothing has happened yet before the game's first pitch; at the next call
// the starters are credited, once.
TEST_F(PrePitchPreparationTest, TheStartersAreCreditedAfterTheFirstPitch) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.Inning = 1;
  c.BattingSpot[1] = 1;
  store::PlayerRecord& shortstop = store::Sides().SidePlayers(2, 6);
  Prepare();
  EXPECT_FALSE(g.Records.GameStartCredited);
  EXPECT_EQ(shortstop.Fielding(6, 2).GS, 0);
  // One ball is enough to show that the game has begun.
  c.Balls = 1;
  Prepare();
  // The second call must find the credit already given, or the games started would read 2.
  Prepare();
  EXPECT_TRUE(g.Records.GameStartCredited);
  EXPECT_EQ(g.Records.StartingPlayers(2, 6), 6);
  EXPECT_EQ(shortstop.Fielding(6, 2).GS, 1);
  EXPECT_EQ(shortstop.Fielding(6, 3).GS, 1);
}

// A play entered by hand ends the preparation before the reset.
TEST_F(PrePitchPreparationTest, AnEnteredPlayStopsBeforeTheReset) {
  game::GameState& g = game::Game();
  g.PlayWithoutScreen = true;
  g.Manual.ManualEntryOn = true;
  // The reset would turn this into 0, so an 8 afterwards shows that it was not reached.
  g.Play.FielderPosition = 8;
  test::ScriptedDraws draws;
  draws.Int(10, 3);
  EXPECT_FALSE(PrepareForPitch());
  EXPECT_EQ(g.Play.FielderPosition, 8);
  EXPECT_EQ(g.Counts.PlateAppearancePitches, 0);
}

class PlateAppearanceResetTest : public PrePitchPreparationTest {
 protected:
  void Reset() {
    test::ScriptedDraws draws(test::ScriptedDraws::Mode::Lenient);
    ResetPlateAppearance();
  }
};

TEST_F(PlateAppearanceResetTest, TheReviewFigureStaysWithinOneToNinetyNine) {
  struct Case {
    std::initializer_list<int> draws;  // 30, 30, 3, [30, 30,] 10, [99]
    int figure;
  };
  // The figures fit 50 plus the first draw minus the second: 10 and 20 give 40. A third draw of 1
  // adds another pair, so 50 + 29 + 29 = 108 is cut to 99 and 50 - 29 - 29 = -8 is raised to 1.
  for (const Case& c : {Case{{30, 1, 1, 30, 1, 2}, 99}, Case{{1, 30, 1, 1, 30, 2}, 1}, Case{{15, 15, 2, 1, 57}, 57},
                        Case{{10, 20, 2, 2}, 40}}) {
    test::ScriptedDraws draws;
    const int* d = c.draws.begin();
    draws.Int(30, d[0]).Int(30, d[1]).Int(3, d[2]);
    d += 3;
    if (c.draws.begin()[2] == 1) {
      draws.Int(30, d[0]).Int(30, d[1]);
      d += 2;
    }
    draws.Int(10, d[0]);
    // A 1 in ten throws the sum away and takes a plain draw of 99 instead, as the 57 shows.
    if (d[0] == 1) draws.Int(99, d[1]);
    EXPECT_EQ(DrawReviewOverturnChance(), c.figure);
  }
}

TEST_F(PlateAppearanceResetTest, ThePerPlayValuesStartAnew) {
  game::GameState& g = game::Game();
  g.Play.FielderPosition = 8;
  g.Play.BangBangPlay = true;
  g.Play.Error = game::ErrorKind::Bobble;
  g.Play.PlayCrowdSounds[3] = 20;
  g.Play.Calls.PickoffAttempt = true;
  g.Manual.CatcherPickoffBase = 3;
  g.AnalysisBatterSlot = 4;
  Reset();
  EXPECT_EQ(g.Play.FielderPosition, 0);
  EXPECT_FALSE(g.Play.BangBangPlay);
  // The reset value here is a real kind of error, not an empty one, so this field alone does not
  // tell that an error happened.
  EXPECT_EQ(g.Play.Error, game::ErrorKind::Boot);
  EXPECT_EQ(g.Play.BaseCall, game::PlayAtBaseCall::Normal);
  EXPECT_EQ(g.Play.PlayCrowdSounds[3], 0);
  EXPECT_FALSE(g.Play.Calls.PickoffAttempt);
  EXPECT_EQ(g.Manual.CatcherPickoffBase, 1);
  EXPECT_EQ(g.AnalysisBatterSlot, 0);
  // The chance is drawn afresh at each reset, so only its range can be checked.
  EXPECT_GE(g.Play.ReviewOverturnChance, 1);
  EXPECT_LE(g.Play.ReviewOverturnChance, 99);
}

// In a chance analysis only the event marks and the analysis choices go.
TEST_F(PlateAppearanceResetTest, AnAnalysisLeavesTheGameAsItWas) {
  game::GameState& g = game::Game();
  g.ChanceAnalysisOnly = true;
  g.Play.FielderPosition = 8;
  g.Play.BatterClockViolation = true;
  g.AnalysisPitcherSlot = 2;
  // An analysis must return before the review chance is drawn, so no draw is scripted.
  test::ScriptedDraws none;
  ResetPlateAppearance();
  EXPECT_EQ(g.Play.FielderPosition, 8);
  EXPECT_FALSE(g.Play.BatterClockViolation);
  EXPECT_EQ(g.AnalysisPitcherSlot, 0);
}

// A designated hitter bats for the pitcher, who keeps his place in the
// field; a pinch hitter takes none until the defence is set.
TEST_F(PlateAppearanceResetTest, TheFieldersComeFromTheBattingOrder) {
  game::GameState& g = game::Game();
  game::GameCounts& c = g.Counts;
  c.BattingOrder(2, 1) = 10;
  c.BattingOrderPosition(2, 1) = 10;
  // Slot 15 bats fifth as a pinch hitter, yet slot 5 must still be the fielder and get the game at
  // his position.
  c.BattingOrder(2, 5) = 15;
  c.BattingOrderPosition(2, 5) = 11;
  g.Lineup.DesignatedHitterSpot[2] = 9;
  Reset();
  // The spot set beforehand stays 9, although the designated hitter bats first in this order.
  EXPECT_EQ(g.Lineup.DesignatedHitterSpot[2], 9);
  EXPECT_EQ(c.Fielders(2, 1), kPitcher);
  EXPECT_EQ(c.Fielders(2, 10), 10);
  EXPECT_EQ(c.Fielders(2, 5), 5);
  EXPECT_EQ(store::Sides().SidePlayers(2, 5).Fielding(5, 3).G, 1);
  EXPECT_EQ(store::Sides().SidePlayers2(2, 10).DHGames[3], 1);
  EXPECT_EQ(g.Lineup.DesignatedHitterSpot[1], 1);
}

TEST_F(PlateAppearanceResetTest, TheAnnouncerFavoursTheSideOfTheBiasOption) {
  struct Case {
    int bias;
    game::ManagerType visitors;
    game::ManagerType home;
    int side;
  };
  const game::ManagerType h = game::ManagerType::Human;
  const game::ManagerType cpu = game::ManagerType::Computer;
  // Option 0 favours nobody and 1 the home side, even with two computer managers. Option 2 follows
  // the human manager, and gives 0 when both sides or neither have one.
  for (const Case& c : {Case{0, h, cpu, 0}, Case{1, cpu, cpu, 2}, Case{2, cpu, h, 2}, Case{2, h, cpu, 1},
                        Case{2, h, h, 0}, Case{2, cpu, cpu, 0}}) {
    store::Setup().PlayByPlayBias = static_cast<std::uint8_t>(c.bias);
    game::Game().SideManagerType[1] = c.visitors;
    game::Game().SideManagerType[2] = c.home;
    Reset();
    EXPECT_EQ(game::Game().Records.HumanSide, c.side) << c.bias;
  }
}

}  // namespace
}  // namespace zephra::engine
