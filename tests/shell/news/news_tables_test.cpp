/*
 * Checks how player records become sort-key grids, and how those grids become the leader lists,
 * league averages, fielding sums and no-hitter texts. The first tests pass one record straight to
 * the row builders and read the cells back as text. The later ones fill a small league in the
 * shared store, run BuildPlayerSortTables or BuildNoHitterTexts, and read the results from News(),
 * store::Summary() and store::RunEstimates(). Since those results live in shared state, the league
 * has to be made before the build call, and a second build has to replace what the first one left.
 */
#include <gtest/gtest.h>

#include "shell/news/news_tables.h"
#include "shell/state.h"
#include "store/league/league_players.h"
#include "store/league/open/league_summary.h"
#include "store/league/teams/league_teams.h"
#include "store/basics/numbers.h"
#include "store/stats/teams/combo_tables.h"
#include "store/stats/run_estimate_table.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

using store::PlayerRecord;
using store::PlayerRecord2;

// The shell state is reset on top of the store's own setup, because News() is shared and would
// otherwise carry grids and texts from one test into the next.
class NewsTablesTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ResetShellState();
  }

  // A league whose teams 1 and 41 are in it, with `count` empty players.
  void MakeLeague(int count) {
    // Five wins and five losses make 10 team games, which puts the batting qualifying line of
    // these tests at 3.1 x 10 = 31 plate appearances.
    for (const int team : {1, 41}) {
      store::Teams(team).InLeague = 1;
      store::Teams(team).Wins = 5;
      store::Teams(team).Losses = 5;
      store::Teams(team).Abbreviation = team == 1 ? "HAR" : "LAK";
    }
    store::LeaguePlayerTables& all = store::PlayerTables();
    // Both record lists and the count must agree, since a player's two records are found by the
    // same number. Numbers run from 1 to `count`. References taken through Player() stay valid
    // only until the next assign.
    all.Players.assign(count, PlayerRecord{});
    all.Players2.assign(count, PlayerRecord2{});
    all.LeaguePlayerCount = count;
    for (int n = 1; n <= count; ++n) {
      PlayerRecord& p = all.LeaguePlayers(n);
      p.Season = 2001;
      p.Team = 1;
      p.LastName = "Player" + std::to_string(n);
    }
  }
  PlayerRecord& Player(int n) { return store::PlayerTables().LeaguePlayers(n); }
};

// A key holds value and player number in one figure, so sorting by key also settles ties. Doubles
// are summed over both split lines: 18 + 12 = 30, and 30 x 100000 + 17 = 3000017. For ERA the
// lowest is best, so the ratio is subtracted: 20 / 270 x 10000000 = 740740.740741, and 999999999
// less that plus 17 gives 999259275.259259. Row 0 holds the headings, so the first player is in
// row 1.
TEST_F(NewsTablesTest, KeysRankByValueThenByPlayerNumber) {
  store::GridTable batters = EmptyBatterGrid();
  store::GridTable pitchers = EmptyPitcherGrid();
  PlayerRecord p;
  p.Batting(2, 1).Doubles = 18;
  p.Batting(2, 2).Doubles = 12;
  p.Batting(2, 2).AB = 100;
  p.Pitching[2].ER = 20;
  p.Pitching[2].Outs = 270;
  p.Pitching[2].G = 5;
  AddBatterRow(batters, p, {17, 10, 1, 2});
  AddPitcherRow(pitchers, p, PlayerRecord2{}, {17, 10, 1, 2});
  EXPECT_EQ(batters.Cell(1, kBatterDoubles), "3000017");
  EXPECT_EQ(pitchers.Cell(1, kPitcherEra), "999259275.259259");
  EXPECT_EQ(batters.Cell(0, kBatterQualified), "QUALIFIED BATTER");
  EXPECT_EQ(pitchers.Cell(0, kPitcherQualified), "QUALIFIED PITCHER");
}

