#include "ratings/durability.h"

#include <gtest/gtest.h>

#include "ratings/ratings.h"
#include "ratings/state.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/state/state.h"
#include "support/fixtures/ratings_test.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

PlayerRecord Batter(int games, int plateAppearances) {
  PlayerRecord p;
  p.Season = 1990;
  p.League = 1;
  p.BattingExtra[1].G = static_cast<std::int16_t>(games);
  p.Batting(1, 1).AB = static_cast<std::int16_t>(plateAppearances / 4);
  p.Batting(1, 2).AB = static_cast<std::int16_t>(plateAppearances - plateAppearances / 4 - 10);
  p.Batting(1, 2).BB = 10;
  p.Fielding(7, 1).G = static_cast<std::uint8_t>(std::min(games, 255));
  return p;
}

PlayerRecord Catcher(int games) {
  PlayerRecord p = Batter(games, 4 * games);
  p.Fielding(7, 1).G = 0;
  p.Fielding(2, 1).G = static_cast<std::uint8_t>(games);
  return p;
}

PlayerRecord Pitcher(int games, int starts, int outs) {
  PlayerRecord p;
  p.Season = 1990;
  p.League = 1;
  p.Pitching[1].G = static_cast<std::uint8_t>(games);
  p.Pitching[1].GS = static_cast<std::uint8_t>(starts);
  p.Pitching[1].Outs = static_cast<std::int16_t>(outs);
  return p;
}

TEST(DurabilityTest, ShareOfTheActiveGamesPlayedOrPitched) {
  const struct {
    const char* name;
    PlayerRecord player;
    int side;
    int league;
  } cases[] = {
      {"batter, 160 of 162 games", Batter(160, 650), 10, 10},
      {"batter, 140 games, 4.2 plate appearances a game", Batter(140, 592), 8, 8},
      {"batter, 70 games, 4 a game", Batter(70, 280), 4, 4},
      {"starter, 35 games and starts, 220 innings", Pitcher(35, 35, 660), 9, 9},
      {"reliever, 70 games, 65 innings", Pitcher(70, 0, 195), 10, 10},
      {"pitcher, 10 innings in 5 games", Pitcher(5, 0, 30), 1, 1},
      {"catcher, 100 games: one point more", Catcher(100), 7, 7},
      {"catcher, 90 games: two points more", Catcher(90), 7, 7},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(DurabilityFor(c.player, 162, test::SeasonOfGames(162), 1, false), c.side) << c.name;
    EXPECT_EQ(DurabilityFor(c.player, 162, test::SeasonOfGames(162), 1, true), c.league) << c.name;
  }
}

TEST(DurabilityTest, TheTwinsDifferInPlateAppearancesAndThe150GameFloor) {
  // 2000 or more at-bats against right-handers: plate appearances count as none.
  PlayerRecord many = Batter(70, 280);
  many.Batting(1, 2).AB = 2000;
  EXPECT_EQ(DurabilityFor(many, 162, test::SeasonOfGames(162), 1, true), 8);
  // A player who pitched more than he fielded, with 150 games played.
  PlayerRecord twoWay = Pitcher(5, 0, 30);
  twoWay.BattingExtra[1].G = 150;
  EXPECT_EQ(DurabilityFor(twoWay, 162, test::SeasonOfGames(162), 1, false), 9);
  EXPECT_EQ(DurabilityFor(twoWay, 162, test::SeasonOfGames(162), 1, true), 1);
}

TEST(DurabilityTest, A2020SeasonIsScaledToAFullOne) {
  PlayerRecord starter = Pitcher(12, 12, 210);  // 70 innings in 60 games, as played
  starter.Season = 2020;
  EXPECT_EQ(DurabilityFor(starter, 60, test::SeasonOfGames(60), 1, false), 8);
  // Played all 60 games of a season counted in full-season figures: 60 of 60 x 2.7 is not 98 %.
  PlayerRecord regular = Batter(60, 240);
  regular.Season = 2020;
  EXPECT_EQ(DurabilityFor(regular, 162, test::SeasonOfGames(60), 2.7, false), 3);
  EXPECT_EQ(DurabilityFor(regular, 60, test::SeasonOfGames(60), 1, false), 10);
}

