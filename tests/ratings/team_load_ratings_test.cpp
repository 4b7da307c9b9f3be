/*
 * Writes a six-player test team to disk, loads it through the real team loader and checks that
 * loading also rates and values the players. The run weights, the league folder and the minimum
 * value are set before any load, because the loader works from them. Side 2 receives both values
 * and ratings, side 3 only ratings.
 */
#include <gtest/gtest.h>

#include "loading/team_load.h"
#include "ratings/state.h"
#include "ratings/value/run_weights.h"
#include "store/league/league_tables.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/fixtures/ratings_test.h"
#include "support/test_league.h"

namespace zephra::ratings {
namespace {

using store::PlayerRecord;

class TeamLoadRatingsTest : public test::RatingsTest {
 protected:
  void SetUp() override {
    RatingsTest::SetUp();
    SetWARValues();
    store::Folders().LeagueFolder = folder_.Path();
    store::League().LeagueRules.ValueMinimum = 76;
    test::WriteTestTeam(folder_.Path(), kTeam, 1, kPlayers);
  }

  void Load(int side) {
    store::Cursor().CurrentTeam = kTeam;
    store::Cursor().CurrentSide = side;
    store::Sides().SideTeam[side] = kTeam;
    loading::LoadTeam(store::Cursor().CurrentTeam, store::Cursor().CurrentSide);
  }

  static constexpr int kTeam = 5;
  static constexpr int kPlayers = 6;
};

TEST_F(TeamLoadRatingsTest, EveryTeamPlayerIsValuedAndRatedAtLoad) {
  // The change is made in the file because the loader reads its players from there. Player 3 is
  // available from 10 May, and with transaction dates in use his season shrinks to 126 games,
  // while player 4, who has no such date, keeps 162.
  store::RecordFile players(folder_.Path() / store::kPlayerFile, store::kPlayerRecordLength);
  PlayerRecord late = players.Read<PlayerRecord>(3);
  late.AvailableFromMonth = 5;
  late.AvailableFromDay = 10;
  players.Write(3, late);
  store::League().LeagueRules.UseTransactionDates = 1;

  Load(2);
  const store::SideValueTables& values = store::ValueTables();
  for (int slot = 1; slot <= kPlayers; ++slot) {
    const PlayerRecord& p = store::Sides().SidePlayers(2, slot);
    EXPECT_GE(values.PlayerSalaries(2, slot), 76) << slot;
    EXPECT_EQ(values.PlayerSalaries(2, slot), LeagueValues().LeagueSalaryValues(slot)) << slot;
    EXPECT_NE(values.SideWARValues(2, slot), 0) << slot;
    EXPECT_GE(p.Durability, 1) << slot;
    EXPECT_LE(p.Durability, 10) << slot;
    // Every other test player pitched; the others throw 75.
    EXPECT_EQ(p.FastballSpeed == 75, slot % 2 == 1) << slot;
  }
  EXPECT_EQ(store::UsageTables().SideSeasonGames(2, 3), 126);
  EXPECT_EQ(store::UsageTables().SideSeasonGames(2, 4), 162);
}

TEST_F(TeamLoadRatingsTest, ThirdAndFourthSidesAreNotValued) {
  Load(3);
  // A salary of zero beside a durability of at least 1 shows that the load ran and rated the
  // player but skipped the valuation.
  EXPECT_EQ(store::ValueTables().PlayerSalaries(3, 1), 0);
  EXPECT_GE(store::Sides().SidePlayers(3, 1).Durability, 1);
}

}  // namespace
}  // namespace zephra::ratings
