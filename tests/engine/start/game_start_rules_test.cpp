/*
 * Checks rules settled before the first pitch: balls for a walk and strikes for a strikeout by
 * season, the start time, and whether a designated hitter bats. Each test writes its inputs
 * straight into the shared league store and game state, calls one engine function, and compares
 * the returned value or the state it left behind. The fixture seats team 1 as visitors and team 41
 * at home, one from each league; the designated hitter test reseats the sides for its own
 * pairings.
 */
#include <gtest/gtest.h>

#include "engine/start/designated_hitter_rule.h"
#include "engine/start/era_rules.h"
#include "engine/start/start_time.h"
#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"
#include "support/fixtures/store_test.h"

namespace zephra::engine {
namespace {

class GameStartRulesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    Teams(1, 41);
  }
  static void Teams(int visitors, int home) {
    store::Sides().SideTeam[1] = visitors;
    store::Sides().SideTeam[2] = home;
  }
  static store::LeagueRulesRecord& Rules() { return store::League().LeagueRules; }
};

TEST_F(GameStartRulesTest, OldErasPlayWithMoreBallsForAWalk) {
  struct Case {
    int season;
    int balls;
    int strikes;
  };
  const Case cases[] = {{1879, 4, 3}, {1880, 8, 3}, {1881, 7, 3}, {1883, 7, 3}, {1884, 6, 3}, {1885, 6, 3},
                        {1886, 5, 3}, {1887, 5, 4}, {1888, 5, 3}, {1889, 4, 3}, {2019, 4, 3}};
  for (const Case& k : cases) {
    for (int league = 1; league <= 2; ++league) {
      // The era code packs season and league into one number: 1876 in league 1 is 2, and 1884
      // gives 18 for league 1 and 19 for league 2. Codes 0 and 1 stay free for the settings tried
      // in the next test.
      Rules().RulesGameEra = static_cast<std::int16_t>(2 + 2 * (k.season - 1876) + (league - 1));
      ApplyEraRules();
      const game::GameCounts& c = game::Game().Counts;
      EXPECT_EQ(c.BallsForWalk, k.balls) << k.season << " league " << league;
      EXPECT_EQ(c.StrikesForStrikeout, k.strikes) << k.season << " league " << league;
      EXPECT_EQ(game::Game().Outcome.GameEraSeason, k.season);
      EXPECT_EQ(game::Game().Outcome.GameEraLeague, league);
    }
  }
}

TEST_F(GameStartRulesTest, TeamsOfOneOldSeasonPlayByItsRulesInTheirOwnEra) {
  Rules().RulesGameEra = 0;
  store::Teams(1).Season = 1884;
  store::Teams(41).Season = 1884;
  ApplyEraRules();
  EXPECT_EQ(game::Game().Counts.BallsForWalk, 6);

  // Seasons 1884 and 1885 each give 6 balls on their own, so the 4 shows that teams of different
  // seasons get the usual count instead of borrowing either season's.
  store::Teams(41).Season = 1885;
  ApplyEraRules();
  EXPECT_EQ(game::Game().Counts.BallsForWalk, 4);

  Rules().RulesGameEra = 1;
  store::Teams(41).Season = 1884;
  ApplyEraRules();
  EXPECT_EQ(game::Game().Counts.BallsForWalk, 4);
}

TEST_F(GameStartRulesTest, TheStartTimeFollowsTheHomeTeamsTimeZone) {
  game::GameState& g = game::Game();
  store::Managers(41).TimeZone = 2;
  g.Records.DayNight = 'D';
  EXPECT_EQ(GameStartTime(false), 1500);
  g.Records.DayNight = 'N';
  EXPECT_EQ(GameStartTime(false), 2100);
}

TEST_F(GameStartRulesTest, ADoubleheaderPlayedFromTheScheduleStartsItsSecondGameThreeHoursLater) {
  game::GameState& g = game::Game();
  store::LeagueTables& league = store::League();
  store::Managers(41).TimeZone = 2;
  league.ScheduleCount = 3;
  for (int n = 1; n <= 3; ++n) {
    store::ScheduleRecord& game = league.Schedule[n];
    game.VisitorTeam = 1;
    game.HomeTeam = 41;
    game.Month = 6;
    // Games 1 and 2 pair the same teams on June 1; game 3 is a single game on June 2, marked by
    // GameOfDay 0.
    game.Day = n == 3 ? 2 : 1;
    game.GameOfDay = static_cast<std::uint8_t>(n == 3 ? 0 : n);
  }
  g.CurrentScheduleGame = 2;
  g.Records.DayNight = 'D';
  EXPECT_EQ(GameStartTime(true), 1800);
  EXPECT_EQ(GameStartTime(false), 1500);
  // The first game of a night doubleheader starts an hour early; of a day
  // doubleheader, at the usual time.
  g.CurrentScheduleGame = 1;
  EXPECT_EQ(GameStartTime(true), 1500);
  g.Records.DayNight = 'N';
  EXPECT_EQ(GameStartTime(true), 2000);
  g.CurrentScheduleGame = 3;
  EXPECT_EQ(GameStartTime(true), 2100);
}

TEST_F(GameStartRulesTest, TheDesignatedHitterByLeagueInterleagueRuleAndHomeTeam) {
  struct Case {
    int visitors;
    int home;
    int dhLeague1;
    int dhLeague2;
    char interleague;
    // 0 leaves the choice to the league rules, 1 refuses the hitter and 2 uses him, whatever the
    // leagues say.
    int homeRule;
    bool dh;
  };
  const Case cases[] = {
      {41, 42, 0, 1, 'N', 0, true},    // both in league 2, which uses it
      {1, 2, 0, 1, 'N', 0, false},     // both in league 1, which does not
      {1, 41, 0, 1, 'N', 0, false},    // interleague without the rule
      {1, 41, 0, 1, 'Y', 0, true},     // interleague, home league's rule
      {41, 1, 0, 1, 'Y', 0, false},    // the home league does not use it
      {1, 41, 0, 1, 'N', 2, true},     // the home team's own setting
      {41, 42, 0, 1, 'N', 1, false},
      {201, 215, 1, 0, 'N', 0, true},  // teams 201..220 play in league 1
  };
  for (const Case& k : cases) {
    Teams(k.visitors, k.home);
    Rules().UseDHByLeague[1] = static_cast<std::uint8_t>(k.dhLeague1);
    Rules().UseDHByLeague[2] = static_cast<std::uint8_t>(k.dhLeague2);
    Rules().InterLeagueDH.bytes[0] = static_cast<std::uint8_t>(k.interleague);
    store::Managers(k.home).DHRule = static_cast<std::uint8_t>(k.homeRule);
    EXPECT_EQ(DesignatedHitterThisGame(), k.dh) << k.visitors << " at " << k.home;
    // The store outlives the row: team 41 is at home with setting 2 in the sixth row and visits in
    // the seventh, so its setting is cleared here.
    store::Managers(k.home).DHRule = 0;
  }
}

}  // namespace
}  // namespace zephra::engine
