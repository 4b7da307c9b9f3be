/*
 * Checks how many games a player counts as active for, first by calling ActiveGames with explicit
 * rules and a season length, then through two routines that work on shared state. The routine
 * tests place a player in side 1, slot 3 or in the league player table, run the calculation and
 * read the count back from the matching table. SetUp gives the 2020 era row 140 games so that a
 * fallback to it can be told from a 162-game season.
 */
#include "ratings/active_games.h"

#include <gtest/gtest.h>

#include "ratings/ratings.h"
#include "ratings/state.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "store/state/state.h"
#include "support/fixtures/ratings_test.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

struct Dates {
  int fromMonth = 0, fromDay = 0, toMonth = 0, toDay = 0;
  int inactiveFromMonth = 0, inactiveFromDay = 0, inactiveToMonth = 0, inactiveToDay = 0;
};

PlayerRecord PlayerWith(const Dates& d, int season = 1990) {
  PlayerRecord p;
  p.Season = static_cast<std::int16_t>(season);
  p.League = 1;
  p.AvailableFromMonth = static_cast<std::uint8_t>(d.fromMonth);
  p.AvailableFromDay = static_cast<std::uint8_t>(d.fromDay);
  p.AvailableToMonth = static_cast<std::uint8_t>(d.toMonth);
  p.AvailableToDay = static_cast<std::uint8_t>(d.toDay);
  // The inactive period goes into entry 2 of each array, and the other entries keep their
  // defaults. Dates left at zero take no games off.
  p.InactiveFromMonth[2] = static_cast<std::uint8_t>(d.inactiveFromMonth);
  p.InactiveFromDay[2] = static_cast<std::uint8_t>(d.inactiveFromDay);
  p.InactiveToMonth[2] = static_cast<std::uint8_t>(d.inactiveToMonth);
  p.InactiveToDay[2] = static_cast<std::uint8_t>(d.inactiveToDay);
  return p;
}

// In a 162-game season a start on 10 May costs 36 games and one on 10 April costs 9, so the month
// between them accounts for 27. The factor 2.7 turns the 60 games of 2020 into 162.
TEST(ActiveGamesTest, AvailabilityAndInactivePeriodsTakeGamesOff) {
  const ActiveGamesRules dates{.UseTransactionDates = true};
  const ActiveGamesRules noDates{};
  const ActiveGamesRules noPeriods{.UseTransactionDates = true, .NoAdditionalTransactionDates = true};
  const ActiveGamesRules fullFigures{.UseTransactionDates = true, .SeasonLengthFactor = 2.7};
  const struct {
    const char* name;
    Dates dates;
    ActiveGamesRules rules;
    int seasonGames;
    int season;
    int side;
    int league;
  } cases[] = {
      {"whole 154-game season", {}, dates, 154, 1950, 154, 154},
      {"from 10 May", {5, 10}, dates, 162, 1990, 126, 126},
      {"from 10 April", {4, 10}, dates, 162, 1990, 153, 153},
      {"until 15 August", {0, 0, 8, 15}, dates, 162, 1990, 124, 124},
      {"inactive 1 June to 15 July", {0, 0, 0, 0, 6, 1, 7, 15}, dates, 162, 1990, 121, 121},
      {"inactive within one month", {0, 0, 0, 0, 6, 3, 6, 20}, dates, 162, 1990, 162, 162},
      {"start month 10 takes nothing", {10, 5}, dates, 162, 1990, 162, 162},
      {"dates not used", {5, 10}, noDates, 162, 1990, 162, 162},
      {"periods not used", {0, 0, 0, 0, 6, 1, 7, 15}, noPeriods, 162, 1990, 162, 162},
      {"from 30 September: at least 30", {9, 30}, dates, 162, 1990, 30, 30},
      {"2020 as played: dates not taken off", {5, 10}, dates, 60, 2020, 60, 60},
      {"2020 in full-season figures", {}, fullFigures, 60, 2020, 162, 162},
      {"short season without dates", {}, noDates, 20, 1990, 30, 20},
      {"short 2020 season as played", {}, dates, 20, 2020, 30, 20},
  };
  for (const auto& c : cases) {
    const PlayerRecord p = PlayerWith(c.dates, c.season);
    // The last argument makes a difference in the two 20-game rows: true lifts the count to 30,
    // false leaves it at 20. The 30 September row comes out at 30 either way.
    EXPECT_EQ(ActiveGames(p, test::SeasonOfGames(c.seasonGames), c.rules, true), c.side) << c.name;
    EXPECT_EQ(ActiveGames(p, test::SeasonOfGames(c.seasonGames), c.rules, false), c.league) << c.name;
  }
}