class DurabilityRoutinesTest : public test::RatingsTest {
 protected:
  void SetUp() override {
    RatingsTest::SetUp();
    store::Cursor().PlayerSlot = 3;  // the league record's twins read it
  }
  PlayerRecord& Loaded(const PlayerRecord& p) {
    store::Sides().SidePlayers(1, 3) = p;
    return store::Sides().SidePlayers(1, 3);
  }
};

TEST_F(DurabilityRoutinesTest, TheLoadedPlayerIsRatedAgainstHisActiveGames) {
  PlayerRecord& p = Loaded(Batter(140, 592));
  CalcDurability(p);
  EXPECT_EQ(p.Durability, 8);
  EXPECT_EQ(store::UsageTables().SideSeasonGames(1, 3), 162);
  p.League = 0;
  p.Durability = 4;
  CalcDurability(p);
  EXPECT_EQ(p.Durability, 4) << "no league: unchanged";
}

// The player is rated at his own place, whatever the cursor names; a record
// held outside the sides is not rated.
TEST_F(DurabilityRoutinesTest, ThePlayerIsRatedAtHisOwnPlace) {
  store::Cursor().CurrentSide = 1;
  store::UsageTables().SideSeasonGames(1, 3) = -1;
  PlayerRecord& p = store::Sides().SidePlayers(2, 7);
  p = Batter(140, 592);
  CalcDurability(p);
  EXPECT_EQ(p.Durability, 8);
  EXPECT_EQ(store::UsageTables().SideSeasonGames(2, 7), 162);
  EXPECT_EQ(store::UsageTables().SideSeasonGames(1, 3), -1);

  PlayerRecord elsewhere = Batter(140, 592);
  elsewhere.Durability = 4;
  CalcDurability(elsewhere);
  EXPECT_EQ(elsewhere.Durability, 4);
}

TEST_F(DurabilityRoutinesTest, AnEmptyEraRowLeavesTheRatingUnchanged) {
  PlayerRecord batter = Batter(140, 592);
  batter.League = 3;
  store::EraTable(3, 1990) = {};
  PlayerRecord& p = Loaded(batter);
  p.Durability = 4;
  CalcDurability(p);
  EXPECT_EQ(p.Durability, 4);
  store::PlayerTables().Players.assign(3, batter);
  CalcLeagueDurability();
  EXPECT_EQ(store::PlayerTables().Players[2].Durability, 0);
}

// League-5 seasons before 1946 are rated against the games the player's own
// team played, once.
TEST_F(DurabilityRoutinesTest, EarlyLeagueFiveRatesAgainstHisOwnTeamsGamesOnce) {
  store::Teams(1).RealWins = 10;
  store::Teams(1).RealLosses = 10;
  store::Teams(12).RealWins = 40;
  store::Teams(12).RealLosses = 40;
  PlayerRecord batter = Batter(30, 120);
  batter.League = 5;
  batter.Season = 1940;
  batter.Team = 12;
  PlayerRecord& p = Loaded(batter);
  CalcDurability(p);
  // floor(10 x 30 / 80 + 0.5) = 4; 1.5 x 5 = 7.5, to the even 8.
  EXPECT_EQ(p.Durability, 8);
  EXPECT_EQ(store::Sides().SidePlayers2(1, 3).DurabilityOverrideStamp, 199);
  p.BattingExtra[1].G = 80;
  CalcDurability(p);
  EXPECT_EQ(p.Durability, 8) << "kept from the first rating";

  // A former player of the team (team + 100) counts the same team.
  store::PlayerTables().Players.assign(3, batter);
  store::PlayerTables().Players2.assign(3, {});
  store::PlayerTables().Players[2].Team = 112;
  CalcLeagueDurability();
  EXPECT_EQ(store::PlayerTables().Players[2].Durability, 8);

  // A free agent has no team: his league's season stands in.
  store::EraTable(5, 1940).SeasonGames = 40;
  batter.Team = 99;
  store::Sides().SidePlayers2(1, 3) = {};
  CalcDurability(Loaded(batter));
  // floor(10 x 30 / 40 + 0.5) = 8; 1.5 x 9 = 13.5, at most 10.
  EXPECT_EQ(store::Sides().SidePlayers(1, 3).Durability, 10);
}

}  // namespace
}  // namespace zephra::ratings
