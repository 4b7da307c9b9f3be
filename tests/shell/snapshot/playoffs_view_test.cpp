/*
 * Checks the playoff snapshot: the grids it ranks from, the random choice of its drawn columns and
 * the labels it paints. A test edits the clubs' playoff records and the in-memory stat records,
 * then calls Grids or Paint; both write the records to the playoff stats file in the test folder
 * and drop the kept grids before the view code runs. Statistics set after that call therefore stay
 * out of the result until the next save. Painted output is read back from the panel's labels,
 * grouped by their bold captions.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "shell/news/set_news.h"
#include "shell/snapshot/panel_model.h"
#include "shell/snapshot/games/playoff_grids.h"
#include "shell/snapshot/games/playoffs_view.h"
#include "shell/state.h"
#include "store/basics/numbers.h"
#include "store/eras_parks/era_tables.h"
#include "store/league/league_players.h"
#include "store/league/teams/league_teams.h"
#include "store/records/players/playoff_stats_record.h"
#include "store/records/record_file.h"
#include "store/setup/folders_state.h"
#include "store/stats/teams/combo_tables.h"
#include "support/draws/scripted_display_draws.h"
#include "support/fixtures/store_test.h"

namespace zephra::shell {
namespace {

constexpr int kPlayers = 6;  // the sixth a combined line of both leagues

class PlayoffsViewTest : public test::StoreTest {
 protected:
  // Seven playoff games a club (4 won, 3 lost) set the at-bats and outs a player needs to qualify,
  // so a test that changes these records also moves that limit. Team 45 belongs to the second
  // league, 1 and 2 to the first.
  void SetUp() override {
    StoreTest::SetUp();
    ResetShellState();
    store::Folders().LeagueFolder = folder_.Path();
    const char* cities[] = {"Harbor", "Bay", "Ridge"};
    const int teams[] = {1, 2, 45};
    for (int i = 0; i < 3; ++i) {
      store::TeamRecord& t = store::Teams(teams[i]);
      t.InLeague = 1;
      t.City = cities[i];
      t.Abbreviation = std::string(cities[i]).substr(0, 3);
      store::Managers(teams[i]).PlayoffWins = 4;
      store::Managers(teams[i]).PlayoffLosses = 3;
    }
    store::LeaguePlayerTables& players = store::PlayerTables();
    players.Players.resize(kPlayers);
    players.Players2.resize(kPlayers);
    players.LeaguePlayerCount = kPlayers;
    // One less than the table holds: the loaded players are 1 to 5, and the combined line follows
    // them as number 6.
    NewsView().LoadedPlayerCount = kPlayers - 1;
    const char* names[] = {"Adams", "Baker", "Cole", "Dunn", "Eads", "Ford"};
    const int teamOf[] = {1, 2, 1, 45, 2, store::kComboBothLeaguesTeam};
    for (int n = 1; n <= kPlayers; ++n) {
      store::PlayerRecord& p = Player(n);
      p.LastName = names[n - 1];
      p.FirstName = "Al";
      p.Team = teamOf[n - 1];
      p.Season = 2023;
      p.League = 1;
      // The combined line carries a marker in place of a club number, so it goes on no roster. The
      // slot index equals the player number, which leaves gaps: Harbor fills slots 1 and 3.
      if (n < kPlayers) store::Teams(p.Team).Roster[n] = static_cast<std::int16_t>(n);
    }
    // One spare element at the front lets Stat(n) take the player number as it is, from 1 to 6.
    stats_.resize(kPlayers + 1);
    panel_.NewsWidth = 6000;
    panel_.Width = 6000;
    panel_.Top = 100;
  }
  static store::PlayerRecord& Player(int n) { return store::PlayerTables().LeaguePlayers(n); }
  store::PlayoffStatsRecord& Stat(int n) { return stats_[static_cast<std::size_t>(n)]; }
  // Writes a record for each player, also the untouched ones, so that a read of any number from 1
  // to 6 finds one. The grids are forgotten afterwards because a kept grid would hide the new
  // figures.
  void Save() {
    store::RecordFile file(store::Folders().LeagueFolder / store::kPlayoffStatsFile, store::kPlayoffStatsRecordLength);
    for (int n = 1; n <= kPlayers; ++n) file.Write(n, Stat(n));
    ForgetPlayoffGrids();
  }
  // Stat set 2 is the replay, 1 the real season.
  PlayoffGrids& Grids(int statSet = 2) {
    Save();
    return FillPlayoffGrids(panel_, statSet);
  }
  // Draws of the batting block (one column, then one of ten) and of the pitching block.
  void Paint(std::vector<int> draws = {}) {
    Save();
    ResetPanel(panel_);
    test::ScriptedDisplayDraws script;
    // Without scripted values the script holds no answers, and the check after painting has
    // nothing left to find.
    if (!draws.empty()) script.Int(14, draws[0]).Int(10, draws[1]).Int(6, draws[2]);
    DisplaySnapShotPlayoffs(panel_, 2, 0);
    script.ExpectAllUsed();
  }
  // Each block's entries: the name and value captions, by its caption.
  std::map<std::string, std::vector<std::pair<std::string, std::string>>> Blocks() {
    // Walks the labels as a small parser. A bold label opens a block; otherwise the label's link
    // kind tells how long the entry is: three labels for a team, four for a player. The second
    // label is the name and the last the value, and jumping to the last one makes the loop
    // continue at the next entry.
    std::map<std::string, std::vector<std::pair<std::string, std::string>>> blocks;
    std::string current;
    for (int i = 1; i <= panel_.LabelIndex; ++i) {
      const PanelLabel& label = panel_.Label(i);
      if (label.Bold) {
        current = label.Caption;
        // Creates the block even when no entry follows, so a painted but empty block can be told
        // from one that was not painted.
        blocks[current];
        continue;
      }
      const bool team = label.Kind == LinkKind::TeamRoster;
      const int last = i + (team ? 2 : 3);
      blocks[current].push_back({panel_.Label(i + 1).Caption, panel_.Label(last).Caption});
      i = last;
    }
    return blocks;
  }
  // Row 0 is left out of the search, which frees 0 to mean "no such row".
  static int RowOf(const store::GridTable& grid, int number) {
    for (int row = 1; row < grid.Rows(); ++row) {
      if (grid.Cell(row, 0) == std::to_string(number)) return row;
    }
    return 0;
  }

  std::vector<store::PlayoffStatsRecord> stats_;
  SnapshotPanel panel_;
};

// Player 1 has a walk and no at-bat, so the average would divide by zero and shows the zero format
// instead. Pitcher 2 appeared without getting an out and holds "0" in column 6, which puts him
// behind pitcher 3 in a descending sort.
TEST_F(PlayoffsViewTest, AWalkAloneMakesABattingRowAndAPitcherWithoutAnOutSortsLast) {
  Stat(1).PlayoffBatting[1].BB = 1;
  Stat(2).PlayoffPitching.G = 1;
  Stat(3).PlayoffPitching.G = 1;
  Stat(3).PlayoffPitching.Outs = 9;
  Stat(3).PlayoffPitching.ER = 1;
  PlayoffGrids& grids = Grids();
  const int row = RowOf(grids.Batters, 1);
  ASSERT_NE(row, 0);
  EXPECT_EQ(grids.Batters.Cell(row, 6), store::FormatNumber(0, "##.000"));
  EXPECT_EQ(grids.Pitchers.Cell(RowOf(grids.Pitchers, 2), 6), "0");
  grids.Pitchers.SortDescending(6);
  EXPECT_EQ(grids.Pitchers.Cell(grids.Pitchers.Rows() - 1, 0), "2");
}

// The limit is met exactly: 3.1 x 10 games = 31 at-bats. That is enough for the rates in columns
// 14 and 15 but not for the one in column 16, which stays at zero despite the ten hits.
TEST_F(PlayoffsViewTest, RatesNeedThreePointOneAtBatsAQualifyingGameAndOpsMore) {
  store::Managers(1).PlayoffWins = 6;
  store::Managers(1).PlayoffLosses = 4;  // 10 games
  Stat(1).PlayoffBatting[2].AB = 31;
  Stat(1).PlayoffBatting[2].H = 10;
  PlayoffGrids& grids = Grids();
  const int row = RowOf(grids.Batters, 1);
  EXPECT_EQ(grids.QualifyingGames[1], 10);
  const std::string zero = store::FormatNumber(0, "##.000");
  EXPECT_NE(grids.Batters.Cell(row, 14), zero);
  EXPECT_NE(grids.Batters.Cell(row, 15), zero);
  EXPECT_EQ(grids.Batters.Cell(row, 16), zero);
  EXPECT_EQ(grids.Batters.Cell(row, 22), "1");
}

TEST_F(PlayoffsViewTest, ATeamWithoutPlayoffGamesHasNoRowAndLeavesTheChosenTeams) {
  store::Managers(2).PlayoffWins = 0;
  store::Managers(2).PlayoffLosses = 0;
  // Set beforehand so that the fill has something to clear: building the grids also changes the
  // shared team selection.
  store::Combos().TeamSelectFlags[2] = 1;
  PlayoffGrids& grids = Grids();
  EXPECT_EQ(RowOf(grids.Teams, 2), 0);
  EXPECT_NE(RowOf(grids.Teams, 1), 0);
  EXPECT_EQ(store::Combos().TeamSelectFlags[2], 0);
}

// Number 205 lies outside the ordinary club numbers but counts as a first-league team, so its
// players appear without a filter and vanish when the second league is chosen.
TEST_F(PlayoffsViewTest, AnExtraTeamsPlayersHaveTheirRowsToo) {
  store::Teams(205).InLeague = 1;
  store::Teams(205).City = "Dune";
  Player(5).Team = 205;
  Stat(5).PlayoffBatting[1].AB = 3;
  Stat(5).PlayoffPitching.G = 1;
  PlayoffGrids& grids = Grids();
  EXPECT_NE(RowOf(grids.Batters, 5), 0);
  EXPECT_NE(RowOf(grids.Pitchers, 5), 0);
  panel_.Leagues = LeagueFilter(2);
  // The filter changed after the grids were built, so they are dropped to make the next fill apply
  // it. The stats file from the first fill is still in place.
  ForgetPlayoffGrids();
  EXPECT_EQ(RowOf(FillPlayoffGrids(panel_, 2).Batters, 5), 0) << "205 plays in league 1";
}

// Filling the grids for the real season writes to the player table: season 2060 becomes 2014 in
// the record itself, and that year's 154 games become the qualifying games.
TEST_F(PlayoffsViewTest, TheRealSeasonQualifiesAFarSeasonByThe2014EraRow) {
  store::EraTable(1, 2014).SeasonGames = 154;
  Player(1).Season = 2060;
  Stat(1).PlayoffBatting[1].AB = 5;
  PlayoffGrids& grids = Grids(1);
  EXPECT_EQ(grids.QualifyingGames[1], 154);
  EXPECT_EQ(Player(1).Season, 2014);
}

// The clubs have seven playoff games each, yet one batter with at-bats is too little for the view,
// which paints a single message label and no blocks.
TEST_F(PlayoffsViewTest, ASingleBatterShowsNoPlayoffGames) {
  Stat(1).PlayoffBatting[1].AB = 4;
  Paint();
  EXPECT_EQ(panel_.LabelIndex, 1);
  EXPECT_EQ(panel_.Label(1).Caption, "No Playoff Games");
  EXPECT_EQ(panel_.Label(1).Left, 169);
  EXPECT_EQ(panel_.Label(1).Top, 169);
}

// A batting draw from 14 gives column 6 + draw. Drawing 3 gives column 9, which is refused; 12
// gives 18, and as the draw from ten is 4 the column is replaced by 13 + the draw from three, here
// 13 + 2 = 15. A pitching draw from six gives 9 + draw, so 6 leads to 15 and 1 to 10.
TEST_F(PlayoffsViewTest, TheDrawnColumnsFollowTheirDraws) {
  struct Case {
    std::vector<std::pair<int, int>> draws;
    bool batting;
    int column;
  };
  const Case cases[] = {
      {{{14, 3}, {14, 12}, {10, 4}, {3, 2}}, true, 15},  // "Slugging%"
      {{{9, 6}}, false, 15},                             // "Home Runs Allowed"
      {{{6, 1}}, false, 10},                             // "Opponent Average"
  };
  for (const Case& c : cases) {
    test::ScriptedDisplayDraws draws;
    // A 9 in the case table is scripted as a draw from six.
    for (const auto& [n, value] : c.draws) draws.Int(n == 9 ? 6 : n, value);
    EXPECT_EQ(c.batting ? DrawPlayoffBattingColumn() : DrawPlayoffPitchingColumn(), c.column);
    draws.ExpectAllUsed();
  }
}

// Adds up the probability of each path instead of sampling. Eleven first draws are accepted, 1/11
// each. Columns 17 to 20 survive one time in ten, 1/110 each; the other nine tenths are spread
// over 14 to 16, giving each 1/11 + (4/11 x 9/10) / 3 = 1/5.
TEST_F(PlayoffsViewTest, EveryAcceptedBattingDrawHasItsShare) {
  std::map<int, double> share;
  for (int first = 1; first <= 14; ++first) {
    if (first == 3 || first == 4 || first == 6) continue;  // 9, 10 and 12 are drawn again
    for (int r = 1; r <= 10; ++r) {
      const bool again = r <= 9 && 6 + first >= 17;
      for (int third = 1; third <= (again ? 3 : 1); ++third) {
        test::ScriptedDisplayDraws draws;
        draws.Int(14, first).Int(10, r);
        if (again) draws.Int(3, third);
        share[DrawPlayoffBattingColumn()] += 1.0 / 11 / 10 / (again ? 3 : 1);
        draws.ExpectAllUsed();
      }
    }
  }
  for (const int c : {7, 8, 11, 13}) EXPECT_NEAR(share[c], 1.0 / 11, 1e-12) << c;
  for (const int c : {14, 15, 16}) EXPECT_NEAR(share[c], 1.0 / 5, 1e-12) << c;
  for (const int c : {17, 18, 19, 20}) EXPECT_NEAR(share[c], 1.0 / 110, 1e-12) << c;
}

// Thirty at-bats clear the limit of 3.1 x 7 = 21.7, so the batters qualify. Ford's 20 hits in 30
// would lead the batting block if combined lines were admitted there.
TEST_F(PlayoffsViewTest, BlocksRankTiesAndCapTheirValues) {
  for (const int n : {1, 2, 3, 4, 5, 6}) Stat(n).PlayoffBatting[1].AB = 30;
  Stat(3).PlayoffBatting[1].HR = 2;
  Stat(4).PlayoffBatting[1].HR = 2;
  Stat(6).PlayoffBatting[1].HR = 5;  // the combined line
  Stat(6).PlayoffBatting[1].H = 20;
  // Equal team ERAs: both clubs 3 earned runs in nine innings.
  for (const int n : {1, 2}) {
    Stat(n).PlayoffPitching.G = 1;
    Stat(n).PlayoffPitching.Outs = 27;
    Stat(n).PlayoffPitching.ER = 3;
  }
  // A pitcher of a club without playoff games qualifies on any outs.
  store::Managers(45).PlayoffWins = 0;
  store::Managers(45).PlayoffLosses = 0;
  Player(5).Team = 45;
  Stat(5).PlayoffPitching.G = 1;
  Stat(5).PlayoffPitching.Outs = 1;
  // 40 earned runs in one out make an ERA of 40 x 27 = 1080, and 400 hits and walks in a third of
  // an inning a WHIP of 1200; both pass the display limit of 999.
  Stat(5).PlayoffPitching.ER = 40;
  Stat(5).PlayoffAgainst[1].H = 200;
  Stat(5).PlayoffAgainst[1].BB = 200;
  Stat(5).PlayoffAgainst[1].AB = 200;
  // Batting column 6 + 9 = 15 and pitching column 9 + 2 = 11. The middle draw is consumed even
  // though column 15 is not subject to replacement.
  Paint({9, 10, 2});  // "Slugging%"; "WHIP"
  auto blocks = Blocks();
  const auto& homeRuns = blocks["Home Runs"];
  ASSERT_EQ(homeRuns.size(), 3u);
  EXPECT_EQ(homeRuns[0].first, "   Ford") << "a combined line in the counted blocks";
  EXPECT_EQ(homeRuns[1].first, "   Dunn") << "equal home runs: the higher number first";
  EXPECT_EQ(homeRuns[1].second, " 2 ");
  for (const auto& entry : blocks["Playoff Batting Leaders"]) EXPECT_NE(entry.first, "   Ford");
  // Needed beside the loop above, which would also pass on an empty block.
  EXPECT_FALSE(blocks["Playoff Batting Leaders"].empty());
  const auto& teamPitching = blocks["Playoff Team Pitching"];
  ASSERT_GE(teamPitching.size(), 2u);
  EXPECT_EQ(teamPitching[0].first.substr(0, 9), "   Harbor");
  EXPECT_EQ(teamPitching[1].first.substr(0, 6), "   Bay");
  bool capped = false;
  for (const auto& entry : blocks["Playoff ERA"]) capped = capped || entry.second == "999.00 ";
  EXPECT_TRUE(capped);
  ASSERT_TRUE(blocks.count("Slugging%"));
  bool whipCapped = false;
  for (const auto& entry : blocks["WHIP"]) whipCapped = whipCapped || (entry.first == "   Eads" && entry.second == "999.000 ");
  EXPECT_TRUE(whipCapped);
}

}  // namespace
}  // namespace zephra::shell
