/*
 * Checks who is ranked on the batting boards, in what order and how the rows are laid out. Each
 * test adds batters through the fixture, which collects them in candidates_, sets list choices on
 * the shared board and calls BattingGrids. That call fills the main grid with its ranks in
 * LeaderPlayers, and a ranked list and a text grid for each category. Choices are read when the
 * grids are built, so they must be set before the call, and a changed choice needs another call.
 */
#include <gtest/gtest.h>

#include <string>

#include "reports/leader_boards/boards/batting_categories.h"
#include "reports/leader_boards/boards/batting_grids.h"
#include "reports/leader_boards/boards/pitching_grids.h"
#include "reports/leader_boards/leader_board_test.h"
#include "store/league/league_tables.h"

namespace zephra::reports {
namespace {

// Category numbers, used alike for the ranked lists, their text grids and their titles.
constexpr int kOnBase = 10;
constexpr int kSlugging = 11;
constexpr int kRunsCreated = 27;
constexpr int kHomeRuns = 0;
constexpr int kHomeAvg = 34;

class BattingGridsTest : public test::LeaderBoardTest {
 protected:
  const RankedList& Category(int k) { return Board().BatSubLeaders[static_cast<std::size_t>(k)]; }
  // Length is the number of ranks the list offers, not the men in it; an unfilled rank holds
  // player 0.
  int Listed(const RankedList& list) {
    int n = 0;
    for (int r = 1; r <= list.Length(); ++r) n += list.Player(r) != 0 ? 1 : 0;
    return n;
  }
};

TEST_F(BattingGridsTest, MainGridRanksQualifiedBattersByAverageUnderItsHeading) {
  const int low = Batter("Low", 1, 31, 5);
  // 31 plate appearances in 10 team games are exactly 3.1 a game, and 12 / 31 gives the .387 in
  // his row.
  const int high = Batter("High", 2, 31, 12);
  Batter("Short", 3, 30, 20);  // 30 PA in 10 team games: below 3.1 a game
  BattingGrids(candidates_);
  const LeaderBoardState& board = Board();
  ASSERT_EQ(board.BattingGridRows.size(), 3u);
  EXPECT_EQ(board.BattingGridRows[0],
            "    Batting                      Avg   G  AB   R   H  2B 3B HR  TB RBI  BB   K HB  SB CS");
  EXPECT_EQ(board.LeaderPlayers.Player(1), high);
  EXPECT_EQ(board.LeaderPlayers.Player(2), low);
  EXPECT_EQ(board.BattingGridRows[1],
            "  1 High,Al                T02  .387  10  31   0  12   0  0  0  12   0   0   0  0   0  0");
}

TEST_F(BattingGridsTest, PlateAppearancesOfExactlyThreePointOneAGameQualify) {
  const int exact = Batter("Exact", 1, 31, 9);  // 31 PA, 10 team games
  // 30 wins and 20 losses make 50 games, so the average asks for 3.1 x 50 = 155 plate appearances.
  // The batter below has 150 at-bats and 3 walks, two short of that.
  Team(2, 30, 20);
  const int near = Batter("Near", 2, 150, 40, 3);  // 153 PA, 50 team games: 3.06 a game
  BattingGrids(candidates_);
  EXPECT_EQ(Board().LeaderPlayers.Player(1), exact);
  EXPECT_EQ(Board().LeaderPlayers.Player(2), 0) << "3.06 a game fails the Avg minimum";
  // These categories compare in rounded tenths, so the same batter passes here although he fails
  // for the average.
  for (const int k : {kOnBase, kSlugging, kRunsCreated}) {
    bool listed = false;
    for (int r = 1; r <= Category(k).Length(); ++r) listed = listed || Category(k).Player(r) == near;
    EXPECT_TRUE(listed) << kBatSubGridTitles[static_cast<std::size_t>(k)] << " rounds 30.6 up to 31";
  }
}

TEST_F(BattingGridsTest, QualifiedBatterWithoutAHitIsNotListed) {
  // 40 plate appearances are enough for 10 team games, so it is the average of .000 that keeps him
  // off the list.
  Batter("Hitless", 1, 40, 0);
  BattingGrids(candidates_);
  EXPECT_EQ(Board().BattingGridRows.size(), 1u);
  EXPECT_EQ(Board().LeaderPlayers.Player(1), 0);
}

TEST_F(BattingGridsTest, CategoryLengthFollowsTheSecondaryChoiceWithTwentyAtLeast) {
  // Forty men with a home run each are more than the longest list tried, so the lists fill up and
  // their length alone limits the rows.
  for (int i = 0; i < 40; ++i) Player(Batter("Slugger", 1 + i % 30, 40, 10)).Batting(2, 2).HR = 1;
  const struct {
    int sub;
    // Each choice adds five rows, as in 7 x 5 = 35. Choice 3 would give 15 and is raised to 20.
    int rows;
  } cases[] = {{0, 20}, {1, 20}, {2, 20}, {3, 20}, {7, 35}};
  for (const auto& c : cases) {
    Board().SubList.Index = c.sub;
    BattingGrids(candidates_);
    EXPECT_EQ(Category(kHomeRuns).Length(), c.rows) << "choice " << c.sub;
    EXPECT_EQ(Listed(Category(kHomeRuns)), c.rows);
    EXPECT_EQ(Board().BatSubGridRows[kHomeRuns].size(), static_cast<std::size_t>(c.rows) + 1);
  }
}

TEST_F(BattingGridsTest, EqualAverageAtRankHundredStaysWithTheBatterMetFirst) {
  // Ninety-nine men at .500 take the ranks above, which leaves rank 100 to one of the two men at
  // .250.
  for (int i = 0; i < 99; ++i) Batter("Top", 1 + i % 30, 40, 20);
  const int first = Batter("First", 1, 40, 10);
  const int second = Batter("Second", 2, 40, 10);
  BattingGrids(candidates_);
  EXPECT_EQ(Board().LeaderPlayers.Player(100), first);
  EXPECT_EQ(Board().BattingGridRows.size(), 101u);
  EXPECT_NE(Board().BattingGridRows.back().find("First"), std::string::npos);
  (void)second;
}

TEST_F(BattingGridsTest, CatcherFilterTakesEqualGamesAtFirstAndCatcherAsCatcher) {
  const int both = Batter("Both", 1, 40, 10);
  Player(both).Fielding(2, 1).G = 30;
  Player(both).Fielding(3, 1).G = 30;
  // He bats .300 against .250 and would lead the list if the catcher filter let him through.
  const int first = Batter("First", 1, 40, 12);
  Player(first).Fielding(3, 1).G = 40;
  Board().PrimaryPositionList.Index = 1;  // "C"
  BattingGrids(candidates_);
  EXPECT_EQ(Board().LeaderPlayers.Player(1), both);
  EXPECT_EQ(Board().LeaderPlayers.Player(2), 0);
  EXPECT_EQ(LeaderPrimaryPosition(first), 3);
}

TEST_F(BattingGridsTest, DivisionEntryFiveKeepsTeamsTwentyOneToThirty) {
  // The flags must be set before the grids are built. The combined records of traded players, from
  // 701 up, are switched off too, since a division holds single teams.
  SelectTeamGroup(5);
  const auto& flags = store::Combos().TeamSelectFlags;
  for (int t = 1; t <= 80; ++t) EXPECT_EQ(flags[t], t >= 21 && t <= 30 ? 1 : 0) << "team " << t;
  EXPECT_EQ(flags[701], 0);
  EXPECT_EQ(flags[777], 0);
  // Bats .375 on team 20, one below the range, and would rank first if the group were ignored.
  Batter("Out", 20, 40, 15);
  const int in = Batter("In", 21, 40, 10);
  BattingGrids(candidates_);
  EXPECT_EQ(Board().LeaderPlayers.Player(1), in);
  EXPECT_EQ(Board().LeaderPlayers.Player(2), 0);
}

TEST_F(BattingGridsTest, HiddenRealStatsRankReplayStatisticsAndTheBoxReadsReplay) {
  store::League().LeagueRules.HideRealStats = 1;
  const int batter = Batter("Replay", 1, 40, 10);
  // Picks the real statistics entry, which the league rule forbids: the text turns to Replay and
  // no entry stays selected.
  ZlistClick(0);
  EXPECT_EQ(Board().ZlistText, "Replay");
  EXPECT_EQ(Board().Zlist.Index, -1);
  BattingGrids(candidates_);
  EXPECT_EQ(Board().BattingStatSet, 2);
  EXPECT_EQ(Board().LeaderPlayers.Player(1), batter);
}

TEST_F(BattingGridsTest, NoCandidatesLeaveCaptionsWithNoneOrNotAvailable) {
  BattingGrids(candidates_);
  EXPECT_EQ(Board().BattingGridRows.size(), 1u);
  for (int k = 0; k < kBattingCategories; ++k) {
    const std::vector<std::string>& rows = Board().BatSubGridRows[static_cast<std::size_t>(k)];
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], "   " + std::string(kBatSubGridTitles[static_cast<std::size_t>(k)]));
    EXPECT_EQ(rows[1], "   None");
  }
  // Entry 0 is real statistics; with no candidates the category then reads Not Available in place
  // of None.
  Board().Zlist.Index = 0;
  BattingGrids(candidates_);
  EXPECT_EQ(Board().BatSubGridRows[0][1], "   Not Available");
}