// Qualifying takes at least 3.1 plate appearances per team game times the factor, while the OPS
// key takes strictly more. At 31 the first holds and the second does not; at 32 both do. With the
// factor 2.7 the line rises to 83.7, so 32 falls short, and zero team games qualify nobody.
TEST_F(NewsTablesTest, ABatterOnTheQualifyingLineShowsRatesButNoOps) {
  struct Case {
    int atBats;  // plus 1 walk: PA = at-bats + 1
    int teamGames;
    double factor;
    bool qualified;
    bool ops;
  };
  const Case cases[] = {
      {30, 10, 1, true, false},   // PA 31 = 3.1 x 10
      {31, 10, 1, true, true},    // PA 32
      {29, 10, 1, false, false},  // PA 30
      {31, 0, 1, false, false},   // no team games
      {31, 10, 2.7, false, false},
  };
  for (const Case& c : cases) {
    store::GridTable table = EmptyBatterGrid();
    PlayerRecord p;
    // At-bats and the walk are put on different split lines, so the plate appearances come out
    // right only if both lines are added.
    p.Batting(1, 2).AB = static_cast<std::int16_t>(c.atBats);
    p.Batting(1, 2).H = 10;
    p.Batting(1, 1).BB = 1;
    AddBatterRow(table, p, {5, c.teamGames, c.factor, 1});
    // An unearned rate is stored as a formatted zero and not as an empty cell, so the checks
    // compare with that text. The 10 hits keep each earned rate away from zero.
    const std::string zero = store::FormatNumber(0, "##.0000");
    EXPECT_EQ(table.Cell(1, kBatterQualified), c.qualified ? "1" : "0") << c.atBats;
    EXPECT_EQ(table.Cell(1, kBatterOnBase) != zero, c.qualified) << c.atBats;
    EXPECT_EQ(table.Cell(1, kBatterSlugging) != zero, c.qualified) << c.atBats;
    EXPECT_EQ(table.Cell(1, kBatterOps) != zero, c.ops) << c.atBats;
  }
}

// Qualifying needs 3 x 30 x 2.7 = 243 outs, which 100 misses, yet the rate keys are still filled
// because 100 reaches the plain 3 x 30 = 90. The opponents' average of 0.25 gives 99999999 -
// 2500000 + 9 = 97500008. The WHIP key is 99999999 - 0.75, with no player number added.
TEST_F(NewsTablesTest, APitcherQualifiesWithTheFactorButItsRateKeysDoNotNeedIt) {
  store::GridTable table = EmptyPitcherGrid();
  PlayerRecord p;
  p.Pitching[1].G = 10;
  p.Pitching[1].Outs = 100;  // at least 3 x 30 but below 3 x 30 x 2.7
  p.Against(1, 1).AB = 100;
  p.Against(1, 1).H = 25;
  AddPitcherRow(table, p, PlayerRecord2{}, {9, 30, 2.7, 1});
  EXPECT_EQ(table.Cell(1, kPitcherQualified), "0");
  EXPECT_EQ(table.Cell(1, kPitcherOpponentAverage), store::KeyText(99999999.0 - 0.25 * 10000000 + 9));
  EXPECT_EQ(table.Cell(1, kPitcherWhip), store::KeyText(99999999.0 - 25 / (100.0 / 3)));
}

// On equal values the higher player number comes first: players 2 and 1 share 30 home runs, then
// player 60 leads the 58 who have one each. Sixty candidates also show that the list is cut at 50.
TEST_F(NewsTablesTest, TheLeaderListsRankTiesByPlayerNumberAndStopAtFifty) {
  MakeLeague(60);
  for (int n = 1; n <= 60; ++n) {
    Player(n).Batting(2, 1).AB = 100;
    Player(n).Batting(2, 1).HR = static_cast<std::uint8_t>(n <= 2 ? 30 : 1);
  }
  BuildPlayerSortTables({2, 0, 1});
  const store::NewsLeaderList& homeRuns =
      store::Summary().NewsLeaders[static_cast<int>(store::NewsLeaderCategory::HomeRuns)];
  ASSERT_EQ(homeRuns.Count, 50);
  EXPECT_EQ(homeRuns.Leaders[0].PlayerNumber, 2);
  EXPECT_EQ(homeRuns.Leaders[1].PlayerNumber, 1);
  EXPECT_EQ(homeRuns.Leaders[2].PlayerNumber, 60);
  EXPECT_EQ(homeRuns.Leaders[0].Team, 1);
}

