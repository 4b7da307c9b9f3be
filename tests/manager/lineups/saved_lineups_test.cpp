/*
 * Checks how a saved lineup is judged and put into the game. The tests mark spots and positions on
 * the eight fielders in slots 12 to 19, select a lineup through the shared Lineups() state, and
 * call the check, the apply, the repair or the clear. Results are read from that state and from
 * the game's batting order and fielder tables. The lineup number has to be set before a check or
 * an apply, because neither takes it as an argument.
 */
#include <gtest/gtest.h>

#include "game/state.h"
#include "manager/lineups/saved_lineups.h"
#include "manager/state.h"
#include "store/state/state.h"
#include "support/fixtures/lineup_test.h"

namespace zephra::manager {
namespace {

class SavedLineupsTest : public test::LineupTest {
 protected:
  void SetUp() override {
    LineupTest::SetUp();
    // With a minimum of seven, a saved lineup of eight can lose one man and still be used, but not
    // two.
    store::Managers(kTeam).PresetLineupMinimum = 7;
    for (int position = 2; position <= 9; ++position) Fielder(10 + position, position, 120);
    Extra(1);
    game::Game().Lineup.LineupSpotCount[kSide] = 9;
  }
  // Saved lineup n: the fielders of positions 2..9 batting in position order.
  void SaveLineup(int n) {
    // Position 2 bats in spot 1 and position 9 in spot 8, held by slots 12 and 19. Spot 9 and
    // position 1 stay open for the pitcher.
    for (int position = 2; position <= 9; ++position) {
      store::PlayerRecord& p = store::Sides().SidePlayers(kSide, 10 + position);
      p.SavedLineupSpot[n] = static_cast<std::uint8_t>(position - 1);
      p.SavedLineupPosition[n] = static_cast<std::uint8_t>(position);
    }
  }
  // The verdict comes back through shared state, so the number stays selected afterwards and
  // SavedLineupAvailableCount can be read for the same lineup.
  bool Usable(int n) {
    Lineups().SavedLineupNumber = n;
    CheckSavedLineup();
    return Lineups().SavedLineupUsable;
  }
};

TEST_F(SavedLineupsTest, AManInSpotTenNeedsTheDesignatedHitter) {
  SaveLineup(2);
  EXPECT_TRUE(Usable(2));
  // Slot 19 moves from spot 8 to spot 10. That one entry makes the whole lineup unusable, and the
  // same bytes are accepted once the game uses the designated hitter.
  store::Sides().SidePlayers(kSide, 19).SavedLineupSpot[2] = 10;
  EXPECT_FALSE(Usable(2));
  game::Game().Lineup.UseDHThisGame = true;
  EXPECT_TRUE(Usable(2));
}

TEST_F(SavedLineupsTest, BadLineupBytesFromTheFilesAreSkipped) {
  SaveLineup(2);
  store::PlayerRecord& p = store::Sides().SidePlayers(kSide, 12);
  // Both values fit in a byte but lie outside the spots and positions. Dropping this man leaves 8
  // - 1 = 7, exactly the minimum, so the lineup stays usable.
  p.SavedLineupSpot[2] = 200;
  p.SavedLineupPosition[2] = 250;
  EXPECT_TRUE(Usable(2));
  EXPECT_EQ(Lineups().SavedLineupAvailableCount, 7) << "the bad entry is no player of the lineup";
  Lineups().SavedLineupNumber = 12;
  CheckSavedLineup();
  EXPECT_FALSE(Lineups().SavedLineupUsable) << "no lineup 12";
  // The number is still 12 here, and the apply must leave the batting order empty.
  ApplySavedLineup();
  EXPECT_EQ(game::Game().Counts.BattingOrder(kSide, 1), 0);

  Lineups().SavedLineupNumber = 2;
  ApplySavedLineup();
  EXPECT_EQ(p.SavedLineupSpot[2], 200) << "left as it is";
  // Slot 12 was the only man for position 2, so it stays open while the rest of the lineup goes
  // in, beginning with slot 13 at position 3.
  EXPECT_EQ(game::Game().Counts.Fielders(kSide, 2), 0);
  EXPECT_EQ(game::Game().Counts.Fielders(kSide, 3), 13);
}

// A saved lineup of eight with two of them already in the order: six are
// left to apply, below the manager's minimum of seven.
TEST_F(SavedLineupsTest, BelowTheMinimumOnlyThePitcherIsKept) {
  for (const int minimum : {7, 6}) {
    SCOPED_TRACE(testing::Message() << "minimum " << minimum);
    // The second pass must not see the order left by the first, so the state is reset and the
    // fixture built again. The minimum is set after SetUp, which would put it back to 7.
    test::ResetProgramState();
    SetUp();
    store::Managers(kTeam).PresetLineupMinimum = static_cast<std::uint8_t>(minimum);
    BeforeFirstPitch();
    OpposingStarter("R");
    SaveLineup(6);
    PitcherBatsNinth(1);
    game::GameCounts& c = game::Game().Counts;
    // Slots 12 and 13 already stand in spots 1 and 2. The order, its positions and the fielder
    // table are filled together so that they agree about both men.
    for (int position : {2, 3}) {
      c.BattingOrder(kSide, position - 1) = 10 + position;
      c.BattingOrderPosition(kSide, position - 1) = position;
      c.Fielders(kSide, position) = 10 + position;
    }
    Lineups().SavedLineupNumber = 6;
    ApplySavedLineup();
    EXPECT_EQ(Lineups().SavedLineupAvailableCount, 6);
    EXPECT_EQ(c.BattingOrder(kSide, 9), 1);
    EXPECT_EQ(c.Fielders(kSide, 1), 1);
    for (int spot = 1; spot <= 8; ++spot) {
      // Spot 1 belongs to slot 12 and spot 8 to slot 19, hence 11 + spot. With the minimum at 7
      // even the two men placed beforehand are taken out again.
      EXPECT_EQ(c.BattingOrder(kSide, spot), minimum == 7 ? 0 : 11 + spot) << "spot " << spot;
    }
    for (int position = 2; position <= 9; ++position) {
      EXPECT_EQ(c.Fielders(kSide, position), minimum == 7 ? 0 : 10 + position) << "position " << position;
    }
    EXPECT_EQ(Lineups().LineupCheckedFlag[kSide], minimum == 6);
  }
}

TEST_F(SavedLineupsTest, OfTwoMenAtOnePositionTheSecondDropsOut) {
  SaveLineup(3);
  store::PlayerRecord& second = store::Sides().SidePlayers(kSide, 16);
  // Slot 16 was saved at position 6 in spot 5 and now collides with slot 14 at position 4. He
  // loses both saved fields, and spot 5 stays empty instead of the men behind him moving up.
  second.SavedLineupPosition[3] = 4;
  Lineups().SavedLineupNumber = 3;
  ApplySavedLineup();
  EXPECT_EQ(second.SavedLineupSpot[3], 0);
  EXPECT_EQ(second.SavedLineupPosition[3], 0);
  EXPECT_EQ(store::Sides().SidePlayers(kSide, 14).SavedLineupPosition[3], 4) << "the first keeps it";
  EXPECT_EQ(game::Game().Counts.Fielders(kSide, 4), 14);
  EXPECT_EQ(game::Game().Counts.BattingOrder(kSide, 5), 0);
}

TEST_F(SavedLineupsTest, WithNeverAlterNobodyIsLeftOut) {
  BeforeFirstPitch();
  OpposingStarter("R");
  SaveLineup(6);
  // The league rule and the manager's setting are both on, so the men due a rest do not count: 8 -
  // 3 = 5, below seven. The manager's flag set further down brings all eight back.
  store::League().LeagueRules.RequireRest = 1;
  store::Managers(kTeam).SubForTiredPlayers = 1;
  for (int slot = 12; slot <= 14; ++slot) store::Sides().SidePlayers(kSide, slot).ReturnMonth = 99;
  EXPECT_FALSE(Usable(6)) << "three of eight are due a rest";
  store::Managers(kTeam).NeverAlterPresetLineups = 1;
  EXPECT_TRUE(Usable(6));
  EXPECT_EQ(Lineups().SavedLineupAvailableCount, 8);
}

// Outside a game the lineup is built against a right-hander, whatever the
// real opponent: the shortstop who does not bat against right-handers sits.
TEST_F(SavedLineupsTest, OutsideAGameTheRepairBuildsAgainstARightHander) {
  OpposingStarter("L");
  Lineups().OpposingPitcherHand = 1;
  // Slot 30 has a higher last argument than slot 16 at the same position, 160 against 120, so only
  // his limit against right-handers explains why slot 16 plays there.
  Fielder(30, 6, 160).LimitBattingVsRHP = 1;
  PitcherBatsNinth(1);
  FixLineup();
  const game::GameCounts& c = game::Game().Counts;
  EXPECT_EQ(Lineups().OpposingPitcherHand, 2);
  EXPECT_EQ(c.Fielders(2, 1), 0) << "the opposing pitcher is taken off the mound";
  EXPECT_EQ(c.Fielders(kSide, 6), 16);
  for (int position = 2; position <= 9; ++position) EXPECT_GT(c.Fielders(kSide, position), 0);
}

TEST_F(SavedLineupsTest, ClearingKeepsOnlyThePitcher) {
  SaveLineup(1);
  Lineups().SavedLineupNumber = 1;
  ApplySavedLineup();
  // The applied lineup covers spots 1 to 8. The pitcher is added in spot 9 and on the mound, and
  // the clearing has to keep him in both tables.
  PitcherBatsNinth(1);
  ClearLineupExceptPitcher();
  const game::GameCounts& c = game::Game().Counts;
  for (int spot = 1; spot <= 8; ++spot) EXPECT_EQ(c.BattingOrder(kSide, spot), 0);
  EXPECT_EQ(c.BattingOrder(kSide, 9), 1);
  EXPECT_EQ(c.Fielders(kSide, 1), 1);
  for (int position = 2; position <= 8; ++position) EXPECT_EQ(c.Fielders(kSide, position), 0);
}

}  // namespace
}  // namespace zephra::manager