class ActiveGamesRoutinesTest : public test::RatingsTest {
 protected:
  void SetUp() override {
    RatingsTest::SetUp();
    store::Cursor().PlayerSlot = 3;  // the league record's twin reads it
    store::EraTable(1, 2020).SeasonGames = 140;
  }
  int LoadedActiveGames(const PlayerRecord& p) {
    store::Sides().SidePlayers(1, 3) = p;
    // Seeded with -1 so that a routine that leaves without storing anything shows up as -1 and not
    // as a plausible count.
    store::UsageTables().SideSeasonGames(1, 3) = -1;
    CalcActiveGames(1, 3);
    return store::UsageTables().SideSeasonGames(1, 3);
  }
  int LeagueActiveGames(const PlayerRecord& p) {
    store::PlayerTables().Players.assign(3, p);
    CalcLeagueActiveGames();
    return LeagueValues().LeagueActiveGames(3);
  }
};

TEST_F(ActiveGamesRoutinesTest, SeasonsOutsideTheEraTableReadThe2020Row) {
  for (int season : {1870, 2150}) {
    EXPECT_EQ(LoadedActiveGames(PlayerWith({}, season)), 140) << season;
    EXPECT_EQ(LeagueActiveGames(PlayerWith({}, season)), 140) << season;
  }
  // The two routines part here: the loaded player gets 162 for 1877, while the league player still
  // falls back to the 140 of 2020.
  EXPECT_EQ(LoadedActiveGames(PlayerWith({}, 1877)), 162);
  EXPECT_EQ(LeagueActiveGames(PlayerWith({}, 1877)), 140);
}

TEST_F(ActiveGamesRoutinesTest, TheLeagueRecordOfAnUnknownLeagueCountsAsLeagueOne) {
  PlayerRecord p = PlayerWith({}, 1990);
  // 150 differs from the 140 of the 2020 row, so the result shows which row was read.
  store::EraTable(1, 1990).SeasonGames = 150;
  p.League = 9;
  EXPECT_EQ(LeagueActiveGames(p), 150);
  p.League = 0;
  EXPECT_EQ(LeagueActiveGames(p), 150);
}

TEST_F(ActiveGamesRoutinesTest, ALoadedPlayerWithoutLeagueOrSeasonKeepsHisCount) {
  PlayerRecord p = PlayerWith({}, 1990);
  // League 0 is handled differently here than for the league record: no row of league 1 stands in,
  // and the stored count is left alone.
  p.League = 0;
  EXPECT_EQ(LoadedActiveGames(p), -1);
  p = PlayerWith({}, 0);
  EXPECT_EQ(LoadedActiveGames(p), -1);
}

TEST_F(ActiveGamesRoutinesTest, TheLeagueRulesChooseTheDates) {
  store::League().LeagueRules.UseTransactionDates = 1;
  EXPECT_EQ(LoadedActiveGames(PlayerWith({5, 10})), 126);
  store::League().LeagueRules.UseTransactionDates = 0;
  EXPECT_EQ(LoadedActiveGames(PlayerWith({5, 10})), 162);
}

}  // namespace
}  // namespace zephra::ratings