// Player 3 bats 0.900 but has 10 plate appearances against the 31 needed, so the average list
// holds players 1 (0.300) and 2 (0.000). The doubles list asks for no qualification and takes all
// three, even with no doubles.
TEST_F(NewsTablesTest, ASmallLeagueFillsOnlyItsRowsAndTheAverageListTakesQualifiedBatters) {
  MakeLeague(3);
  for (int n = 1; n <= 3; ++n) Player(n).Batting(2, 1).AB = static_cast<std::int16_t>(n == 3 ? 10 : 40);
  Player(3).Batting(2, 1).H = 9;  // best average, too few plate appearances
  Player(1).Batting(2, 1).H = 12;
  BuildPlayerSortTables({2, 0, 1});
  const auto& lists = store::Summary().NewsLeaders;
  EXPECT_EQ(lists[static_cast<int>(store::NewsLeaderCategory::Doubles)].Count, 3);
  const store::NewsLeaderList& average = lists[static_cast<int>(store::NewsLeaderCategory::Average)];
  ASSERT_EQ(average.Count, 2);
  EXPECT_EQ(average.Leaders[0].PlayerNumber, 1);
}

// Choice 0 takes both leagues, 1 and 2 take one each. Player 3 as a free agent and player 5
// through his exclusion flag appear under none of them.
TEST_F(NewsTablesTest, RowsFollowTheLeagueChoiceAndSkipFreeAgentsAndComboParts) {
  MakeLeague(6);
  for (int n = 1; n <= 6; ++n) Player(n).Batting(2, 1).AB = 10;
  Player(2).Team = 41;
  Player(3).Team = 99;   // free agent: in the sums, no row
  Player(4).Team = 701;  // a combined line of league 1
  Player(5).ExcludedFromLeaders = 1;
  Player(6).Team = 141;  // league 2's team 41 in its "+100" form
  struct Case {
    int leagueChoice;
    std::string players;
  };
  const Case cases[] = {{0, "1246"}, {1, "14"}, {2, "26"}};
  for (const Case& c : cases) {
    BuildPlayerSortTables({2, c.leagueChoice, 1});
    const store::GridTable& grid = News().BatterGrid;
    std::string players;
    // The loop starts at 1 to pass over the heading row. Sorting the joined characters makes the
    // check independent of row order, which works because these player numbers have one digit.
    for (int row = 1; row < grid.Rows(); ++row) players += grid.Cell(row, kBatterPlayer);
    std::sort(players.begin(), players.end());
    EXPECT_EQ(players, c.players) << c.leagueChoice;
  }
}

// The second index of the table is the league. For league 1 the rows are 100 / 400 hits, (100 +
// 50) / (400 + 50) on base, 100 + 3 x 10 = 130 total bases over 400 at-bats, 40 runs / 8 wins = 5,
// and 36 x 27 / 324 = 3 earned runs per nine innings.
TEST_F(NewsTablesTest, LeagueAveragesComeFromTheReplaySeasonOfEachLeague) {
  MakeLeague(2);
  Player(1).Batting(2, 1).AB = 400;
  Player(1).Batting(2, 1).H = 100;
  Player(1).Batting(2, 1).HR = 10;
  Player(1).Batting(2, 1).BB = 50;
  Player(1).Pitching[2].W = 8;
  Player(1).Pitching[2].R = 40;
  Player(1).Pitching[2].ER = 36;
  Player(1).Pitching[2].Outs = 324;
  Player(2).Team = 41;  // league 2 without wins: left at 0
  Player(2).Batting(2, 1).AB = 100;
  BuildPlayerSortTables({2, 0, 1});
  const auto& t = News().TestValueTables;
  EXPECT_DOUBLE_EQ(t[0][1], 0.25);
  EXPECT_DOUBLE_EQ(t[1][1], 150.0 / 450);
  EXPECT_DOUBLE_EQ(t[2][1], 130.0 / 400);
  EXPECT_DOUBLE_EQ(t[3][1], 5);
  EXPECT_DOUBLE_EQ(t[4][1], 3);
  EXPECT_EQ(t[0][2], 0);
}

