#include <gtest/gtest.h>

#include <array>

#include "manager/default_settings.h"
#include "manager/usage_preference_tables.h"
#include "store/formulas/side_fielding_tables.h"
#include "support/fixtures/manager_roster_test.h"

namespace zephra::manager {
namespace {

class UsagePreferencesTest : public test::ManagerRosterTest {
 protected:
  store::PlayerRecord& Defaults(int slot) {
    ForSlot(slot, SetDefaultUsagePreferences);
    return store::Sides().SidePlayers(kSide, slot);
  }
  store::PlayerRecord2& Extended(int slot) { return store::Sides().SidePlayers2(kSide, slot); }
};

TEST_F(UsagePreferencesTest, ACloserRelievesFromTheNinthNotWhenBehindNorInBlowouts) {
  // 40 saves in 60 games at 1.1 innings a game.
  Pitcher(1, 60, 0, 40, 198, 20);
  const store::PlayerRecord& p = Defaults(1);
  EXPECT_EQ(p.DontPitchUntil, 9);
  EXPECT_EQ(p.DontPitchWhenBehind, 1);
  EXPECT_EQ(p.DontPitchInBlowouts, 1);
  EXPECT_EQ(p.DontPitchInRelief, 0);
  EXPECT_EQ(p.PullStarterChoice, 0) << "no starts";
  EXPECT_EQ(p.PullForCloser, 0) << "more than 2 saves";
}

TEST_F(UsagePreferencesTest, StartersAndOpeners) {
  // A workhorse: 35 starts, 20 complete games.
  store::PlayerRecord& ace = Pitcher(1, 35, 35, 0, 750, 80);
  ace.Pitching[1].CG = 20;
  // A 2018 opener: 20 starts, no complete games, under an inning a start.
  store::PlayerRecord& opener = Pitcher(2, 20, 20, 0, 50, 6);
  opener.Season = 2018;
  // The same man in 2017.
  store::PlayerRecord& early = Pitcher(3, 20, 20, 0, 50, 6);
  early.Season = 2017;
  // Starts of about an inning and a half.
  store::PlayerRecord& bulk = Pitcher(4, 20, 20, 0, 90, 10);
  bulk.Season = 2019;

  const struct {
    int slot;
    int pullAfterRuns;
    int pullAfterInnings;
  } cases[] = {{1, 8, 0}, {2, 7, 3}, {3, 7, 0}, {4, 7, 5}};
  for (const auto& c : cases) {
    const store::PlayerRecord& p = Defaults(c.slot);
    EXPECT_EQ(p.PullStarterChoice, c.pullAfterRuns) << c.slot;
    EXPECT_EQ(Extended(c.slot).PullStarterOpener, c.pullAfterInnings) << c.slot;
    EXPECT_EQ(p.DontPitchInRelief, 1) << c.slot;
    EXPECT_EQ(p.PullRelieverChoice, 0) << c.slot;
  }
}

TEST_F(UsagePreferencesTest, AShortLeftHandedRelieverFacesOneBatter) {
  // 50 games, 11 outs less than an out a game, mostly against left-handers.
  store::PlayerRecord& p = Pitcher(1, 50, 0, 0, 55, 8, "L");
  p.Against(1, 1).AB = 120;
  p.Against(1, 2).AB = 60;
  Defaults(1);
  EXPECT_EQ(p.OneBatterMax, 1);
  EXPECT_EQ(p.OneInningMax, 1);
  EXPECT_EQ(p.VsLeftSpecialist, 1) << "\"Limit Pitching Vs RHB\"";
  EXPECT_EQ(p.VsRightSpecialist, 0);
  // A pure reliever with few saves: 2 innings a game or less gets the table
  // value 4 plus 1 for working 50 of 162 games (above 0.3 of them: 2).
  EXPECT_EQ(p.DontPitchUntil, 4 + 2);
}

TEST_F(UsagePreferencesTest, APositionPlayerAndAnotherTeamsPlayer) {
  store::PlayerRecord& hitter = Batter(1, 6, 150, 600, 190);
  hitter.BaseRun = 7;
  hitter.Range[6] = 8;
  hitter.DontPitchUntil = 3;
  store::PlayerRecord& stranger = Batter(2, 6, 150, 600, 190);
  stranger.Team = kTeam + 1;
  stranger.DontPitchUntil = 3;

  Defaults(1);
  EXPECT_EQ(hitter.DontPitchUntil, 9) << "never pitched";
  EXPECT_EQ(hitter.PullWhenTired, 0);
  EXPECT_EQ(hitter.NeverPullForPinchHitter, 1) << ".317 over 600 at-bats";
  EXPECT_EQ(hitter.NeverPullForPinchRunners, 1);
  EXPECT_EQ(hitter.UseAsPinchRunner, 0) << "he plays every day";
  EXPECT_EQ(hitter.PullForPinchRunners, 0);
  EXPECT_EQ(hitter.DontUseAsLateDefensiveSub, 1);
  EXPECT_EQ(hitter.DontPullForLateDefensiveSub, 1) << "range 8 at his position";
  EXPECT_EQ(Extended(1).DeactivateOverTargetAB, 0);

  Defaults(2);
  EXPECT_EQ(stranger.DontPitchUntil, 3) << "another team's player is left alone";
}

// The defensive preferences come from the player's own fielding values,
// not from those a player loaded before him left in the slot.
TEST_F(UsagePreferencesTest, FieldingValuesLeftInTheSlotDoNotCount) {
  store::PlayerRecord& p = Batter(1, 4, 60, 150, 35);
  p.Range[4] = 3;
  Defaults(1);
  const store::PlayerRecord before = p;
  store::FieldingTables().FieldingValues(kSide, 1)[4] = 9;
  Defaults(1);
  EXPECT_EQ(p.UseAsLateDefensiveSub, before.UseAsLateDefensiveSub);
  EXPECT_EQ(p.PullForLateDefensiveSub, before.PullForLateDefensiveSub);
  EXPECT_EQ(p.PullForLateDefensiveSub, 1) << "a weak glove over 60 games";
}

TEST_F(UsagePreferencesTest, ReliefInningsBySavesAndOutingLength) {
  const struct {
    double saveShare, inningsPerGame;
    bool starts;
    int inning;
  } cases[] = {
      {0.31, 1.19, false, 9}, {0.31, 2.39, false, 6}, {0.31, 2.4, false, 0}, {0.25, 1.2, false, 7},
      {0.15, 1.6, false, 5},  {0.05, 1.0, false, 4},  {0.05, 2.0, false, 1}, {0.05, 1.0, true, 0},
      {0.15, 1.0, true, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(ReliefFromInning(c.saveShare, c.inningsPerGame, c.starts), c.inning)
        << c.saveShare << " " << c.inningsPerGame << " " << c.starts;
  }
}

TEST_F(UsagePreferencesTest, PinchHitInningsByBattingAndInnings) {
  struct Case {
    double perInning, inningsPerGame, completeGames;
    int season;
    std::array<int, 4> innings;
  };
  const Case cases[] = {
      // A reliever who hardly bats: the first column of each table.
      {0.01, 0.9, 0, 1985, {2, 1, 1, 1}},
      // A starter of 5 innings: every list keeps its base.
      {0.3, 5.0, 0.0, 1985, {8, 8, 7, 7}},
      {0.3, 5.0, 0.3, 1985, {10, 10, 9, 8}},
      {0.3, 5.0, 0.9, 1985, {10, 10, 10, 10}},
      // A two-inning man who bats a fair amount.
      {0.1, 2.5, 0, 1985, {8, 8, 7, 5}},
      // Before 1901 anyone who pitched more than 2 innings a game.
      {0.01, 2.5, 0, 1900, {10, 10, 10, 10}},
  };
  for (const Case& c : cases) {
    const auto lists = PinchHitForWhen(c.perInning, c.inningsPerGame, c.completeGames, c.season);
    for (int situation = 1; situation <= 4; ++situation) {
      EXPECT_EQ(lists[situation], c.innings[static_cast<std::size_t>(situation - 1)])
          << c.perInning << " " << c.inningsPerGame << " situation " << situation;
    }
  }
}

}  // namespace
}  // namespace zephra::manager