TEST_F(BattingGridsTest, CategoryRowsShowNameTeamAndValue) {
  const int batter = Batter("Jones", 4, 40, 15);
  Player(batter).Batting(2, 2).HR = 7;
  // Clears the home line first, so that 9 hits in 20 at-bats are all it holds. The category shows
  // .450 from it and not the season's 15 / 40 = .375.
  Player(batter).BattingHome = {};
  Player(batter).BattingHome.AB = 20;
  Player(batter).BattingHome.H = 9;
  BattingGrids(candidates_);
  EXPECT_EQ(Board().BatSubGridRows[kHomeRuns][1], " 1 Jones        T04     7");
  EXPECT_EQ(Board().BatSubGridRows[kHomeAvg][1], " 1 Jones        T04  .450");
}

TEST_F(BattingGridsTest, TradedPlayersCombinedRecordShowsItsTeamTextAndTeamOnesGames) {
  Team(1, 30, 20);  // 50 games: 40 PA is not enough
  const int combined = Batter("Moved", 701, 40, 10);
  // The leading dashes are filler; reading the text back drops them and leaves the two teams.
  store::Combos().ComboTeamTexts[static_cast<std::size_t>(combined)] = "----T02-T03";
  BattingGrids(candidates_);
  EXPECT_EQ(Board().LeaderPlayers.Player(1), 0) << "measured against team 1's 50 games";
  EXPECT_EQ(store::Combos().ComboTeamText(combined), "T02-T03");
  // With 6 + 4 = 10 games the minimum falls to 31, and the same 40 plate appearances now qualify.
  Team(1, 6, 4);
  BattingGrids(candidates_);
  ASSERT_EQ(Board().BattingGridRows.size(), 2u);
  EXPECT_EQ(Board().BattingGridRows[1].substr(23, 7), "T02-T03");
}