// Fielding is added up per position, but a catcher's steals and caught stealing belong to the
// player as a whole. Adding them at each position he played would turn 12 and 30 into 24 and 60
// here.
TEST_F(NewsTablesTest, ReplayFieldingIsSummedByPositionAndCatchingOnlyOnce) {
  MakeLeague(3);
  // A catcher who also played first base, an outfielder, and a player of
  // a team outside the league.
  PlayerRecord& catcher = Player(1);
  PlayerRecord2& catcher2 = store::PlayerTables().LeaguePlayers2(1);
  catcher.BattingExtra[2].G = 40;
  catcher2.OutsAtPosition(2, 2) = 900;
  catcher2.OutsAtPosition(3, 2) = 60;
  catcher.Fielding(2, 2).PO = 250;
  catcher.Fielding(3, 2).PO = 20;
  catcher.CaughtStealingVsCatcher[2] = 12;
  catcher.StolenVsCatcher[2] = 30;
  PlayerRecord& outfielder = Player(2);
  PlayerRecord2& outfielder2 = store::PlayerTables().LeaguePlayers2(2);
  outfielder.BattingExtra[2].G = 40;
  outfielder2.OutsAtPosition(8, 2) = 1000;
  outfielder.Fielding(8, 2).PO = 90;
  outfielder.Fielding(8, 2).E = 2;
  outfielder2.HomeRunsRobbed(8, 2) = 1;
  Player(3).Team = 2;  // team 2 is not in the league
  Player(3).BattingExtra[2].G = 40;
  store::PlayerTables().LeaguePlayers2(3).OutsAtPosition(8, 2) = 500;
  // The build must clear the sums before adding; otherwise center field would show 999 + 90
  // putouts instead of 90.
  store::RunEstimates().LeagueFielding[8].Putouts = 999;  // a previous load's sums

  BuildPlayerSortTables({2, 0, 1});
  const store::RunEstimateTable& sums = store::RunEstimates();
  EXPECT_EQ(sums.LeagueFielding[2].DefensiveOuts, 900);
  EXPECT_EQ(sums.LeagueFielding[2].Putouts, 250);
  EXPECT_EQ(sums.LeagueFielding[3].Putouts, 20);
  EXPECT_EQ(sums.LeagueFielding[8].DefensiveOuts, 1000);
  EXPECT_EQ(sums.LeagueFielding[8].Putouts, 90);
  EXPECT_EQ(sums.LeagueFielding[8].Errors, 2);
  EXPECT_EQ(sums.LeagueFielding[8].HomeRunsRobbed, 1);
  EXPECT_EQ(sums.LeagueCatching.CaughtStealing, 12);
  EXPECT_EQ(sums.LeagueCatching.StolenBases, 30);
}

// A count is shown only above one, and a player on team 0 gets no team suffix. The summary stops
// after three names and adds the click hint when a fourth exists, while the list names everyone
// and ends each entry with a carriage return. With player 5 taken out, exactly three remain and
// the hint goes. The second call also shows that the texts are rebuilt and not appended to.
TEST_F(NewsTablesTest, NoHitterTextsShowThreeAndHintAtMore) {
  MakeLeague(5);
  Player(5).Team = 0;
  for (const int n : {1, 2, 4, 5}) store::PlayerTables().LeaguePlayers2(n).NoHitters = 1;
  store::PlayerTables().LeaguePlayers2(2).NoHitters = 2;
  BuildNoHitterTexts(News());
  EXPECT_EQ(News().NoHitterSummary, "Player1-HAR, Player2-HAR(2), Player4-HAR ...<click>");
  EXPECT_EQ(News().NoHitterList, "Player1-HAR\rPlayer2-HAR(2)\rPlayer4-HAR\rPlayer5\r");
  store::PlayerTables().LeaguePlayers2(5).NoHitters = 0;
  BuildNoHitterTexts(News());
  EXPECT_EQ(News().NoHitterSummary, "Player1-HAR, Player2-HAR(2), Player4-HAR");
}

}  // namespace
}  // namespace zephra::shell
