/*
 * Checks the table of spreadsheet columns and how one cell becomes values in a player's records.
 * Columns count from 1, and FindSpreadsheetColumn gives 0 for an unknown header; the number it
 * finds drives both the cell check and the posting. The posting tests go through Post, which
 * starts from fresh records, so what they find beyond the hands and the season comes from the
 * cell.
 */
#include "exchange/files/spreadsheet/spreadsheet_columns.h"

#include <gtest/gtest.h>

#include <string>

namespace zephra::exchange::files {
namespace {

struct Posted {
  store::PlayerRecord p;
  store::PlayerRecord2 x;
};

Posted Post(const char* header, const char* cell, int statSet = 1, const char* bats = "R", const char* throws = "R",
            int season = 2003) {
  Posted out;
  out.p.Bats = bats;
  out.p.Throws = throws;
  out.p.Season = static_cast<std::int16_t>(season);
  // target works on out's own records, so what is posted is in the returned value. Set 1 is the
  // real line and set 2 the replay line.
  SpreadsheetPlayer target{out.p, out.x, statSet};
  const int column = FindSpreadsheetColumn(header);
  EXPECT_NE(column, 0) << header;
  PostSpreadsheetCell(target, column, cell);
  return out;
}

TEST(SpreadsheetColumnsTest, HeadersMatchWithoutCaseAndSitInTableOrder) {
  EXPECT_EQ(SpreadsheetColumnAt(FindSpreadsheetColumn("bat-ab")).Header, "Bat-AB");
  EXPECT_EQ(FindSpreadsheetColumn("BAT-AB"), FindSpreadsheetColumn("Bat-AB"));
  EXPECT_EQ(FindSpreadsheetColumn("Bat AB"), 0);
  struct Case {
    const char* header;
    int column;
  };
  // The fielding headers run in blocks of nine per position: P takes 54 to 62, C starts at 63, and
  // RF, the ninth, takes 126 to 134, right before Passed Balls. A column inserted earlier would
  // shift all later numbers.
  for (const Case c : {Case{"Name-First", 1}, Case{"Salary", 11}, Case{"Pitch-G", 12}, Case{"Pitch-Shutout", 36},
                       Case{"Bat-G", 37}, Case{"Bat-GIDP", 53}, Case{"Field-G-P", 54}, Case{"Field-Range-P", 62},
                       Case{"Field-G-C", 63}, Case{"Field-Range-RF", 134}, Case{"Passed Balls", 135},
                       Case{"Notes", 145}}) {
    EXPECT_EQ(FindSpreadsheetColumn(c.header), c.column) << c.header;
  }
  EXPECT_EQ(SpreadsheetColumnAt(62).ValidData, "Data 0-10");
  EXPECT_EQ(SpreadsheetColumnAt(1).ValidData, "Max 15 characters. Required 1ST column!");
}

TEST(SpreadsheetColumnsTest, CellsPassTheirColumnsChecks) {
  struct Case {
    const char* header;
    const char* cell;
    bool passes;
  };
  // A cell with no number still passes a counter (abc), while -1 does not. Since 2e3 is read as 2,
  // it falls outside the years, though 2E5 passes as an AB count.
  const Case cases[] = {
      {"Rate-Bunt-Sac", "7", true}, {"Rate-Bunt-Sac", "11", false}, {"Year", "1879", false},
      {"Year", "2100", true},       {"Bats", "b", true},            {"Bats", "X", false},
      {"Throws", "S", false},       {"Bat-AB", "abc", true},        {"Bat-AB", "-1", false},
      {"Salary", "999999999", true}, {"Salary", "1000000000", false},
      // Counters the window lists by range alone are held to it as well.
      {"Pitch-H", "1999", true},    {"Pitch-H", "2000", false},     {"Pitch-BF", "3000", false},
      {"Field-Inn-SS", "32001", false}, {"Field-PO-1B", "1500", true}, {"Rate-Fastball", "121", false},
      // A cell's number ends before an exponent.
      {"Age", "1e3", true},         {"Bat-AB", "2E5", true},        {"Year", "2e3", false},
  };
  for (const Case& c : cases) EXPECT_EQ(SpreadsheetCellPasses(FindSpreadsheetColumn(c.header), c.cell), c.passes) << c.header << " " << c.cell;
}

TEST(SpreadsheetColumnsTest, SplitColumnsDivideByTheHandsShares) {
  // The two halves add up to the cell. AB uses a share of .24, so 500 gives 120 and 380. Hits have
  // a smaller share of their own: .24 of 150 would be 36, not 34.
  const Posted ab = Post("Bat-AB", "500", 1, "L");
  EXPECT_EQ(ab.p.Batting(1, 1).AB, 120);
  EXPECT_EQ(ab.p.Batting(1, 2).AB, 380);
  const Posted hits = Post("Bat-H", "150", 1, "L");
  EXPECT_EQ(hits.p.Batting(1, 1).H, 34);
  EXPECT_EQ(hits.p.Batting(1, 2).H, 116);
  // A pitcher's share depends on the season: .34 of 600 is 204 in 2003, against 234 in 1903.
  const Posted modern = Post("Pitch-AB", "600", 1, "R", "R", 2003);
  EXPECT_EQ(modern.p.Against(1, 1).AB, 204);
  EXPECT_EQ(modern.p.Against(1, 2).AB, 396);
  const Posted early = Post("Pitch-AB", "600", 1, "R", "R", 1903);  // share .39
  EXPECT_EQ(early.p.Against(1, 1).AB, 234);
  const Posted replay = Post("Bat-HR", "20", 2, "R");
  EXPECT_EQ(replay.p.Batting(2, 1).HR + replay.p.Batting(2, 2).HR, 20);
  EXPECT_EQ(replay.p.Batting(1, 1).HR, 0);
}

TEST(SpreadsheetColumnsTest, ValuesLandInTheirFields) {
  struct Case {
    const char* cell;
    int outs;
  };
  // Innings become outs, three to an inning, with .1 and .2 as one and two outs: 200.2 is 600 + 2.
  // The fraction in 45.33 is neither, so it adds nothing and leaves 135.
  for (const Case c : {Case{"200.2", 602}, Case{"45.2", 137}, Case{"45.1", 136}, Case{"45.33", 135}, Case{"45", 135}}) {
    EXPECT_EQ(Post("Pitch-IP", c.cell).p.Pitching[1].Outs, c.outs) << c.cell;
  }
  // This rating is stored with 100 added to the cell.
  EXPECT_EQ(Post("Rate-Bunt-Sac", "7").p.BuntSac, 107);
  EXPECT_EQ(Post("Age", "3e1").p.Age, 3);
  // Halves round to the even foot: 6.5 goes to 6, but 7.5 to 8.
  EXPECT_EQ(Post("Height-Ft", "6.5").x.HeightFeet, 6);
  EXPECT_EQ(Post("Height-Ft", "7.5").x.HeightFeet, 8);
  EXPECT_EQ(Post("Field-PO-1B", "1500").p.Fielding(3, 1).PO, 1500);
  // The set decides the record as well as the field: set 2 goes to the extended record, set 1 to
  // the main one.
  EXPECT_EQ(Post("Field-Inn-SS", "1200", 2).x.OutsAtPosition(6, 2), 1200);
  EXPECT_EQ(Post("Field-Inn-SS", "1200", 1).p.InningsAtPosition[6], 1200);
  EXPECT_EQ(Post("Field-Range-RF", "4").p.Range[9], 4);
  EXPECT_EQ(Post("Notes", "Led the league").x.Notes.Str(), "Led the league");
  EXPECT_EQ(Post("Salary", "52000000").x.Salary, 52000000);
}

TEST(SpreadsheetColumnsTest, PlayingTimeIsMarkedByItsCountingColumnsAboveZero) {
  EXPECT_EQ(Post("Bat-AB", "10").x.PlayingTimeMark, 99);
  EXPECT_EQ(Post("Pitch-G", "1").x.PlayingTimeFlag, 1);
  EXPECT_EQ(Post("Bat-AB", "0").x.PlayingTimeMark, 0);
  EXPECT_EQ(Post("Bat-HR", "10").x.PlayingTimeMark, 0);
}

TEST(SpreadsheetColumnsTest, RealTotalsAreTheSumsOfTheRealSplits) {
  store::PlayerRecord p;
  p.Batting(1, 1).AB = 120;
  p.Batting(1, 2).AB = 380;
  p.Batting(1, 1).RBI = 10;
  p.Batting(1, 2).RBI = 30;
  p.Against(1, 1).H = 50;
  p.Against(1, 2).H = 70;
  // No split here is given RBI against, so summing them would lose this 7; the total has to be
  // left as it was.
  p.SeasonAgainst.RBI = 7;
  RecomputeRealTotals(p);
  EXPECT_EQ(p.SeasonBatting.AB, 500);
  EXPECT_EQ(p.SeasonBatting.RBI, 40);
  EXPECT_EQ(p.SeasonAgainst.H, 120);
  EXPECT_EQ(p.SeasonAgainst.RBI, 7);
}

}  // namespace
}  // namespace zephra::exchange::files
