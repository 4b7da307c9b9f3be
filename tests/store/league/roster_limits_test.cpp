/*
 * Checks how SetRosterLimits turns the league's rule choices into an active roster limit and a
 * pitcher limit. It takes its input from shared state, namely the rules, the selected date, the
 * game in progress, the schedule and the current team, and writes both limits back to the league.
 * Each test therefore sets that state first, calls it, and reads the result.
 */
#include <gtest/gtest.h>

#include <vector>

#include "store/league/open/roster_limits.h"
#include "support/fixtures/store_test.h"

namespace zephra::store {
namespace {

class RosterLimitsTest : public test::StoreTest {};

// Appends at the next number; games count from 1, so the count is raised before it is used as an
// index.
void AddGame(int visitor, int home, int month, int day) {
  LeagueTables& league = League();
  ScheduleRecord& game = league.Schedule[++league.ScheduleCount];
  game.VisitorTeam = static_cast<std::uint8_t>(visitor);
  game.HomeTeam = static_cast<std::uint8_t>(home);
  game.Month = static_cast<std::uint8_t>(month);
  game.Day = static_cast<std::uint8_t>(day);
}

TEST_F(RosterLimitsTest, LimitsFollowTheLeagueDate) {
  struct Case {
    const char* name;
    int month, day;
    bool playoffGame;
    int active, pitchers;
  };
  // Opening day choice 11 (25) / 9 pitchers (13); mid-season from June 30:
  // 12 (26) / 10 (14); September 26 (40) / 11 (15); playoffs 12 (26) / 12 (16).
  const std::vector<Case> cases = {
      {"April", 4, 10, false, 25, 13},
      {"June 29", 6, 29, false, 25, 13},
      {"June 30", 6, 30, false, 26, 14},
      {"August", 8, 1, false, 26, 14},
      {"September", 9, 1, false, 40, 15},
      {"Playoff game", 10, 3, true, 26, 16},
  };
  for (const Case& c : cases) {
    LeagueRulesRecord& rules = League().LeagueRules;
    rules.RosterLimitChoice = 11;
    rules.MidSeasonMonth = 6;
    // Zero stands for an unset day, which SetRosterLimits replaces with 30. It is set again for
    // each case because the call before has filled it in.
    rules.MidSeasonDay = 0;
    rules.MidSeasonRosterLimitChoice = 12;
    rules.SeptemberRosterLimitChoice = 26;
    rules.PlayoffRosterLimitChoice = 12;
    rules.PitcherMaxOpeningDay = 9;
    rules.PitcherMaxMidSeason = 10;
    rules.PitcherMaxSeptember = 11;
    rules.PitcherMaxPlayoffs = 12;
    game::Game().GameInProgress = c.playoffGame;
    game::Game().PlayoffGame = c.playoffGame;
    // The date goes into both the game and the league, so the expected limit does not depend on
    // which of them is consulted.
    game::Game().CurrentMonth = c.month;
    game::Game().CurrentDay = c.day;
    League().SelectedMonth = c.month;
    League().SelectedDay = c.day;
    SetRosterLimits();
    EXPECT_EQ(rules.MidSeasonDay, 30) << c.name;
    EXPECT_EQ(League().ActiveRosterLimit, c.active) << c.name;
    EXPECT_EQ(League().PitcherLimit, c.pitchers) << c.name;
  }
}

TEST_F(RosterLimitsTest, NoLimitAndTheCap) {
  struct Case {
    int rosterChoice, pitcherChoice;
    int active, pitchers;
  };
  // A choice of 0 means no limit and gives 101. Otherwise a roster choice adds 14 and a pitcher
  // choice adds 4, capped at 45: 30 gives 44, 31 gives exactly 45, and 40 would give 54 but is cut
  // to 45. For pitchers, 40 gives 44, 41 gives 45 and 50 is cut.
  for (const Case& c : std::vector<Case>{{0, 0, 101, 101}, {40, 50, 45, 45}, {31, 41, 45, 45}, {30, 40, 44, 44}}) {
    League().LeagueRules.RosterLimitChoice = static_cast<std::uint8_t>(c.rosterChoice);
    League().LeagueRules.PitcherMaxOpeningDay = static_cast<std::uint8_t>(c.pitcherChoice);
    SetRosterLimits();
    EXPECT_EQ(League().ActiveRosterLimit, c.active) << c.rosterChoice;
    EXPECT_EQ(League().PitcherLimit, c.pitchers) << c.pitcherChoice;
  }
}

TEST_F(RosterLimitsTest, ADoubleheaderAddsItsExtraPlayersAboveTheCap) {
  LeagueRulesRecord& rules = League().LeagueRules;
  rules.RosterLimitChoice = 40;
  rules.DoubleheaderExtraPlayers = 2;
  // Team 5 plays twice on July 4, once at home and once away, and not at all on July 5.
  AddGame(3, 5, 7, 4);
  AddGame(5, 3, 7, 4);
  AddGame(3, 6, 7, 5);
  League().SelectedMonth = 7;
  Cursor().CurrentTeam = 5;

  League().SelectedDay = 4;
  SetRosterLimits();
  // The choice of 40 is capped at 45 first and the 2 extra players come on top; capping last would
  // lose them.
  EXPECT_EQ(League().ActiveRosterLimit, 47);

  League().SelectedDay = 5;
  SetRosterLimits();
  EXPECT_EQ(League().ActiveRosterLimit, 45);

  // Without a current team there is no doubleheader to look up, so the plain cap applies even on
  // July 4.
  Cursor().CurrentTeam = 0;
  League().SelectedDay = 4;
  SetRosterLimits();
  EXPECT_EQ(League().ActiveRosterLimit, 45);
}

}  // namespace
}  // namespace zephra::store
