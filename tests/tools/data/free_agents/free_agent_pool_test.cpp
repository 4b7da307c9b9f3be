/*
 * Checks how stints of one player on several clubs are added into a single team 99 record, how
 * duplicates among such records are settled, and how pitcher roles are set. Most tests write a
 * player file with WritePlayers, run one routine on the league folder and read the file back with
 * Stored and FreeAgents. The last test calls SetPitcherRoles on a record in memory and needs no
 * file.
 */
#include <gtest/gtest.h>

#include <vector>

#include "store/league/league_players.h"
#include "tools/data/free_agents/free_agent_pool.h"
#include "tools/data/free_agents/pool_ratings.h"
#include "tools/data/free_agents/pool_test.h"

namespace zephra::tools::data {
namespace {

using store::PlayerRecord;

class FreeAgentPoolTest : public test::PoolTest {};

// Counters are summed, while ratings are averages weighted by games: BaseRun is (3 x 60 + 9 x 30)
// / 90 = 5. Availability, inactive spells and the original team are reset instead of being taken
// from a stint.
TEST_F(FreeAgentPoolTest, StintsOnTwoClubsMakeOneFreeAgentHoldingTheirSum) {
  PlayerRecord first = Stint("Moved", 3, 60);
  first.Range[6] = 8;
  first.BaseRun = 3;
  PlayerRecord second = Stint("Moved", 45, 30);
  second.Range[6] = 2;
  second.BaseRun = 9;
  WritePlayers({first, second, Stint("Stayed", 3, 100)});
  CreateFreeAgents(LeagueFolder());

  ASSERT_EQ(FreeAgents(), std::vector<int>{4});
  const PlayerRecord f = Stored(4);
  EXPECT_EQ(f.PlayerId, 4);
  EXPECT_EQ(f.BattingExtra[1].G, 90);
  // The helper divides in whole numbers, so 30 games give 7 runs and the sum is 22, not the 22.5
  // of a quarter of 90 games.
  EXPECT_EQ(f.BattingExtra[1].R, 15 + 7);
  EXPECT_EQ(f.Batting(1, 1).AB, 90);
  EXPECT_EQ(f.Batting(1, 2).H, 30 + 15);
  EXPECT_EQ(f.SeasonBatting.AB, 270);
  // The stints carry no season hits, so 75 can only come from adding the hits of both splits.
  EXPECT_EQ(f.SeasonBatting.H, 20 + 10 + 30 + 15);
  EXPECT_EQ(f.Fielding(6, 1).G, 90);
  EXPECT_EQ(f.Fielding(6, 1).PO, 180);
  EXPECT_EQ(f.InningsAtPosition[6], 720);
  EXPECT_EQ(f.Range[6], 6) << "(8 x 60 + 2 x 30) / 90 rounded half up";
  EXPECT_EQ(f.BaseRun, 5);
  EXPECT_EQ(f.AvailableFromMonth, 1);
  EXPECT_EQ(f.AvailableFromDay, 1);
  EXPECT_EQ(f.AvailableToMonth, 12);
  EXPECT_EQ(f.AvailableToDay, 31);
  for (int period = 1; period <= 5; ++period) EXPECT_EQ(f.InactiveFromMonth[period], 0);
  EXPECT_EQ(f.InactiveFromDay[1], 0);
  EXPECT_EQ(f.OriginalTeam.Str(), "");
  EXPECT_EQ(Stored(1).Team, 3) << "the stints stay on their clubs";
  EXPECT_EQ(Stored(1).BattingExtra[1].G, 60);
  EXPECT_EQ(store::PlayerTables().LeaguePlayerCount, 4);
}

TEST_F(FreeAgentPoolTest, OnlyAnIdentityWithALaterClubStintAndNoLaterFreeAgentGetsOne) {
  struct Case {
    const char* what;
    std::vector<PlayerRecord> players;
    std::vector<int> freeAgents;
    int games;  // the free agent's
    int records;
  };
  // This record goes in with 5 games and has to come out with 30, the 10 + 20 of the club stints.
  // Its own games are not added, and the file stays at three records.
  PlayerRecord laterFreeAgent = Stint("Known", 99, 5);
  const Case cases[] = {
      {"three stints", {Stint("Thrice", 1, 10), Stint("Thrice", 2, 20), Stint("Thrice", 41, 30)}, {4}, 60, 4},
      {"one stint", {Stint("Once", 1, 10), Stint("Once", 0, 20)}, {}, 0, 2},
      {"a later free agent of the identity", {Stint("Known", 1, 10), Stint("Known", 2, 20), laterFreeAgent}, {3}, 30, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // WritePlayers does not shorten a file that is already there. Without this, the four records
    // after the first case would still be counted in the second, which expects two.
    std::filesystem::remove(folder_ / store::kPlayerFile);
    WritePlayers(c.players);
    CreateFreeAgents(LeagueFolder());
    EXPECT_EQ(FreeAgents(), c.freeAgents);
    EXPECT_EQ(StoredCount(), c.records);
    if (!c.freeAgents.empty()) {
      EXPECT_EQ(Stored(c.freeAgents[0]).BattingExtra[1].G, c.games);
    }
  }
}

// The later record has more batting games, 12 to 10, but fewer pitching games, 4 to 5, so pitching
// games alone would keep the wrong one. The loser is blanked in place and the record count stays
// at 2.
TEST_F(FreeAgentPoolTest, OfTwoFreeAgentsOfOneNameTheOneWithMoreGamesStays) {
  PlayerRecord fewer = Stint("Twice", 99, 10);
  fewer.Pitching[1].G = 5;
  fewer.Pitching[1].Outs = 30;
  fewer.SeasonAgainst.AB = 70;
  PlayerRecord more = Stint("Twice", 99, 12);
  more.Pitching[1].G = 4;
  WritePlayers({fewer, more});
  DeleteDuplicatFREEAGENTSCommandRoutine(LeagueFolder());
  EXPECT_EQ(Stored(2).Team, 99);
  const PlayerRecord gone = Stored(1);
  EXPECT_EQ(gone.Team, 0);
  EXPECT_EQ(gone.BattingExtra[1].G, 0);
  EXPECT_EQ(gone.Pitching[1].G, 0);
  EXPECT_EQ(gone.Pitching[1].Outs, 0);
  EXPECT_EQ(gone.SeasonBatting.AB, 0);
  EXPECT_EQ(gone.SeasonAgainst.AB, 0);
  EXPECT_EQ(StoredCount(), 2);

  WritePlayers({Stint("Tied", 99, 10), Stint("Tied", 99, 10)});
  DeleteDuplicatFREEAGENTSCommandRoutine(LeagueFolder());
  EXPECT_EQ(Stored(1).Team, 0) << "on equal games the later record wins";
  EXPECT_EQ(Stored(2).Team, 99);
}

TEST_F(FreeAgentPoolTest, ALeagueOpeningWithANegroLeagueRecordIsLeftUnchanged) {
  PlayerRecord first = Stint("Star", 1, 50);
  first.League = 5;
  PlayerRecord unmigrated = Stint("Star", 2, 40);
  // Both stints are on clubs and share a name, so only the opening record's league holds the
  // routine back. The byte comparison also shows that this record's migration mark is not
  // rewritten.
  unmigrated.TeamMigrated = 0;
  WritePlayers({first, unmigrated});
  const std::vector<std::uint8_t> before =
      store::RecordFile(folder_ / store::kPlayerFile, store::kPlayerRecordLength).ReadWhole();
  CreateFreeAgents(LeagueFolder());
  EXPECT_EQ(store::RecordFile(folder_ / store::kPlayerFile, store::kPlayerRecordLength).ReadWhole(), before);
}

// The limit is checked for each position on its own, and a stint that reaches it is skipped there
// as a whole: games, putouts and innings stay at the first stint's values. Batting games have no
// such limit and reach 170.
TEST_F(FreeAgentPoolTest, AStintThatWouldBringAPositionTo170GamesAddsNoCountersThereButWeighsItsRange) {
  PlayerRecord first = Stint("Iron", 1, 100);
  first.Range[6] = 9;
  PlayerRecord second = Stint("Iron", 2, 70);
  second.Range[6] = 2;
  second.Fielding(5, 1).G = 10;
  second.Fielding(5, 1).PO = 7;
  WritePlayers({first, second});
  CreateFreeAgents(LeagueFolder());
  const PlayerRecord f = Stored(3);
  EXPECT_EQ(f.Fielding(6, 1).G, 100) << "100 + 70 reaches 170";
  EXPECT_EQ(f.Fielding(6, 1).PO, 200);
  EXPECT_EQ(f.InningsAtPosition[6], 800);
  EXPECT_EQ(f.Fielding(5, 1).PO, 7) << "another position still adds";
  EXPECT_EQ(f.Range[6], 6) << "(9 x 100 + 2 x 70) / 170 rounded half up";
  EXPECT_EQ(f.BattingExtra[1].G, 170);
}

TEST_F(FreeAgentPoolTest, ACombinedPitcherGetsHisRolesAndWeightedHoldAndALockedClutchStays) {
  std::vector<PlayerRecord> stints;
  // With the team in the outer loop the file holds Arm, Locked, Arm, Locked, so stints of one
  // player have to be found without being neighbours.
  for (const int team : {1, 2}) {
    for (const bool locked : {false, true}) {
      PlayerRecord p = Stint(locked ? "Locked" : "Arm", team, 0);
      p.Pitching[1].G = 20;
      p.Pitching[1].GS = team == 1 ? 20 : 0;
      p.HoldRunners = team == 1 ? 2 : 7;
      p.ClutchPitching = 9;
      p.ClutchLocked = locked ? 1 : 0;
      stints.push_back(p);
    }
  }
  WritePlayers(stints);
  CreateFreeAgents(LeagueFolder());
  ASSERT_EQ(FreeAgents().size(), 2u);
  for (const int n : FreeAgents()) {
    const PlayerRecord f = Stored(n);
    SCOPED_TRACE(f.LastName.Str());
    EXPECT_EQ(f.Pitching[1].G, 40);
    EXPECT_EQ(f.Pitching[1].GS, 20);
    // Half of the 40 games are starts, which is enough for the full rating in both roles.
    EXPECT_EQ(f.StarterRating, 2);
    EXPECT_EQ(f.ReliefRating, 2);
    EXPECT_EQ(f.CloserRating, 0);
    // The batting games are 0 here, so the weights have to be the pitching games; 180 / 40 = 4.5
    // goes up to 5.
    EXPECT_EQ(f.HoldRunners, 5) << "(2 x 20 + 7 x 20) / 40 rounded half up";
    EXPECT_EQ(f.ClutchPitching, f.ClutchLocked == 1 ? 9 : 0) << "no outs recorded: no earned-run average";
  }
}

TEST_F(FreeAgentPoolTest, PitcherRolesFollowStartsAndSaves) {
  struct Case {
    int games, starts, saves;
    int starter, reliever, closer;
  };
  // In the third row 5 starts earn only a 1, the 45 other games a 2 and 3 saves a 1. The last row
  // covers a record with no pitching, which must come out as zeros.
  const Case cases[] = {
      {30, 30, 0, 2, 0, 0},  // every game a start
      {40, 0, 15, 0, 2, 2},  // a closer
      {50, 5, 3, 1, 2, 1},   // a long man with a few saves
      {0, 0, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    PlayerRecord p;
    p.Pitching[1].G = static_cast<std::uint8_t>(c.games);
    p.Pitching[1].GS = static_cast<std::uint8_t>(c.starts);
    p.Pitching[1].Sv = static_cast<std::uint8_t>(c.saves);
    SetPitcherRoles(p);
    EXPECT_EQ(p.StarterRating, c.starter) << c.games << "/" << c.starts;
    EXPECT_EQ(p.ReliefRating, c.reliever) << c.games << "/" << c.starts;
    EXPECT_EQ(p.CloserRating, c.closer) << c.games << "/" << c.starts;
  }
}

}  // namespace
}  // namespace zephra::tools::data
