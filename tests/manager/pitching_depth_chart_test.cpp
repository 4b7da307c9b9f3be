#include <gtest/gtest.h>

#include "manager/default_settings.h"
#include "manager/depth_ranking.h"
#include "manager/pitcher_role_weights.h"
#include "support/fixtures/manager_roster_test.h"

namespace zephra::manager {
namespace {

class PitchingDepthChartTest : public test::ManagerRosterTest {
 protected:
  const store::PlayerRecord& At(int slot) { return store::Sides().SidePlayers(kSide, slot); }
};

TEST_F(PitchingDepthChartTest, StartsBeyondGamesAreLoweredBeforeTheRotationIsWeighed) {
  // Slot 1's line claims 15 starts in 10 games; slot 2 is the same pitcher
  // with an honest line. Equal starters put the higher slot first.
  Pitcher(1, 10, 15, 0, 180, 20);
  Pitcher(2, 10, 10, 0, 180, 20);
  SetDefaultPitchingDepthChart();
  EXPECT_EQ(At(1).Pitching[1].GS, 10) << "the stored line is repaired";
  EXPECT_EQ(At(2).BullpenSpot, 14) << "first in the rotation";
  EXPECT_EQ(At(1).BullpenSpot, 13) << "weighed on 10 starts, so second";
}

TEST_F(PitchingDepthChartTest, AmongEqualClosersTheHighestSlotComesFirst) {
  for (int slot : {2, 4, 6, 8}) Pitcher(slot, 60, 0, 30, 200, 20);
  SetDefaultPitchingDepthChart();
  for (int hand = 1; hand <= 2; ++hand) {
    EXPECT_EQ(At(8).CloserRank[hand], 5) << hand;
    EXPECT_EQ(At(6).CloserRank[hand], 4) << hand;
    EXPECT_EQ(At(4).CloserRank[hand], 3) << hand;
    EXPECT_EQ(At(2).CloserRank[hand], 2) << hand;
  }
}

TEST_F(PitchingDepthChartTest, RotationSpotStartersAndOtherTeams) {
  // Three starters, a swingman with a few starts, a pure reliever, and a
  // starter of another team in slot 9.
  Pitcher(1, 33, 33, 0, 660, 70);
  Pitcher(2, 30, 30, 0, 540, 80);
  Pitcher(3, 25, 25, 0, 400, 60);
  Pitcher(4, 40, 5, 1, 270, 40);
  Pitcher(5, 60, 0, 2, 210, 25);
  store::PlayerRecord& stranger = Pitcher(9, 33, 33, 0, 700, 60);
  stranger.Team = kTeam + 1;
  stranger.BullpenSpot = 14;
  SetDefaultPitchingDepthChart();
  EXPECT_EQ(At(1).BullpenSpot, 14);
  EXPECT_EQ(At(2).BullpenSpot, 13);
  EXPECT_EQ(At(3).BullpenSpot, 12);
  EXPECT_EQ(At(4).BullpenSpot, 11) << "fewer than five starters: the swingman is fourth, nobody fifth";
  EXPECT_EQ(At(5).BullpenSpot, 0) << "no starts, no starter weight";
  EXPECT_EQ(At(9).BullpenSpot, 0) << "another team's player gets no rank";
  EXPECT_EQ(At(9).CloserRank[1] + At(9).SetupRank[2] + At(9).LongRelief + At(9).MopUp, 0);
  EXPECT_GT(At(5).SetupRank[2], 0) << "the reliever sets up";
}

TEST_F(PitchingDepthChartTest, AReliefSaverGetsTheCloserFloorOfHisOwnHand) {
  // One save in nine relief games: weights of 0 and 1 before the floor.
  const PitcherFacts rightHander{9, 0, 1, 4, 27, 4.0, 162, 'R'};
  PitcherRoleWeights w = WeighPitcherRoles(rightHander, 0.3, false, 1985);
  EXPECT_EQ(w.CloserVsLeft, 1);
  EXPECT_EQ(w.CloserVsRight, 2);
  PitcherFacts leftHander = rightHander;
  leftHander.Throws = 'L';
  w = WeighPitcherRoles(leftHander, 0.4, false, 1985);
  EXPECT_EQ(w.CloserVsLeft, 2);
  EXPECT_EQ(w.CloserVsRight, 1);
}

// A weight past a byte's range is held at its end, never wrapped.
TEST_F(PitchingDepthChartTest, WeightsAreClampedToAByte) {
  EXPECT_EQ(ByteWeight(948), 255);
  EXPECT_EQ(ByteWeight(-152.5), 0);
  EXPECT_EQ(ByteWeight(157.5), 158);
  EXPECT_EQ(ByteWeight(2.5), 2);
  // A long man with a few starts: his long-relief weight of 158 is
  // multiplied by 6.
  const PitcherFacts longMan{200, 25, 0, 533, 3600, 4.0, 162, 'R'};
  EXPECT_EQ(WeighPitcherRoles(longMan, 0.3, true, 1985).LongRelief, 255);
}

// Under "Real Life Usage" weights are scaled to a 162-game season, at most
// threefold; a season length not known counts as 162.
TEST_F(PitchingDepthChartTest, RealLifeWeightsScaleTo162Games) {
  const struct {
    int seasonGames;
    int starter;
  } cases[] = {{162, 34}, {154, 36}, {40, 102}, {0, 34}};
  for (const auto& c : cases) {
    const PitcherFacts starter{30, 30, 0, 60, 600, 2.7, c.seasonGames, 'R'};
    EXPECT_EQ(WeighPitcherRoles(starter, 0.3, false, 1985).Starter, c.starter) << c.seasonGames;
  }
}

}  // namespace
}  // namespace zephra::manager
