/*
 * Checks how a side's players are sorted into groups and counted. CountRosterByGroup reads the
 * player records, injuries, used marks and the state of the game, and leaves its totals in the
 * shared Roster(). It also changes state outside those totals: it sets the current team and,
 * between games, clears used marks. The tests share one small roster and alter one condition at a
 * time.
 */
#include "manager/roster_counts.h"

#include <gtest/gtest.h>

#include "game/state.h"
#include "manager/state.h"
#include "support/fixtures/manager_roster_test.h"

namespace zephra::manager {
namespace {

class RosterCountsTest : public test::ManagerRosterTest {
 protected:
  void SetUp() override {
    ManagerRosterTest::SetUp();
    // A starter, a pitcher of 10 starts in 20 games, a utility infielder, a
    // first baseman who caught 5 games, a first baseman and left fielder of
    // 40 games each, an injured catcher and a player of another team.
    Pitcher(1, 32, 32, 0, 600, 70);
    Pitcher(2, 20, 10, 0, 200, 30);
    store::PlayerRecord& utility = Batter(3, 4, 50, 150, 40);
    utility.Fielding(5, 1).G = 30;
    utility.Fielding(6, 1).G = 20;
    store::PlayerRecord& backup = Batter(4, 3, 60, 200, 50);
    backup.Fielding(2, 1).G = 5;
    store::PlayerRecord& split = Batter(5, 3, 40, 300, 80);
    split.Fielding(7, 1).G = 40;
    store::PlayerRecord& hurt = Batter(6, 2, 100, 300, 80);
    // The return date is what makes him injured: he is one of the 6 players of the team but not of
    // the 5 available.
    hurt.ReturnMonth = 5;
    hurt.ReturnDay = 10;
    // He sits in one of the side's slots but belongs to another team, so he is left out even of
    // the team's count.
    Batter(7, 8, 150, 600, 180).Team = kTeam + 1;
  }
};

TEST_F(RosterCountsTest, GroupsTheAvailablePlayers) {
  store::Cursor().CurrentTeam = 0;
  store::Cursor().PlayerSlot = 42;
  CountRosterByGroup();
  const RosterCounts& r = Roster();
  EXPECT_EQ(store::Cursor().CurrentTeam, kTeam) << "the side's team becomes the current team";
  EXPECT_EQ(store::Cursor().PlayerSlot, 42);
  EXPECT_EQ(r.TeamPlayerCount, 6);
  EXPECT_EQ(r.PitcherCount, 2);
  EXPECT_EQ(r.AvailablePlayerCount, 5) << "the injured catcher is not available";
  EXPECT_EQ(r.AvailablePitcherCount, 2);
  EXPECT_EQ(r.StarterCount, 1) << "10 starts in 20 games make no starter";
  // The last 1 is the man split between first and left, who is also the one outfielder. A player
  // can count in several groups, so the groups may add up to more than the players.
  EXPECT_EQ(r.InfielderCount, 3 + 1 + 1) << "the utility man counts at 2B, 3B and SS";
  EXPECT_EQ(r.OutfielderCount, 1);
  EXPECT_EQ(r.CatcherCount, 0) << "between games a first baseman who caught is no catcher";
  EXPECT_EQ(r.PrimaryPosition(kSide, 5), 7) << "40 games at first and in left: the higher position";
  EXPECT_EQ(r.PrimaryPosition(kSide, 4), 3);
  EXPECT_EQ(r.PrimaryPosition(kSide, 1), 1);
}

TEST_F(RosterCountsTest, APlayerWhoNeverFieldedHasNoPrimaryPosition) {
  // He has at-bats but no games in the field. That raises the available players from 5 to 6, while
  // infielders and outfielders stay at 5 + 1.
  Player(8).SeasonBatting.AB = 40;
  CountRosterByGroup();
  EXPECT_EQ(Roster().PrimaryPosition(kSide, 8), 0);
  EXPECT_EQ(Roster().AvailablePlayerCount, 6);
  EXPECT_EQ(Roster().InfielderCount + Roster().OutfielderCount, 6) << "he adds to no group";
}

TEST_F(RosterCountsTest, SpareCatchersCountFromTheSecondInning) {
  game::GameState& game = game::Game();
  game.GameInProgress = true;
  game.GameUnderWay = true;
  // The regular catcher is injured, so the one catcher counted from the 2nd inning is the first
  // baseman who caught 5 games.
  for (const auto& [inning, catchers] : {std::pair{1, 0}, std::pair{2, 1}}) {
    game.Counts.Inning = inning;
    CountRosterByGroup();
    EXPECT_EQ(Roster().CatcherCount, catchers) << "inning " << inning;
  }
}

TEST_F(RosterCountsTest, UsedMarksAreClearedOnlyBetweenGames) {
  store::Sides().UsedInGame(kSide, 3) = 1;
  store::Sides().UsedInGame(kSide, 4) = 1;
  // The 1 marks slot 4 as not available on the date. During the game both used men drop out, 5 - 2
  // = 3; afterwards slot 3 is free again, which makes 4, and slot 4 stays out.
  store::Sides().PlayerAvailability(kSide, 4) = 1;
  game::Game().GameInProgress = true;
  CountRosterByGroup();
  EXPECT_EQ(store::Sides().UsedInGame(kSide, 3), 1) << "during a game";
  EXPECT_EQ(Roster().AvailablePlayerCount, 3);
  game::Game().GameInProgress = false;
  CountRosterByGroup();
  EXPECT_EQ(store::Sides().UsedInGame(kSide, 3), 0);
  EXPECT_EQ(store::Sides().UsedInGame(kSide, 4), 1) << "not available on the date: the mark stays";
  EXPECT_EQ(Roster().AvailablePlayerCount, 4);
}

TEST_F(RosterCountsTest, RestedPitchersOnlyGrow) {
  store::FatigueTables().EstimatedPitchCount(kSide, 1) = 95;
  store::FatigueTables().EstimatedPitchCount(kSide, 2) = 70;
  CountRosterByGroup();
  EXPECT_EQ(Roster().RestedPitcherCount[kSide], 1);
  // One of the two pitchers counts as rested, and the second call adds him again. Whoever needs a
  // true count must clear this field before calling.
  CountRosterByGroup();
  EXPECT_EQ(Roster().RestedPitcherCount[kSide], 2) << "cleared by the bench tables, not here";
}

}  // namespace
}  // namespace zephra::manager
