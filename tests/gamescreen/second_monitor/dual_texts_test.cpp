/*
 * Compares the second monitor's text builders with exact strings, blanks included, so a changed
 * column width fails here too. Plain values go in and text or sort keys come out, with no fixture
 * and no shared state, so the tests can run in any order. Where a rule has a turning point, the
 * values lie on both sides of it.
 */
#include "gamescreen/second_monitor/dual_texts.h"

#include <gtest/gtest.h>

namespace zephra::gamescreen {
namespace {

// The heading is the inning's last digit, one character wide: 18 gives 8 and 20 gives 0.
TEST(DualTextsTest, InningHeadingsRestartAtEachTen) {
  struct Case {
    int inning;
    const char* heading;
  };
  for (const Case& k : {Case{1, "1"}, Case{9, "9"}, Case{10, "0"}, Case{18, "8"}, Case{19, "9"}, Case{20, "0"},
                        Case{27, "7"}, Case{30, "0"}}) {
    EXPECT_EQ(InningHeading(k.inning), k.heading) << k.inning;
  }
}

TEST(DualTextsTest, RunsAboveNineShowAStar) {
  EXPECT_EQ(RunsCell(0), "0");
  EXPECT_EQ(RunsCell(9), "9");
  EXPECT_EQ(RunsCell(10), "*");
}

// With the record shown, the city is cut to 12 characters, so North Lakeview loses its last two. A
// 0-0 record is left off even when records are asked for.
TEST(DualTextsTest, TheTeamColumnShortensALongCityWithItsRecord) {
  struct Case {
    const char* city;
    bool records;
    int wins, losses;
    const char* text;
  };
  for (const Case& k : {Case{"Rivertown      ", false, 50, 40, "Rivertown"},
                        Case{"Rivertown      ", true, 0, 0, "Rivertown"},
                        Case{"Rivertown      ", true, 50, 40, "Rivertown 50-40"},
                        Case{"North Lakeview ", true, 50, 40, "North Lakevi 50-40"}}) {
    EXPECT_EQ(LineScoreTeamText(k.city, k.records, k.wins, k.losses), k.text) << k.city;
  }
}

TEST(DualTextsTest, TheCountLineShowsAnUnfinishedCountOnly) {
  EXPECT_EQ(CountLineText(3, 1, 2, 1, 4, 3), "Inning: 3           Outs: 1          2-1  ");
  // Ball four and strike three are still on the books while the play ends.
  EXPECT_EQ(CountLineText(12, 2, 4, 3, 4, 3), "Inning: 12           Outs: 2          3-2  ");
}

TEST(DualTextsTest, NumberColumnsAndAverages) {
  EXPECT_EQ(RightIn(5, 3), "  5");
  // A number too wide for its column loses its leading digits.
  EXPECT_EQ(RightIn(123, 2), "23");
  EXPECT_EQ(AverageCell(0.3214), " .321");
  EXPECT_EQ(AverageCell(1.0), "1.000");
  EXPECT_EQ(AverageCell(1.5), "1.000");
}

TEST(DualTextsTest, BenchAndBullpenKeysGroupByHand) {
  EXPECT_LT(BenchSortKey("S", 0.200), BenchSortKey("L", 0.350));
  EXPECT_LT(BenchSortKey("L", 0.200), BenchSortKey("R", 0.350));
  EXPECT_LT(BenchSortKey("R", 0.350), BenchSortKey("R", 0.200));
  EXPECT_LT(BullpenSortKey("L", 5.00), BullpenSortKey("R", 1.00));
  EXPECT_LT(BullpenSortKey("R", 1.00), BullpenSortKey("R", 2.00));
}

TEST(DualTextsTest, TheBuntPartFollowsTheSituation) {
  struct Case {
    bool basesEmpty;
    int outs;
    bool pitcherBats;
    const char* text;
  };
  // Stored ratings: 107 for a bunt for a hit, 104 for a sacrifice.
  for (const Case& k : {Case{false, 1, false, "    Bunt 4"}, Case{true, 1, false, "      Bunt 7"},
                        Case{false, 2, false, "      Bunt 7"}, Case{false, 0, true, "      Bunt 4"}}) {
    // Empty bases or two outs pick 107, printed as 7; a runner on with fewer outs picks 104,
    // printed as 4.
    EXPECT_EQ(BuntPart(k.basesEmpty, k.outs, 107, 104, k.pitcherBats), k.text) << k.basesEmpty << k.outs;
  }
}

TEST(DualTextsTest, ThePitchingLineShowsOnlyWhatHappened) {
  EXPECT_EQ(InningsTenths(7), "2.1");
  EXPECT_EQ(InningsTenths(0), "0.0");
  PitchingToday today;
  today.Pitches = 45;
  today.Outs = 7;
  today.Hits = 3;
  today.Strikeouts = 2;
  today.AtBatsRight = 8;
  today.HitsRight = 2;
  // 2 hits in 8 at-bats print as .250 and a side without at-bats as .000; counts of zero are left
  // out.
  EXPECT_EQ(PitchingTodayText(today), "Pitches: 45  2.1 IP   3 H  2 K   L/R .000/.250 ");
  today.ShowEstimate = true;
  today.Estimate = 87;
  today.Hits = today.Strikeouts = 0;
  today.EarnedRuns = 1;
  today.Walks = 4;
  EXPECT_EQ(PitchingTodayText(today), "Pitches: 45 (85) 2.1 IP   1 ER  4 BB    L/R .000/.250 ");
}

TEST(DualTextsTest, OpponentSplits) {
  EXPECT_EQ(OpponentSplitText(0, 0), " .000");
  EXPECT_EQ(OpponentSplitText(0, 10), " .000");
  EXPECT_EQ(OpponentSplitText(3, 3), "1.000");
  EXPECT_EQ(OpponentSplitText(1, 3), ".333 ");
}

}  // namespace
}  // namespace zephra::gamescreen