// A team's abbreviation fills its three places, so a two-letter one keeps
// the columns after it where a three-letter one has them.
TEST_F(BattingGridsTest, ATwoLetterAbbreviationKeepsTheColumnsAfterIt) {
  Team(2, 6, 4);
  store::Teams(2).Abbreviation.Set("SF");
  const int batter = Batter("High", 2, 31, 12);
  Player(batter).Batting(2, 2).HR = 2;
  const int pitcher = Pitcher("Ace", 2, 30, 2, 40);
  BattingGrids(candidates_);
  // Comes after the batting grids because both calls rank into LeaderPlayers, and the check at the
  // end expects the pitcher there. The batting rows are kept apart and survive.
  PitchingGrids(pitchers_);
  const LeaderBoardState& board = Board();
  const struct {
    // Refers to the board's own string, so no grid may be rebuilt while the table is in use.
    const std::string& Row;
    const char* Expected;
  } rows[] = {
      {board.BattingGridRows.at(1),
       "  1 High,Al                SF   .387  10  31   0  12   0  0  2  18   0   0   0  0   0  0"},
      {board.BatSubGridRows[kHomeRuns].at(1), " 1 High         SF      2"},
      {board.PitchingGridRows.at(1),
       "  1 Ace,Al                SF   1.80  0  0   5  0  0  0  10.0  0   0   0   2  0   0   0"},
  };
  for (const auto& row : rows) EXPECT_EQ(row.Row, row.Expected);
  EXPECT_EQ(board.LeaderPlayers.Player(1), pitcher);
}

}  // namespace
}  // namespace zephra::reports
