/*
 * Checks how loading the free-agent pool turns the player file into the pool held in memory, and
 * what it writes back on the way. The tests write records by number, call LoadAgents, and compare
 * the table in memory with the file, since the two may rightly differ about a player's team. They
 * cover records in the old form, teams outside the league, the merging of partial records under
 * one name, and the clutch rating worked out from a pitching line.
 */
#include <gtest/gtest.h>

#include <string>

#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/league/teams/team_files.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/ratings_test.h"
#include "teams/draft/pool/draft_pool.h"
#include "teams/draft/pool/pool_steps.h"
#include "support/draft_league.h"
#include "teams/state.h"

namespace zephra::teams {
namespace {

using store::PlayerRecord;

class DraftPoolTest : public test::RatingsTest {
 protected:
  void SetUp() override {
    RatingsTest::SetUp();
    // Set after the base setup, because both the test's own reads and the loader find the files
    // through this global folder.
    store::Folders().LeagueFolder = folder_.Path();
  }

  void Write(int number, const PlayerRecord& p) const { test::WritePoolPlayer(folder_.Path(), number, p); }
  static PlayerRecord& Pool(int number) { return store::PlayerTables().LeaguePlayers(number); }

  // A traded player's record: his games, bunting byte and range at second base.
  static PlayerRecord Partial(int games, int buntSac, int park, int range) {
    PlayerRecord p = test::DraftPoolPlayer(1);
    p.FirstName = "Bob";
    p.LastName = "Smith";
    // Team 0 puts him neither on a team nor in the pool.
    p.Team = 0;
    p.HomePark = static_cast<std::int16_t>(park);
    p.BattingExtra[1].G = static_cast<std::int16_t>(games);
    p.BuntSac = static_cast<std::uint8_t>(buntSac);
    p.Fielding(4, 1).G = static_cast<std::uint8_t>(games);
    p.Range[4] = static_cast<std::uint8_t>(range);
    return p;
  }
};

TEST_F(DraftPoolTest, ANeverInitialisedRecordTakesItsFormerTeamAndIsWrittenAtOnce) {
  PlayerRecord p = test::DraftPoolPlayer(1);
  // With TeamMigrated at 0 the record is in the old form, where OldTeamNumber tells the team. The
  // load moves 7 into Team and sets TeamMigrated to 251.
  p.TeamMigrated = 0;
  p.OldTeamNumber = 7;
  p.Team = 0;
  Write(1, p);

  LoadAgents();

  const PlayerRecord written = store::ReadPlayer(1);
  EXPECT_EQ(written.Team, 7);
  EXPECT_EQ(written.TeamMigrated, 251);
  // Team 7 does not hold him on its roster: in memory he is in the pool.
  EXPECT_EQ(Pool(1).Team, store::kFreeAgentTeam);
  EXPECT_TRUE(LeagueOps().DraftPoolLoaded);
}

TEST_F(DraftPoolTest, PlayersOfATeamOutsideTheLeagueJoinThePoolUnlessRecordedTwice) {
  store::TeamRecord& team = store::Teams(9);
  team.InLeague = 0;
  // All three stand on the roster of team 9, so what separates them is that 1 and 2 are the same
  // record twice. Those two keep their team; 3 joins the pool.
  for (int slot = 1; slot <= 3; ++slot) team.Roster[slot] = static_cast<std::int16_t>(slot);
  PlayerRecord twin = test::DraftPoolPlayer(1);
  twin.Team = 9;
  Write(1, twin);
  Write(2, twin);
  PlayerRecord single = test::DraftPoolPlayer(3);
  single.Team = 9;
  Write(3, single);

  LoadAgents();

  EXPECT_EQ(Pool(1).Team, 9);
  EXPECT_EQ(Pool(2).Team, 9);
  EXPECT_EQ(Pool(3).Team, store::kFreeAgentTeam);
}

// A combined free-agent record without a real park and two partial records
// of the same name: a league of up to 3000 records merges them.
TEST_F(DraftPoolTest, TheNamesakeMergeRunsOnlyForLeaguesOfAtMost3000Records) {
  struct Case {
    int records;
    bool merged;
  };
  // The two cases sit on either side of the limit: 3000 records still merge, 3001 do not.
  for (const Case c : {Case{3000, true}, Case{3001, false}}) {
    SCOPED_TRACE(c.records);
    // The first case leaves its pool in global state. The reset also covers the league folder, so
    // that has to be set again before anything is loaded.
    test::ResetProgramState();
    store::Folders().LeagueFolder = folder_.Path();
    // Removes the file of the case before, so that its records and length do not carry over.
    std::filesystem::remove(folder_ / store::kPlayerFile);
    // His 80 games are the sum of the 20 and 60 in the two partial records. Park 1 and range 0 are
    // the values the merge should replace.
    PlayerRecord combined = Partial(80, 100, 1, 0);
    combined.Team = store::kFreeAgentTeam;
    Write(1, combined);
    Write(2, Partial(20, 103, 44, 6));
    Write(3, Partial(60, 105, 55, 8));
    // An empty record at the last number stretches the file to the wanted count.
    Write(c.records, PlayerRecord{});

    LoadAgents();

    const PlayerRecord& merged = Pool(1);
    const PlayerRecord written = store::ReadPlayer(1);
    if (c.merged) {
      // (20 x 3 + 60 x 5) / 80 + 0.5 = 5; (20 x 6 + 60 x 8) / 80 + 0.5 = 8.
      EXPECT_EQ(merged.BuntSac, 105);
      // The bunting byte keeps its base of 100, with the weighted 5 added to it. The park 55
      // checked next is that of the partial record with 60 games.
      EXPECT_EQ(merged.Range[4], 8);
      EXPECT_EQ(merged.HomePark, 55);
      EXPECT_EQ(merged.AvailableToMonth, 12);
      EXPECT_EQ(written.BuntSac, 105);
    } else {
      // Above the limit the combined record keeps its own values, in memory and on disk.
      EXPECT_EQ(merged.BuntSac, 100);
      EXPECT_EQ(merged.HomePark, 1);
      EXPECT_EQ(written.BuntSac, 100);
    }
  }
}

TEST(PoolClutchTest, ThePredictedRunsAgainstHisRunAverageGiveTheRating) {
  // Opponents' singles: 170 hits in 430 at-bats predict 5.60 runs a game.
  PlayerRecord p;
  p.Against(1, 1).AB = 430;
  p.Against(1, 1).H = 170;
  struct Case {
    int earnedRuns;
    int outs;
    int rating;
  };
  // The run average is earned runs x 27 / outs, so 40 runs in 270 outs (90 innings) give 4.00. A
  // ratio of 1.30 earns the top value here, 10, about 1 earns 5 and 0.52 earns 1. A rating of 0
  // means none: without earned runs or innings there is no average to divide by.
  for (const Case c : {Case{40, 270, 10},    // 4.00: 5.60 / 1.075 / 4.00 = 1.30
                       Case{52, 270, 5},     // 5.20: 1.002
                       Case{100, 270, 1},    // 10.00: 0.52
                       Case{0, 270, 0},      // no earned runs
                       Case{10, 0, 0}}) {    // no innings
    SCOPED_TRACE(c.earnedRuns);
    p.Pitching[1].ER = static_cast<std::int16_t>(c.earnedRuns);
    p.Pitching[1].Outs = static_cast<std::int16_t>(c.outs);
    EXPECT_EQ(PoolClutchRating(p, 1, PoolRunAverage(p, 1)), c.rating);
  }
}

}  // namespace
}  // namespace zephra::teams
