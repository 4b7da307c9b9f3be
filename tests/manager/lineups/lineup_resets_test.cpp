/*
 * Checks the bulk changes to a side's players: usage targets taken from real totals, the clearing
 * and rebuilding of the saved lineups, and the expected at-bats that the lineup builder derives
 * from a target. The tests place players in roster slots through the fixture's helpers, call
 * manager functions that work on the shared store and game state, and read the same records back.
 * Several references are taken before the call and read after it, so the functions must change the
 * records in place.
 */
#include <gtest/gtest.h>

#include <set>

#include "game/state.h"
#include "manager/default_settings.h"
#include "manager/lineups/builder_context.h"
#include "manager/state.h"
#include "store/state/state.h"
#include "support/fixtures/lineup_test.h"

namespace zephra::manager {
namespace {

class LineupResetsTest : public test::LineupTest {
 protected:
  // Slots 12 to 19 get one fielder for each position 2 to 9, slots 20 and 21 a second man at
  // positions 3 and 6, and slot 1 the pitcher. Eight different positions are covered, enough for
  // eight distinct spots in a rebuilt lineup.
  void Squad() {
    for (int position = 2; position <= 9; ++position) Fielder(10 + position, position, 120);
    Fielder(20, 3, 40);
    Fielder(21, 6, 40);
    Pitcher(1, 30, 30, 0, 600, 70).PlayerId = 1;
  }
};

TEST_F(LineupResetsTest, UsageTargetsAreTheRealTotalsOrTenPercentMore) {
  store::PlayerRecord& batter = Batter(2, 4, 120, 401, 110);
  store::PlayerRecord& pitcher = Pitcher(3, 20, 5, 0, 100, 20);
  SetUsageLimitsToActual();
  EXPECT_EQ(batter.TargetAtBats, 401);
  EXPECT_EQ(pitcher.TargetGames, 20);
  EXPECT_EQ(pitcher.TargetStarts, 5);
  EXPECT_EQ(pitcher.TargetInnings, 33);
  SetUsageLimitsPlusTenPercent();
  EXPECT_EQ(batter.TargetAtBats, 441) << "441.1 rounds down";
  EXPECT_EQ(pitcher.TargetGames, 22);
  EXPECT_EQ(pitcher.TargetInnings, 36) << "33 x 1.1 = 36.3";
}

TEST_F(LineupResetsTest, ClearingEmptiesAllTenLineupsOfEverySlot) {
  // Slot 60 gets nothing but a lineup spot, so the clearing has to reach slots that no helper has
  // filled. Lineup 10 below is the last one, which would show a loop that stops one short.
  store::PlayerRecord& other = store::Sides().SidePlayers(kSide, 60);
  other.SavedLineupSpot[4] = 3;
  Fielder(12, 2, 100).SavedLineupPosition[10] = 2;
  ClearSavedLineups();
  EXPECT_EQ(other.SavedLineupSpot[4], 0);
  EXPECT_EQ(store::Sides().SidePlayers(kSide, 12).SavedLineupPosition[10], 0);
}

TEST_F(LineupResetsTest, RebuildingFillsLineupsOneAndSixOnly) {
  Squad();
  for (int slot : {12, 13, 20}) {
    store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
    p.SavedLineupSpot[3] = 1;
    p.SavedLineupPosition[8] = 4;
    p.BattingExtra[3].G = 1;
    p.Pitching[3].G = 1;
  }
  game::GameState& game = game::Game();
  game.GameInProgress = true;
  game.GameUnderWay = true;
  game.Counts.Fielders(2, 1) = 5;
  RebuildTeamLineups();
  EXPECT_FALSE(game.GameInProgress);
  EXPECT_FALSE(game.GameUnderWay);
  EXPECT_EQ(game.SideManagerType[kSide], game::ManagerType::Computer);
  EXPECT_EQ(game.Counts.Fielders(2, 1), 0) << "the other side's game tables are cleared";
  // The sets count distinct values, so two men sharing a spot or position would bring the size
  // below 8. Size 0 elsewhere shows that the old spot in lineup 3 and the old position in lineup 8
  // are gone.
  for (int lineup = 1; lineup <= 10; ++lineup) {
    std::set<int> spots;
    std::set<int> positions;
    for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
      const store::PlayerRecord& p = store::Sides().SidePlayers(kSide, slot);
      if (p.SavedLineupSpot[lineup] > 0) spots.insert(p.SavedLineupSpot[lineup]);
      if (p.SavedLineupPosition[lineup] > 0) positions.insert(p.SavedLineupPosition[lineup]);
    }
    const bool rebuilt = lineup == 1 || lineup == 6;
    EXPECT_EQ(spots.size(), rebuilt ? 8u : 0u) << "lineup " << lineup;
    EXPECT_EQ(positions.size(), rebuilt ? 8u : 0u) << "lineup " << lineup;
  }
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    EXPECT_EQ(store::Sides().SidePlayers(kSide, slot).BattingExtra[3].G, 0);
    EXPECT_EQ(store::Sides().SidePlayers(kSide, slot).Pitching[3].G, 0);
  }
}

// A side table without the player's season games reads them as 162, so his
// expected at-bats stay a share of his target.
TEST_F(LineupResetsTest, ExpectedAtBatsReadNoSeasonGamesAs162) {
  store::PlayerRecord& p = Fielder(12, 2, 100);
  p.TargetAtBats = 324;
  store::Teams(kTeam).Wins = 10;
  store::Teams(kTeam).Losses = 9;
  store::UsageTables().SideSeasonGames(kSide, 12) = 0;
  BuilderContext c;
  PrepareBuild(c);
  SetSeasonValues(c);
  // The record of 10 wins and 9 losses makes 19 games, 20 with the next one: 20 / 162 x 324 = 40
  // at-bats.
  EXPECT_DOUBLE_EQ(c.players[12].expectedAtBats, 20.0 / 162 * 324);
  store::UsageTables().SideSeasonGames(kSide, 12) = 100;
  // The context is prepared again so that it picks up the changed table: 20 / 100 x 324 = 64.8.
  PrepareBuild(c);
  SetSeasonValues(c);
  EXPECT_DOUBLE_EQ(c.players[12].expectedAtBats, 20.0 / 100 * 324);
}

}  // namespace
}  // namespace zephra::manager
