/*
 * Builds the second monitor's grids, player boxes and whole page from a game set up by hand, and
 * checks the text of their cells. The tests write counts, batting orders and player records
 * straight into the game and the store, call one of the Dual builders and read the result by row
 * and column. Grid row 0 holds the headings, and a grid's Slots entry tells which player its row
 * stands for. Padding is part of the expected text, so a changed space fails a test.
 */
#include "gamescreen/second_monitor/dual_game_page.h"

#include <gtest/gtest.h>

#include "dual_test.h"
#include "store/setup/setup_state.h"

namespace zephra::gamescreen::test {
namespace {

using DualGamePageTest = DualTest;

// Drops entry 0, which belongs to the heading row. Slots must hold at least that entry, or begin()
// + 1 would run past the end.
std::vector<int> ListedSlots(const DualGrid& grid) { return {grid.Slots.begin() + 1, grid.Slots.end()}; }

TEST_F(DualGamePageTest, TheLineScoreShowsThePageOfTheCurrentInning) {
  struct Case {
    int inning;
    const char* first;  // heading of the page's first inning
    const char* last;
  };
  // A page holds nine innings and a heading is the inning's last digit: inning 10 gives the page
  // 10 to 18, headed "0" to "8", and inning 19 gives 19 to 27, headed "9" to "7". The ninth inning
  // sits in column 11 because separator columns take up places too.
  for (const Case& k : {Case{10, "0", "8"}, Case{19, "9", "7"}, Case{3, "1", "9"}}) {
    game::Game().Counts.Inning = k.inning;
    const DualGrid score = DualLineScore();
    EXPECT_EQ(score.Cells[0][1], k.first) << k.inning;
    EXPECT_EQ(score.Cells[0][11], k.last) << k.inning;
    EXPECT_EQ(score.Cells[0][4], "") << "a separator column";
  }
}

TEST_F(DualGamePageTest, RunCellsShowFinishedHalvesAndRunsAlreadyScored) {
  game::GameCounts& c = game::Game().Counts;
  c.Inning = 2;
  // Ten runs don't fit a one-character cell and show as "*", while a scoreless finished half shows
  // "0".
  c.InningRuns(1, 1) = 10;
  c.InningRuns(2, 1) = 0;
  c.BattingSide = 1;
  c.FieldingSide = 2;
  DualGrid score = DualLineScore();
  EXPECT_EQ(score.Cells[1][1], "*");
  EXPECT_EQ(score.Cells[2][1], "0");
  EXPECT_EQ(score.Cells[1][2], "") << "the visitors bat without a run yet";
  EXPECT_EQ(score.Cells[2][2], "");
  // Swapping the sides ends the visitors' half of inning 2, so their blank turns into "0" although
  // no run was added.
  c.BattingSide = 2;
  c.FieldingSide = 1;
  score = DualLineScore();
  EXPECT_EQ(score.Cells[1][2], "0") << "the visitors' half is over";
  EXPECT_EQ(score.Cells[2][2], "");
}

TEST_F(DualGamePageTest, APitcherWhoBatsShowsHisPitchCount) {
  game::GameState& g = game::Game();
  g.Counts.BattingOrder(1, 9) = 9;
  g.Counts.BattingOrderPosition(1, 9) = 1;
  // Slot 9 is both the ninth hitter and the pitcher, so he appears twice: in row 9 with " P-45"
  // after his name, and in row 10, the pitcher's own row, with "-45".
  g.Counts.Fielders(1, 1) = 9;
  g.PitchesThrown(1, 9) = 45;
  g.Counts.BattingSpot[1] = 9;
  const DualGrid lineup = DualLineupGrid(1);
  EXPECT_EQ(lineup.Cells[9][0], ">");
  EXPECT_EQ(lineup.Cells[9][2], "Short9 P-45");
  EXPECT_EQ(lineup.Cells[10][2], "Short9-45");
  EXPECT_EQ(lineup.Slots[10], 9);
}

TEST_F(DualGamePageTest, TheBenchListsSwitchThenLeftThenRightHittersFromTheBestAverage) {
  Hitting(1, 20, "R", 30, 100);
  Hitting(1, 21, "L", 25, 100);
  Hitting(1, 22, "S", 20, 100);
  Hitting(1, 23, "R", 35, 100);
  Hitting(1, 24, "L", 28, 100);
  // Slots 25, 26 and 27 all hit .400 and would lead the right-handers if listed, so their absence
  // shows that each was left out: one inactive, one by his entry code, one as a pitcher.
  Hitting(1, 25, "R", 40, 100);
  P(1, 25).Inactive = 1;
  Hitting(1, 26, "R", 40, 100);
  game::Game().Players.GameEntryCodes(1, 26) = 41;
  Hitting(1, 27, "R", 40, 100);
  P(1, 27).Pitching[1].G = 30;  // a pitcher with no games in the field
  // A man in the batting order is not on the bench. Clearing the spot below brings slot 23 back,
  // ahead of slot 20 because .350 beats .300.
  game::Game().Counts.BattingOrder(1, 3) = 23;
  EXPECT_EQ(ListedSlots(DualBenchGrid(1)), (std::vector<int>{22, 24, 21, 20}));
  game::Game().Counts.BattingOrder(1, 3) = 0;
  const DualGrid bench = DualBenchGrid(1);
  EXPECT_EQ(ListedSlots(bench), (std::vector<int>{22, 24, 21, 23, 20}));
  EXPECT_EQ(bench.Cells[1][2], "S  Short22");
  EXPECT_EQ(bench.Cells[0][2], "   Bench");
}

TEST_F(DualGamePageTest, TheBullpenListsLeftThenRightHandersFromTheLowestEra) {
  // The last two numbers are earned runs and outs. Slot 22 has 6 runs in 81 outs, or 27 innings,
  // for 2.00; slot 21 has 4.00, slot 23 has 2.50 and slot 20 has 3.00. Slots 24 to 26 stand at
  // 0.30 and would come first in their groups if they were listed.
  Relieving(2, 20, "R", 10, 90);
  Relieving(2, 21, "L", 12, 81);
  Relieving(2, 22, "L", 6, 81);
  Relieving(2, 23, "R", 5, 54);
  Relieving(2, 24, "R", 1, 90);
  game::Game().PitchesThrown(2, 24) = 5;  // warmed into this game already
  Relieving(2, 25, "L", 1, 90);
  P(2, 25).Pitching[1].GS = 20;  // started every game he pitched
  Relieving(2, 26, "L", 1, 90);
  P(2, 26).Pitching[3].BF = 1;
  const DualGrid bullpen = DualBullpenGrid(2);
  EXPECT_EQ(ListedSlots(bullpen), (std::vector<int>{22, 21, 23, 20}));
  EXPECT_EQ(bullpen.Cells[1][6], "2.00");
  EXPECT_EQ(bullpen.Cells[1][3], "   -");
  store::League().LeagueRules.ShowEstimatedPitchCounts = 1;
  EXPECT_EQ(DualBullpenGrid(2).Cells[1][3], "0") << "a pitcher who must rest";
}

TEST_F(DualGamePageTest, ThePitcherBoxCountsTodaysOutsAsInningsAndThirds) {
  game::GameCounts& c = game::Game().Counts;
  c.Fielders(2, 1) = 9;
  P(2, 9).Throws.Set("R");
  // Seven outs are two full innings and one out, written 2.1; the digit after the point counts
  // outs, not tenths.
  P(2, 9).Pitching[3].Outs = 7;
  const DualPlayerBox box = DualPitcherBox(2);
  ASSERT_TRUE(box.Shown);
  EXPECT_EQ(box.Title, "(R)   First Last2x9 P");
  EXPECT_NE(box.Rating.find(" 2.1 IP  "), std::string::npos) << box.Rating;
  ASSERT_EQ(box.Grid.Cells.size(), 4u);
  EXPECT_EQ(box.Grid.Cells[3][0], "G");
  EXPECT_EQ(box.Grid.Cells[3][5], "  2.1");
  EXPECT_EQ(box.Grid.Cells[2][0], "C");
}

TEST_F(DualGamePageTest, TheBatterRatingLineOffersTheBuntTheSituationCallsFor) {
  game::GameCounts& c = game::Game().Counts;
  c.BattingSpot[1] = 4;
  c.BattingOrder(1, 4) = 4;
  c.CurrentBatter = 4;
  // The line shows 107 as 7 and 104 as 4. The sacrifice number is chosen with a runner on first
  // and fewer than two outs; with first base empty or two outs the hit number takes its place.
  P(1, 4).BuntHit = 107;
  P(1, 4).BuntSac = 104;
  struct Case {
    int runnerOnFirst;
    int outs;
    const char* part;
  };
  for (const Case& k : {Case{5, 1, "L/R .000/.000    Bunt 4      H/R 0      RC27 0.0"},
                        Case{0, 1, "L/R .000/.000      Bunt 7      H/R 0      RC27 0.0"},
                        Case{5, 2, "L/R .000/.000      Bunt 7      H/R 0      RC27 0.0"}}) {
    c.RunnerOnBase[1] = k.runnerOnFirst;
    c.Outs = k.outs;
    EXPECT_EQ(DualBatterBox(1).Rating, k.part);
  }
}

TEST_F(DualGamePageTest, TheGameStatsModeWritesEachCountWithItsSignPlaceOnly) {
  struct Case {
    int atBats, runs, hits, runsBattedIn;
    std::vector<std::string> columns;  // 3..6
  };
  store::Setup().LineupDisplayTypeSmall = 4;
  game::GameCounts& c = game::Game().Counts;
  c.BattingOrder(1, 1) = 5;
  store::PlayerRecord& p = P(1, 5);
  for (const Case& k : {Case{3, 1, 2, 0, {" 3", " 1", " 2", " 0"}}, Case{12, 10, 11, 14, {" 12", " 10", " 11", " 14"}}}) {
    p.Batting(3, 1) = {};
    p.Batting(3, 2) = {};
    // At-bats are split over two lines, 1 and 11 for a total of 12, so the column is right only if
    // both lines are added.
    p.Batting(3, 1).AB = 1;
    p.Batting(3, 2).AB = static_cast<std::int16_t>(k.atBats - 1);
    p.Batting(3, 2).H = static_cast<std::int16_t>(k.hits);
    p.Batting(3, 2).RBI = static_cast<std::int16_t>(k.runsBattedIn);
    p.BattingExtra[3].R = static_cast<std::uint8_t>(k.runs);
    const std::vector<std::string>& row = DualLineupGrid(1).Cells[1];
    EXPECT_EQ(std::vector<std::string>(row.begin() + 3, row.begin() + 7), k.columns) << k.atBats;
  }
}

TEST_F(DualGamePageTest, TheWholePageLeavesTheCursorsAsTheyWere) {
  store::Cursor().CurrentSide = 2;
  store::Cursor().PlayerSlot = 17;
  // Four balls make the count line read 3-0. The adjustment must stay in the text, since the game
  // still needs its own count of 4.
  game::Game().Counts.Balls = 4;
  const DualGamePage page = BuildDualGamePage();
  EXPECT_EQ(store::Cursor().CurrentSide, 2);
  EXPECT_EQ(store::Cursor().PlayerSlot, 17);
  EXPECT_EQ(game::Game().Counts.Balls, 4) << "the count line leaves the game's count alone";
  EXPECT_NE(page.CountLine.find("3-0"), std::string::npos) << page.CountLine;
  EXPECT_EQ(page.Sides[1].Title, "0 Rivertown");
}

}  // namespace
}  // namespace zephra::gamescreen::test
