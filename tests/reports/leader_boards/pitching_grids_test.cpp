/*
 * Checks the main pitching grid and its category lists: ranking, minimums, row text and list
 * length. Tests build pitchers, whose numbers the fixture collects, and hand that collection to
 * the grids, which write lists and rows into the shared board state. Ranks count from 1, row 0 of
 * the main grid is the heading, and a rank nobody holds reads as player 0.
 */
#include <gtest/gtest.h>

#include <string>

#include "reports/leader_boards/leader_board_test.h"
#include "reports/leader_boards/boards/pitching_categories.h"
#include "reports/leader_boards/boards/pitching_grids.h"

namespace zephra::reports {
namespace {

// These index both PitchSubLeaders and PitchSubGridRows, so they must match the order in which the
// grids fill them.
constexpr int kOpponentAvg = 10;
constexpr int kWhip = 12;
constexpr int kAvgVsLeft = 24;
constexpr int kSavePct = 29;

class PitchingGridsTest : public test::LeaderBoardTest {
 protected:
  const RankedList& Category(int k) { return Board().PitchSubLeaders[static_cast<std::size_t>(k)]; }
  static bool Listed(const RankedList& list, int player) {
    for (int r = 1; r <= list.Length(); ++r) {
      if (list.Player(r) == player) return true;
    }
    return false;
  }
};

TEST_F(PitchingGridsTest, MainGridRanksByEarnedRunAverageUnderItsHeading) {
  const int worse = Pitcher("Worse", 1, 30, 5, 40);
  const int better = Pitcher("Better", 2, 30, 2, 40);
  const int ace = Pitcher("Ace", 3, 602, 0, 500);  // 200.2 innings without an earned run
  Player(better).Pitching[2].W = 3;
  // Strikeouts are kept in the lines against batters, not in the pitching line, and still reach
  // the K column.
  Player(better).Against(2, 2).K = 12;
  PitchingGrids(pitchers_);
  const LeaderBoardState& board = Board();
  ASSERT_EQ(board.PitchingGridRows.size(), 4u);
  EXPECT_EQ(board.PitchingGridRows[0],
            "   Pitching                     ERA  W  L   G CG SH SV    IP GS   H   R  ER HR  BB   K");
  EXPECT_EQ(board.LeaderPlayers.Player(1), ace);
  // 2 earned runs in 30 outs are 2 x 27 / 30 = 1.80, against 4.50 for the last pitcher.
  EXPECT_EQ(board.LeaderPlayers.Player(2), better);
  EXPECT_EQ(board.LeaderPlayers.Player(3), worse);
  EXPECT_EQ(board.PitchingGridRows[1],
            "  1 Ace,Al                T03  0.00  0  0   5  0  0  0 200.2  0   0   0   0  0   0   0");
  EXPECT_EQ(board.PitchingGridRows[2],
            "  2 Better,Al             T02  1.80  3  0   5  0  0  0  10.0  0   0   0   2  0   0  12");
  EXPECT_EQ(board.PitchSubGridRows[1][1], " 1 Ace          T03  200.2") << "Innings Pitched shows thirds";
}

TEST_F(PitchingGridsTest, InningsPerTeamGameDecideQualification) {
  const int exact = Pitcher("Exact", 1, 30, 3, 40);   // 10 innings, 10 team games
  // Without an earned run he would head the list, so his absence can only come from the innings
  // minimum of one per team game.
  const int short_ = Pitcher("Short", 2, 29, 0, 40);  // one out less
  PitchingGrids(pitchers_);
  EXPECT_EQ(Board().LeaderPlayers.Player(1), exact);
  EXPECT_EQ(Board().LeaderPlayers.Player(2), 0);
  EXPECT_TRUE(Listed(Category(kWhip), exact));
  EXPECT_FALSE(Listed(Category(kWhip), short_));
}

TEST_F(PitchingGridsTest, SavePercentageNeedsOpportunitiesBySeason) {
  const struct {
    int season;
    int needed;
  } cases[] = {{1985, 9}, {1935, 3}, {2005, 12}};
  Team(1, 30, 30);
  for (const auto& c : cases) {
    for (const int opportunities : {c.needed, c.needed - 1}) {
      // Only the new reliever may be a candidate, or those of earlier cases would stay in the
      // running.
      pitchers_.clear();
      const int reliever = Pitcher("Closer", 1, 30, 1, 40);
      store::PlayerRecord& p = Player(reliever);
      p.Season = static_cast<std::int16_t>(c.season);
      p.Pitching[2].SvOpp = static_cast<std::uint8_t>(opportunities);
      // One save fewer than the opportunities still leaves at least one save in each case.
      p.Pitching[2].Sv = static_cast<std::uint8_t>(opportunities - 1);
      PitchingGrids(pitchers_);
      EXPECT_EQ(Listed(Category(kSavePct), reliever), opportunities == c.needed)
          << c.season << " with " << opportunities << " opportunities";
    }
  }
}

TEST_F(PitchingGridsTest, OpponentAverageNeedsAtBatsNotInnings) {
  const int few = Pitcher("Few", 1, 60, 2, 29);    // 20 innings, 29 at-bats against in 10 team games
  const int enough = Pitcher("Enough", 2, 60, 2, 30);
  // 3 for 29 is about .103, which would beat .200 if he were listed; he lacks one at-bat of the 3
  // needed per team game.
  Player(few).Against(2, 2).H = 3;
  Player(enough).Against(2, 2).H = 6;
  PitchingGrids(pitchers_);
  EXPECT_FALSE(Listed(Category(kOpponentAvg), few));
  EXPECT_EQ(Category(kOpponentAvg).Player(1), enough);
  EXPECT_EQ(Board().PitchSubGridRows[kOpponentAvg][1], " 1 Enough       T02   .200");
}

// No at-bats count as an average of .000 instead of being left out, which puts him ahead of 1 for
// 20, .050.
TEST_F(PitchingGridsTest, PitcherWhoNeverFacedALeftHanderHeadsAvgVsLeftAtZero) {
  const int faced = Pitcher("Faced", 1, 60, 2, 40);
  Player(faced).Against(2, 1).AB = 20;
  Player(faced).Against(2, 1).H = 1;
  const int never = Pitcher("Never", 2, 60, 2, 40);
  PitchingGrids(pitchers_);
  EXPECT_EQ(Category(kAvgVsLeft).Player(1), never);
  EXPECT_EQ(Board().PitchSubGridRows[kAvgVsLeft][1], " 1 Never        T02   .000");
}

TEST_F(PitchingGridsTest, MainListLengthFollowsThePitchingChoice) {
  // 120 qualified pitchers exceed the longest list, so the choice alone decides the length.
  for (int i = 0; i < 120; ++i) Pitcher("Arm", 1 + i % 30, 60, 1 + i % 7, 40);
  const struct {
    int choice;
    std::size_t rows;
  } cases[] = {{20, 100}, {0, 50}, {-1, 50}, {10, 50}, {14, 70}};
  for (const auto& c : cases) {
    Board().PitchList.Index = c.choice;
    PitchingGrids(pitchers_);
    EXPECT_EQ(Board().PitchingGridRows.size(), c.rows + 1) << "choice " << c.choice;
  }
}

TEST_F(PitchingGridsTest, EmptyCategoriesReadNoneOrNotAvailable) {
  PitchingGrids(pitchers_);
  EXPECT_EQ(Board().PitchSubGridRows[0][1], "    None");
  // The fixture starts with index 1, where an empty list reads None; index 0 changes the wording.
  Board().Zlist.Index = 0;
  PitchingGrids(pitchers_);
  EXPECT_EQ(Board().PitchSubGridRows[0][1], "    Not Available");
}

// The digit after the point counts leftover outs, not tenths: 602 outs are 200 innings and 2 outs.
TEST(InningsShownTest, ShowsWholeInningsAndThirds) {
  EXPECT_DOUBLE_EQ(InningsShown(602), 200.2);
  EXPECT_DOUBLE_EQ(InningsShown(601), 200.1);
  EXPECT_DOUBLE_EQ(InningsShown(2), 0.2);
}

}  // namespace
}  // namespace zephra::reports
