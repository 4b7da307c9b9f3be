/*
 * Tests how batters are weighed and ranked for the pinch-hit lists and position depth charts. Two
 * tests feed hand-made facts to the weight functions and compare the results with worked figures
 * or with each other. The other two put players on the fixture's side, run the default-setting
 * functions and read the ranks written back to the player records. In the ranks a higher number is
 * a better place, and 0 means not listed.
 */
#include <gtest/gtest.h>

#include "manager/batter_chart_weights.h"
#include "manager/default_settings.h"
#include "support/fixtures/manager_roster_test.h"

namespace zephra::manager {
namespace {

class BatterChartsTest : public test::ManagerRosterTest {
 protected:
  const store::PlayerRecord& At(int slot) { return store::Sides().SidePlayers(kSide, slot); }

  // A baseline that passes as a full-time player, from which each test changes only what it
  // examines. The at-bats by hand, 150 and 370, add up to the 520 in total.
  static BatterChartFacts Regular() {
    BatterChartFacts f;
    f.BattingGames = 140;
    f.AtBats = 520;
    f.Walks = 50;
    f.AtBatsVsHand = {{150, 370}};
    f.GamesAt[3] = 140;
    f.Bats = 'L';
    f.RunRate = {{4.5, 5.5}};
    f.HittingValue = {{0.4, 0.45}};
    return f;
  }
};

TEST_F(BatterChartsTest, CatchingAndPitchingCountAgainstPinchHitting) {
  BatterChartFacts batter = Regular();
  batter.AtBats = 300;
  const double plain = PinchHitWeight(batter, 2, false);
  // Without a positive starting weight the ratio checks below would hold trivially, as 0 times any
  // factor is 0.
  ASSERT_GT(plain, 0);
  batter.GamesAt[2] = 60;
  EXPECT_NEAR(PinchHitWeight(batter, 2, false), plain * 0.04, 1e-9) << "a catcher of 60 games";
  batter.GamesAt[2] = 30;
  EXPECT_NEAR(PinchHitWeight(batter, 2, false), plain * 0.2, 1e-9);
  // Catching games are cleared so that the zero weight can come only from the two pitching
  // appearances.
  batter.GamesAt[2] = 0;
  batter.PitchingGames = 2;
  EXPECT_EQ(PinchHitWeight(batter, 2, false), 0) << "a fielder who pitched twice";
}

TEST_F(BatterChartsTest, PinchHitListsRankTeamBattersWhoNeverPitched) {
  Batter(1, 3, 120, 400, 120, "L");
  Batter(2, 7, 90, 250, 70);
  store::PlayerRecord& twoWay = Batter(3, 9, 130, 450, 140);
  twoWay.Pitching[1].G = 2;
  store::PlayerRecord& stranger = Batter(4, 8, 130, 450, 140);
  stranger.Team = kTeam + 1;
  // A leftover rank for a player of another team: the call has to wipe it to 0, not just skip him.
  stranger.PinchHitRank[2] = 15;
  SetDefaultPinchHitLists();
  for (int hand = 1; hand <= 2; ++hand) {
    EXPECT_GT(At(1).PinchHitRank[hand], 0) << hand;
    EXPECT_GT(At(2).PinchHitRank[hand], 0) << hand;
    EXPECT_EQ(At(3).PinchHitRank[hand], 0) << "pitched in two games, hand " << hand;
    EXPECT_EQ(At(4).PinchHitRank[hand], 0) << "another team's player, hand " << hand;
  }
  // The sum of 29 fixes that these two hold places 15 and 14 without saying which of them comes
  // first.
  EXPECT_EQ(At(1).PinchHitRank[2] + At(2).PinchHitRank[2], 15 + 14) << "the first two places";
}

TEST_F(BatterChartsTest, DepthChartsRankPlayersAtTheirPositions) {
  // A shortstop regular, a backup infielder and a designated hitter who
  // rarely fields; the backup's box limits him against left-handers.
  Batter(1, 6, 150, 560, 160);
  store::PlayerRecord& backup = Batter(2, 6, 30, 90, 22);
  // Gives the backup games at position 4 as well, where he has no rival and so leads the chart,
  // even for hand 1, the left-handers he is limited against.
  backup.Fielding(4, 1).G = 40;
  backup.LimitBattingVsLHP = 1;
  store::PlayerRecord& hitter = Batter(3, 3, 10, 500, 150, "L");
  // His 140 games here, against 10 in the field, are what put him on the chart of position 10.
  hitter.BattingExtra[1].G = 140;
  store::UsageTables().SideSeasonGames(kSide, 2) = 12;
  SetDefaultPositionDepthCharts();

  for (int hand = 1; hand <= 2; ++hand) {
    EXPECT_EQ(At(1).DepthRank(6, hand), 7) << "the regular starts at shortstop, hand " << hand;
    EXPECT_EQ(At(2).DepthRank(6, hand), 6) << "the backup is next, limited or not, hand " << hand;
    EXPECT_EQ(At(3).DepthRank(10, hand), 7) << "the designated hitter, hand " << hand;
    EXPECT_EQ(At(1).DepthRank(2, hand), 0) << "nobody has caught, hand " << hand;
  }
  EXPECT_EQ(At(2).DepthRank(4, 1), 7);
  EXPECT_EQ(store::UsageTables().SideSeasonGames(kSide, 2), 30) << "a season shorter than 30 games is raised";
}

TEST_F(BatterChartsTest, PositionWeightsByUsage) {
  BatterChartFacts shortstop = Regular();
  // Clears the baseline's 140 games at position 3, which would otherwise count in his share of
  // games at shortstop.
  shortstop.GamesAt = {};
  shortstop.GamesAt[6] = 150;
  shortstop.BattingGames = 150;
  shortstop.Bats = 'S';
  shortstop.HittingValue = {{0.4, 0.4}};
  // Real life: his batting games, share 1 and the bonus of 121 games or more.
  EXPECT_NEAR(PositionChartWeight(shortstop, 6, 2, false), 150 * 0.5 * 1.3, 1e-9);
  // Player quality: a base of 162 from 10 games on; an eighth of his games
  // there gives a share factor of 0.6, softened to (0.6 + 1) / 2.
  shortstop.GamesAt[6] = 10;
  // With 10 games at shortstop and 70 here, his share at shortstop is 10 / 80, the eighth worked
  // out above.
  shortstop.GamesAt[4] = 70;
  // 162 x 0.5 x 0.8 comes to 64.8.
  EXPECT_NEAR(PositionChartWeight(shortstop, 6, 2, true), 162 * 0.5 * 0.8, 1e-9);
  // A left-handed batter against left-handers under real life: x 0.8.
  BatterChartFacts lefty = shortstop;
  lefty.Bats = 'L';
  // The two differ only in the batting hand, so the ratio isolates that factor. This 0.8 has
  // nothing to do with the softened share of 0.8 above.
  EXPECT_NEAR(PositionChartWeight(lefty, 4, 1, false), PositionChartWeight(shortstop, 4, 1, false) * 0.8, 1e-9);
}

}  // namespace
}  // namespace zephra::manager
