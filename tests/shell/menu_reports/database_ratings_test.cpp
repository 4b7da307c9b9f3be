#include "shell/menu_reports/database_ratings.h"

#include "menu_report_test.h"
#include "shell/database_load.h"
#include "store/league/league_players.h"
#include "store/records/record_codec.h"

namespace zephra::shell {
namespace {

class DatabaseRatingsTest : public test::MenuReportTest {
 protected:
  // A batter of 100 games who walks and sacrifices never.
  static store::PlayerRecord Batter(int atBatsVsLeft) {
    store::PlayerRecord p;
    p.League = 1;
    p.Season = 1985;
    p.Batting(1, 1).AB = static_cast<std::int16_t>(atBatsVsLeft);
    p.BattingExtra[1].G = 100;
    return p;
  }
  static store::PlayerRecord Pitcher(int games, int starts, int outs, int er) {
    store::PlayerRecord p;
    p.League = 1;
    p.Season = 1985;
    p.Pitching[1].G = static_cast<std::uint8_t>(games);
    p.Pitching[1].GS = static_cast<std::uint8_t>(starts);
    p.Pitching[1].Outs = static_cast<std::int16_t>(outs);
    p.Pitching[1].ER = static_cast<std::int16_t>(er);
    return p;
  }
};

// 1000 at-bats against one hand count as two plate appearances a game:
// 10 x 1.6 x 100 / 162.1 gives 9; 999 give a factor of 1 and 6.
TEST_F(DatabaseRatingsTest, DurabilityOfBattersAndPitchers) {
  struct Case {
    const char* what;
    store::PlayerRecord player;
    int durability;
  };
  store::PlayerRecord april = Batter(300);
  april.AvailableFromMonth = 4;
  april.AvailableFromDay = 20;
  april.AvailableToMonth = 4;  // the end counts from the start day: 143 + 20 - 162 is raised to 30
  april.BattingExtra[1].G = 20;
  store::PlayerRecord everyDay = Batter(300);
  everyDay.BattingExtra[1].G = 160;
  const Case cases[] = {
      {"1000 at-bats", Batter(1000), 9},
      {"999 at-bats", Batter(999), 6},
      {"a season ending in April", april, 6},
      {"every game", everyDay, 10},
      {"a starter of 33 starts", Pitcher(33, 33, 690, 80), 9},
      {"a reliever of 10 innings", Pitcher(20, 0, 30, 5), 1},
      {"a pitcher of 62 games", Pitcher(62, 0, 240, 20), 10},
  };
  for (const Case& c : cases) EXPECT_EQ(DatabaseDurability(c.player), c.durability) << c.what;
}

TEST_F(DatabaseRatingsTest, ClutchFromTheRunsHisOpponentsCreate) {
  store::PlayerRecord none = Pitcher(0, 0, 0, 0);
  EXPECT_EQ(DatabaseClutch(none), 0) << "no innings";
  store::PlayerRecord closer = Pitcher(60, 0, 200, 20);
  closer.Against(1, 2).AB = 240;
  closer.Against(1, 2).H = 60;
  closer.Pitching[1].Sv = 25;
  // Runs created 60 x 60 / 240 = 15 over outs worth 180 / 26: a ratio of
  // about 0.65 to his 2.70 earned-run average gives 1, the saves 5.
  EXPECT_EQ(DatabaseClutch(closer), 5);
  closer.Pitching[1].Sv = 45;
  EXPECT_EQ(DatabaseClutch(closer), 7);
}

// The database recomputes both ratings in memory for a player of 1000
// real at-bats against a hand or fewer and keeps the stored ones above.
TEST_F(DatabaseRatingsTest, TheLoadRecomputesOnlyUpToAThousandAtBats) {
  store::PlayerRecord p = store::ReadPlayer(3);
  p.Durability = 4;
  p.ClutchPitching = 4;
  p.Batting(1, 2).AB = 1001;
  store::WritePlayer(3, p);
  LoadDataBase();
  const store::LeaguePlayerTables& tables = store::PlayerTables();
  EXPECT_EQ(tables.Players[2].Durability, 4);
  EXPECT_EQ(tables.Players[2].ClutchPitching, 4);
  EXPECT_EQ(tables.Players[0].Durability, DatabaseDurability(tables.Players[0]));
  EXPECT_EQ(store::ReadPlayer(1).Durability, 0) << "the file keeps its ratings";
}

// An unconverted record takes its saved team and is written at once; an
// early season without games leaves every team; nothing else is written.
TEST_F(DatabaseRatingsTest, TheLoadWritesOnlyTheConversions) {
  store::PlayerRecord old = store::ReadPlayer(4);
  old.TeamMigrated = 0;
  old.OldTeamNumber = 41;
  store::WritePlayer(4, old);
  store::PlayerRecord early = store::ReadPlayer(5);
  early.Season = 1876;
  early.BattingExtra[1].G = 0;
  early.Pitching[1].G = 0;
  store::WritePlayer(5, early);
  const store::PlayerRecord before = store::ReadPlayer(6);
  LoadDataBase();
  EXPECT_EQ(store::ReadPlayer(4).TeamMigrated, 251);
  EXPECT_EQ(store::ReadPlayer(4).Team, 41);
  EXPECT_EQ(store::ReadPlayer(5).Team, 0);
  EXPECT_EQ(store::EncodeRecord(store::ReadPlayer(6)), store::EncodeRecord(before));
}

}  // namespace
}  // namespace zephra::shell
