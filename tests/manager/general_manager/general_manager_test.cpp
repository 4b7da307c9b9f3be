/*
 * Checks the computer general manager's work on a small team: the targets for each group, the
 * choice of whom to activate or send down, the release of players over the full roster limit, and
 * the tally of draft needs. Single steps are driven by hand: change the records, recount with
 * CountRosterByGroup, set GMMoveMode, then read GMPlayerSlot. Fixed draws keep the random part of
 * the scores the same from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "manager/general_manager/gm_state.h"
#include "manager/general_manager/move_steps.h"
#include "manager/general_manager/roster_trim.h"
#include "manager/gm_roster_moves.h"
#include "manager/roster_counts.h"
#include "manager/state.h"
#include "support/fixtures/manager_roster_test.h"
#include "support/fixtures/pinch_hit_test.h"

namespace zephra::manager {
namespace {

// A small 1985 team of side 1: five starters (slots 1..5), three relievers
// (6..8), two catchers (10, 11), four infielders (12..15) and three
// outfielders (16..18), all active and healthy.
class GeneralManagerTest : public test::ManagerRosterTest {
 protected:
  // The team has 5 + 3 + 2 + 4 + 3 = 17 players, with slot 9 left empty; the limits in the tests
  // are chosen around that number. From slot 12 on, the position is the slot less 9, so 12 plays
  // first base and 18 right field.
  void SetUp() override {
    ManagerRosterTest::SetUp();
    for (int slot = 1; slot <= 5; ++slot) Pitcher(slot, 30, 30, 0, 600, 70);
    for (int slot = 6; slot <= 8; ++slot) Pitcher(slot, 60, 0, 10, 240, 30);
    for (int slot = 10; slot <= 11; ++slot) Batter(slot, 2, 100, 300, 75);
    for (int slot = 12; slot <= 15; ++slot) Batter(slot, slot - 9, 140, 500, 140);
    for (int slot = 16; slot <= 18; ++slot) Batter(slot, slot - 9, 140, 500, 140);
  }
  bool Active(int slot) const { return store::Sides().SidePlayers(kSide, slot).Inactive == 0; }
};

TEST_F(GeneralManagerTest, AFortyManLimitScalesEveryTargetByFortyOverTwentySeven) {
  test::FixedDraws draws(1, 0.5F);
  store::League().ActiveRosterLimit = 40;
  store::League().PitcherLimit = 101;
  GM().ApplyRosterLimits = true;
  ComputerGMRosterMoves();
  // Targets round to the nearest whole number: 7.4 goes down to 7 and 2.96 up to 3.
  EXPECT_EQ(GM().StarterTarget, 7);   // 5 x 40 / 27 = 7.4
  EXPECT_EQ(GM().CatcherTarget, 3);   // 2 x 40 / 27 = 2.96
}

TEST_F(GeneralManagerTest, AlwaysActiveIsActivatedAndTheBarredPlayerDeactivatedByTheResetPass) {
  test::FixedDraws draws(2, 0.5F);
  store::Sides().SidePlayers(kSide, 16).Inactive = 1;
  store::Sides().SidePlayers(kSide, 16).Regular = 1;
  store::Sides().SidePlayers2(kSide, 12).NoComputerGMActivate = 1;
  // The infielder the add phase takes in his place.
  Batter(19, 3, 140, 500, 140).Inactive = 1;
  // Of the 18 players 16 start active. Activating slot 16 and sitting slot 12 down leaves 16, so
  // one place is open for slot 19 under a limit of 17.
  store::League().ActiveRosterLimit = 17;
  store::League().PitcherLimit = 101;
  GM().ApplyRosterLimits = true;
  ComputerGMRosterMoves();
  EXPECT_TRUE(Active(16));
  EXPECT_FALSE(Active(12));
  EXPECT_TRUE(Active(19));
}

// In the add phase the barred catcher scores -999 before the common tail,
// so his far better depth rank loses to the other inactive catcher.
TEST_F(GeneralManagerTest, TheBarredPlayerScoresBelowHisPeersAndAlwaysActiveAbove) {
  for (int slot : {10, 11}) store::Sides().SidePlayers(kSide, slot).Inactive = 1;
  store::Sides().SidePlayers(kSide, 10).DepthRank(2, 1) = 9;
  store::Sides().SidePlayers2(kSide, 10).NoComputerGMActivate = 1;
  test::FixedDraws draws(2, 0.5F);
  CountRosterByGroup();
  // Mode 1 picks a player to activate and mode 0 one to cut.
  GM().GMMoveMode = 1;
  PickCatcherToMove();
  EXPECT_EQ(GM().GMPlayerSlot, 11);
  // In the cut phase the always-active catcher is cut last.
  for (int slot : {10, 11}) store::Sides().SidePlayers(kSide, slot).Inactive = 0;
  store::Sides().SidePlayers2(kSide, 10).NoComputerGMActivate = 0;
  store::Sides().SidePlayers(kSide, 10).DepthRank(2, 1) = 0;
  // Slot 11 now has the better depth rank and is still the one cut, because Regular protects slot
  // 10.
  store::Sides().SidePlayers(kSide, 11).DepthRank(2, 1) = 9;
  store::Sides().SidePlayers(kSide, 10).Regular = 1;
  CountRosterByGroup();
  GM().GMMoveMode = 0;
  PickCatcherToMove();
  EXPECT_EQ(GM().GMPlayerSlot, 11);
}

// Too few starters: the add phase activates a real starter, not a reliever.
TEST_F(GeneralManagerTest, TooFewStartersActivatesAStarter) {
  // The condition groups as (slot is 1 or 6) ? 1 : 0, which leaves one starter and one reliever
  // inactive as candidates.
  for (int slot = 1; slot <= 8; ++slot) store::Sides().SidePlayers(kSide, slot).Inactive = slot == 1 || slot == 6 ? 1 : 0;
  test::FixedDraws draws(2, 0.5F);
  CountRosterByGroup();
  GM().GMMoveMode = 1;
  PickStarterToMove();
  EXPECT_EQ(GM().GMPlayerSlot, 1);
  GM().GMMoveMode = 0;
  CountRosterByGroup();
  PickStarterToMove();
  // Any starter will do here; the point is that the cut does not fall on a reliever in slots 6 to
  // 8.
  EXPECT_GE(GM().GMPlayerSlot, 1);
  EXPECT_LE(GM().GMPlayerSlot, 5);
}

TEST_F(GeneralManagerTest, TrimReleasesExactlyTheExcessToTheFreeAgentsAndNothingWithoutALimit) {
  struct Case {
    int limit;
    int released;
  };
  // A limit of 0 means none, 100 and 17 are not exceeded by 17 players, and 14 releases 17 - 14 =
  // 3.
  for (const Case k : {Case{0, 0}, Case{100, 0}, Case{14, 3}, Case{17, 0}}) {
    SCOPED_TRACE(k.limit);
    // Rebuilds the team for each limit, since the trim moves released players to team 99.
    SetUp();
    test::FixedDraws draws(2, 0.5F);
    store::League().LeagueRules.FullRosterLimit = static_cast<std::uint8_t>(k.limit);
    TrimComputerRoster();
    int freeAgents = 0;
    for (int slot = 1; slot <= 18; ++slot) freeAgents += store::Sides().SidePlayers(kSide, slot).Team == 99 ? 1 : 0;
    EXPECT_EQ(freeAgents, k.released);
  }
}

// Two equal outfielders, one over the limit: the older one goes, his value
// scaled by (30 / age) cubed.
TEST_F(GeneralManagerTest, TrimReleasesTheOlderOfTwoEqualPlayers) {
  test::FixedDraws draws(2, 0.5F);
  for (int slot = 1; slot <= 18; ++slot) store::Sides().SidePlayers(kSide, slot).Age = 28;
  // At 35 the factor is (30 / 35) cubed, about 0.63; at 30 it is 1, and for the others at 28 about
  // 1.23.
  store::Sides().SidePlayers(kSide, 16).Age = 35;
  store::Sides().SidePlayers(kSide, 17).Age = 30;
  // Both men become centre fielders with 140 games, so age is the only difference left between
  // them.
  store::Sides().SidePlayers(kSide, 17).Fielding(8, 1).G = 140;
  store::Sides().SidePlayers(kSide, 16).Fielding(7, 1).G = 0;
  store::Sides().SidePlayers(kSide, 16).Fielding(8, 1).G = 140;
  for (int slot : {16, 17}) store::Sides().SidePlayers(kSide, slot).Inactive = 1;
  // One below the 17 players, so exactly one has to go.
  store::League().LeagueRules.FullRosterLimit = 16;
  TrimComputerRoster();
  EXPECT_EQ(store::Sides().SidePlayers(kSide, 16).Team, 99);
  EXPECT_EQ(store::Sides().SidePlayers(kSide, 17).Team, kTeam);
}

TEST_F(GeneralManagerTest, DraftNeedsCountAPlayerWithoutFieldingGamesAsARightFielder) {
  test::FixedDraws draws(1, 0.5F);
  store::PlayerRecord& p = Player(30);
  p.SeasonBatting.AB = 400;
  store::ValueTables().PlayerSalaries(kSide, 30) = 500;
  EvaluateDraftNeeds();
  const DraftNeedsTables& d = DraftNeeds();
  EXPECT_EQ(d.RegularsAtPosition(kSide, 9), 2);  // the right fielder (slot 18) and slot 30
  EXPECT_EQ(d.TopValuesByClass[kSide](1, 9), 500);
  EXPECT_EQ(d.QualityStarterCount[kSide], 5);
  EXPECT_EQ(d.QualityRelieverCount[kSide], 3);
  // Five starters, three relievers and ten hitters: the nine of the fixture plus slot 30.
  EXPECT_EQ(d.DraftQualityCount[kSide], 5 + 3 + 10);
}

}  // namespace
}  // namespace zephra::manager
