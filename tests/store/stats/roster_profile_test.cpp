/*
 * Checks how TallyTeamRosterProfile sums up one team's players: head count, ages, pitching roles,
 * games by position and payroll. The cursor names the team and the side whose slots are searched,
 * and the sums go into shared tables indexed by team number. Because each call adds to what the
 * tables hold, a test that wants fresh figures must empty them first. SetUp gives three players
 * who count and two who must be passed over.
 */
#include <gtest/gtest.h>

#include <cstdint>

#include "store/stats/teams/roster_profile.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

constexpr int kTeam = 12;
constexpr int kOtherTeam = 13;
constexpr int kSide = 2;

class RosterProfileTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Cursor().CurrentTeam = kTeam;
    Cursor().CurrentSide = kSide;

    // Slot 1: a starter who also relieved. Slot 2: a reliever who played
    // the outfield. Slot 3: a catcher and first baseman.
    PlayerRecord& starter = Player(1, kTeam, 30, 400, 8000000);
    starter.Pitching[1].G = 32;
    // 32 games with 28 starts leave 4 in relief, so this pitcher counts both as a starter and as a
    // reliever.
    starter.Pitching[1].GS = 28;
    PlayerRecord& reliever = Player(2, kTeam, 25, 60, 600000);
    reliever.Pitching[1].G = 70;
    reliever.Fielding(8, 1).G = 3;
    PlayerRecord& catcher = Player(3, kTeam, 33, 250, 3000000);
    catcher.Fielding(2, 1).G = 120;
    catcher.Fielding(3, 1).G = 15;
    // Replay-season games do not count.
    catcher.Fielding(4, 2).G = 9;
    catcher.Pitching[2].G = 1;

    // Slot 4: traded away; slot 5: the team's "+100" form. Neither counts.
    for (int slot : {4, 5}) {
      // Both get high figures in every field set here, so counting either by mistake would upset
      // the totals.
      PlayerRecord& other = Player(slot, slot == 4 ? kOtherTeam : kTeam + 100, 40, 999, 9999999);
      other.Pitching[1].G = 10;
      other.Fielding(6, 1).G = 50;
    }
  }

  // The two salaries live in different tables, and the league's salary scale decides which one the
  // payroll uses.
  static PlayerRecord& Player(int slot, int team, int age, int computedSalary, int realSalary) {
    PlayerRecord& player = Sides().SidePlayers(kSide, slot);
    player.Team = static_cast<std::int16_t>(team);
    player.Age = static_cast<std::uint8_t>(age);
    ValueTables().PlayerSalaries(kSide, slot) = computedSalary;
    Sides().SidePlayers2(kSide, slot).Salary = realSalary;
    return player;
  }
};

TEST_F(RosterProfileTest, AddsTheTeamPlayersOfTheRealSeason) {
  TallyTeamRosterProfile();
  const RosterProfileTables& p = RosterProfile();
  EXPECT_EQ(p.RosterPlayerCount[kTeam], 3);
  EXPECT_EQ(p.RosterAgeTotal[kTeam], 30 + 25 + 33);
  // The two pitchers. The catcher's one game on the mound belongs to the replay season and does
  // not make him a third.
  EXPECT_EQ(p.RosterPositionPlayers(1, kTeam), 2);
  EXPECT_EQ(p.RosterStarterCount[kTeam], 1);
  EXPECT_EQ(p.RosterStarts[kTeam], 28);
  EXPECT_EQ(p.RosterRelieverCount[kTeam], 2);
  EXPECT_EQ(p.RosterReliefGames[kTeam], 4 + 70);

  const struct {
    int position, players, games;
  } positions[] = {{2, 1, 120}, {3, 1, 15}, {4, 0, 0}, {6, 0, 0}, {8, 1, 3}, {9, 0, 0}};
  for (const auto& c : positions) {
    EXPECT_EQ(p.RosterPositionPlayers(c.position, kTeam), c.players) << c.position;
    EXPECT_EQ(p.RosterPositionGames(c.position, kTeam), c.games) << c.position;
  }
  EXPECT_EQ(p.RosterPlayerCount[kOtherTeam], 0);
  EXPECT_EQ(p.RosterPlayerCount[kTeam + 100], 0);
}

// Scale 0 gives 710 * 10000 = 7100000, scale 1 gives 11600000 from the real salaries, and scale 2
// gives no payroll at all.
TEST_F(RosterProfileTest, PayrollFollowsTheLeaguesSalaryScale) {
  const struct {
    int scale;
    std::int64_t payroll;
  } cases[] = {
      {0, (400 + 60 + 250) * std::int64_t{10000}},  // computed salaries, in units of 10000
      {1, 8000000 + 600000 + 3000000},              // the real salaries of the extended records
      {2, 0},
  };
  for (const auto& c : cases) {
    // Without this the payroll of the previous scale would be carried into the next case.
    RosterProfile() = RosterProfileTables{};
    League().LeagueRules.SalaryScale = static_cast<std::uint8_t>(c.scale);
    TallyTeamRosterProfile();
    EXPECT_EQ(RosterProfile().RosterPayroll[kTeam], c.payroll) << c.scale;
  }
}

TEST_F(RosterProfileTest, EachTeamAddsToWhatTheTablesHold) {
  TallyTeamRosterProfile();
  TallyTeamRosterProfile();
  EXPECT_EQ(RosterProfile().RosterPlayerCount[kTeam], 6);
  EXPECT_EQ(RosterProfile().RosterPositionGames(2, kTeam), 240);

  Cursor().CurrentTeam = kOtherTeam;
  TallyTeamRosterProfile();
  // The player in slot 4 belongs to this team, so he counts now, and the sums of the first team
  // stay as they were.
  EXPECT_EQ(RosterProfile().RosterPlayerCount[kOtherTeam], 1);
  EXPECT_EQ(RosterProfile().RosterPositionGames(6, kOtherTeam), 50);
  EXPECT_EQ(RosterProfile().RosterPlayerCount[kTeam], 6);
}

TEST_F(RosterProfileTest, AFullRosterOfTheLargestSalariesDoesNotWrap) {
  League().LeagueRules.SalaryScale = 1;
  // Overwrites the players of SetUp as well, so that every slot counts. Two such salaries already
  // exceed 32 bits, which is why the payroll needs a 64-bit sum.
  for (int slot = 1; slot <= kRosterSlots; ++slot) Player(slot, kTeam, 30, 0, INT32_MAX);
  TallyTeamRosterProfile();
  EXPECT_EQ(RosterProfile().RosterPayroll[kTeam], std::int64_t{INT32_MAX} * kRosterSlots);
}

TEST_F(RosterProfileTest, ANumberThatIsNotATeamAddsNothing) {
  for (int team : {0, 99, 150}) {
    Cursor().CurrentTeam = team;
    TallyTeamRosterProfile();
  }
  // Comparing the whole tables also catches a sum written under another team's index.
  EXPECT_EQ(RosterProfile(), RosterProfileTables{});
}

}  // namespace
}  // namespace zephra::store
