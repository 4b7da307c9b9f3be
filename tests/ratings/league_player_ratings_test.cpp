/*
 * Checks that LeaguePlayerValues values a league player by his real season, whatever the shared
 * cursor names, and leaves the cursor as it found it. The expected figures come from running the
 * valuation directly on a chosen stat set.
 */
#include "ratings/league_player_ratings.h"

#include <gtest/gtest.h>

#include "ratings/ratings.h"
#include "ratings/state.h"
#include "ratings/value/run_weights.h"
#include "store/state/cursors.h"
#include "store/league/league_players.h"
#include "store/league/league_tables.h"
#include "support/fixtures/ratings_test.h"

namespace zephra::ratings {
namespace {

constexpr int kPlayer = 150;  // past the roster slots, so no side table moves

// A shortstop of 1990 who played short only in his real season.
store::PlayerRecord Shortstop() {
  // Set 1 is the real season and set 2 a much weaker replay, .300 against .200, so that the two
  // are valued differently. The season totals can copy one split because the other is empty.
  store::PlayerRecord p;
  p.Team = 5;
  p.Season = 1990;
  p.League = 1;
  p.HomePark = 1;
  p.Age = 27;
  p.Bats = "R";
  p.Batting(1, 2) = {.AB = 500, .HR = 20, .Triples = 3, .Doubles = 30, .H = 150, .BB = 55, .K = 95};
  p.Batting(2, 2) = {.AB = 300, .HR = 2, .H = 60, .BB = 10, .K = 80};
  p.SeasonBatting = p.Batting(1, 2);
  p.BattingExtra[1].G = 150;
  p.BattingExtra[2].G = 90;
  p.Fielding(6, 1) = {.G = 148, .PO = 230, .A = 420, .E = 15};
  return p;
}

class LeaguePlayerValuesTest : public test::RatingsTest {
 protected:
  void SetUp() override {
    RatingsTest::SetUp();
    ratings::SetWARValues();
    store::League().LeagueRules.ValueMinimum = 76;
    // The table must hold slot 150 before the player is stored there.
    store::PlayerTables().Players.resize(200);
    store::PlayerTables().LeaguePlayerCount = 200;
    store::PlayerTables().LeaguePlayers(kPlayer) = Shortstop();
  }

  // The valuation run straight on the stat set given.
  static ratings::PlayerValues ValuedDirectly(int set) {
    // Stores a fresh record, so nothing an earlier run changed in it can affect this one. The
    // cursor is left on this player and set, so callers set their own afterwards.
    store::PlayerTables().LeaguePlayers(kPlayer) = Shortstop();
    store::Cursor().PlayerSlot = kPlayer;
    store::Cursor().StatSet = set;
    ratings::SetRatingSalaryWAR();
    ratings::LeagueValueTables& v = ratings::LeagueValues();
    return {v.LeagueRatingValues(kPlayer), v.LeagueSalaryValues(kPlayer), v.LeagueWARValues(kPlayer)};
  }
};

TEST_F(LeaguePlayerValuesTest, ValuesTheRealSeasonAndPutsTheCursorsBack) {
  const ratings::PlayerValues real = ValuedDirectly(1);
  // The replay season values differently, so the set the service uses shows.
  const ratings::PlayerValues replay = ValuedDirectly(2);
  // Stops the test if both seasons have the same salary, since the loop below could not then tell
  // which set was used.
  ASSERT_NE(real.Salary, replay.Salary);
  struct Case {
    int slot, set;
  };
  // Covers a cursor on another player, one already on this player but on the replay set, and the
  // values 0 and -1. All must come back exactly, even those that name no player or set.
  for (const Case c : {Case{3, 2}, Case{0, 1}, Case{kPlayer, 2}, Case{-1, 0}}) {
    store::PlayerTables().LeaguePlayers(kPlayer) = Shortstop();
    store::Cursor().PlayerSlot = c.slot;
    store::Cursor().StatSet = c.set;
    const ratings::PlayerValues got = ratings::LeaguePlayerValues(kPlayer);
    EXPECT_EQ(got.Rating, real.Rating) << c.slot << " " << c.set;
    EXPECT_EQ(got.Salary, real.Salary) << c.slot << " " << c.set;
    EXPECT_DOUBLE_EQ(got.War, real.War) << c.slot << " " << c.set;
    EXPECT_EQ(store::Cursor().PlayerSlot, c.slot);
    EXPECT_EQ(store::Cursor().StatSet, c.set);
  }
}

}  // namespace
}  // namespace zephra::ratings
