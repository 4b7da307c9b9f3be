/*
 * Pins the rules that turn stored report lines into what a report window shows: which lines are
 * headings or hidden, how a row is padded, how far the wheel moves and how captions and headlines
 * are put together. The functions are called directly with literal arguments, so blanks in the
 * expected text count. The heading and caption tests first fill an entry in the shared narration
 * names, because those rules look names up there.
 */
#include "reports/report_rows.h"

#include <gtest/gtest.h>

#include "narration/state.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

class ReportRowsTest : public test::StoreTest {};

TEST_F(ReportRowsTest, RowsFollowTheWindowHeight) {
  struct Case {
    int height;
    int rows;
  };
  // Height 0 still gives one row. In proportion to the first case 100000 would give about 405
  // rows, so the 299 shows that the count has an upper limit.
  for (const Case c : {Case{15066, 61}, Case{7200, 30}, Case{7199, 30}, Case{0, 1}, Case{100000, 299}}) {
    EXPECT_EQ(ReportRowCount(c.height), c.rows) << c.height;
  }
}

TEST_F(ReportRowsTest, HeadingsByKind) {
  // The ALLSTAR cases need this entry: a line is a heading there when, without its outer blanks,
  // it equals a position name, so "Shortstops" fails.
  narration::Names().PositionNames[6] = "Shortstop";
  struct Case {
    const char* kind;
    const char* line;
    int index;
    bool heading;
  };
  // Both the kind and the index matter. The same BOX line with "Avg" is a heading at index 32 and
  // not at 33, and a DATA line needs "Total" in its first column.
  const Case cases[] = {
      {"DATABASE", "anything", 1, true},
      {"DATABASE", "Total", 5, false},
      {"DATA", "Total batting", 5, true},
      {"DATA", " Total", 5, false},
      {"ROSTER", "x", 3, true},
      {"ROSTER", "x", 4, false},
      {"TEAM-VERSUS-GAME-LOGS", "   Date  Opp", 9, true},
      {"ALLSTAR", "  Shortstop ", 7, true},
      {"ALLSTAR", "Shortstops", 7, false},
      {"TEAM", "Name      AB   H  avg  ", 9, true},
      {"TEAM(S)", "Fielding totals", 9, true},
      {"TEAM", "Name      AB   H  xyz", 9, false},
      {"RECORDS", "  batting           anything", 9, true},
      {"RECORDS", "Most hits in a season", 9, true},
      {"LEADERS", "  Batting leaders", 4, true},
      {"LEADERS", "  Batting leaders", 5, false},
      {"LEADERS", "Pitching", 40, true},
      {"STANDINGS", "Team  W  L  GB  EI   ", 9, true},
      {"STANDINGS", "  Wild Card", 9, true},
      {"STANDINGS", "Wild card", 9, false},
      {"BOX", "Boston   0 0 1   R  H  E", 30, true},
      {"BOX", "    Passed balls: Smith", 50, true},
      {"BOX", "  LOB  12", 50, true},
      {"BOX", "Jones  4 1 0 0 .250 Avg", 32, true},
      {"BOX", "Jones  4 1 0 0 .250 Avg", 33, false},
      {"BOX", "Smith 7.0 GSc", 90, true},
      {"BOX", "Smith ab3", 90, true},
      {"BOX", "Smith ab0", 90, false},
      {"BOX", "Top of the 9th: OUT", 90, true},
      {"BOX", "Smith singled", 90, false},
      {"LEAGUE", "Total", 5, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(IsHeadingLine(c.kind, c.line, c.index), c.heading) << c.kind << " [" << c.line << "] " << c.index;
  }
}

TEST_F(ReportRowsTest, HiddenLinesShowOnlyInHighlights) {
  EXPECT_TRUE(IsHiddenLine("DATA", ".note"));
  EXPECT_FALSE(IsHiddenLine("HIGHLIGHTS", ".note"));
  EXPECT_FALSE(IsHiddenLine("DATA", " .note"));
  EXPECT_FALSE(IsHiddenLine("DATA", ""));
}

TEST_F(ReportRowsTest, RowsAreABlankAndTheLineIn150CharactersAndDailyReportsAreSmaller) {
  // One leading blank, three letters and 146 blanks make 150 characters; a longer line keeps its
  // first 149.
  EXPECT_EQ(RowText("abc"), " abc" + std::string(146, ' '));
  const std::string longLine(200, 'x');
  EXPECT_EQ(RowText(longLine), " " + std::string(149, 'x'));
  EXPECT_DOUBLE_EQ(RowFontPoints("DATA", 12), 14);
  // The daily size is four fifths of the normal one: 14 * 0.8 = 11.2.
  EXPECT_DOUBLE_EQ(RowFontPoints("DAILY", 12), 11.2);
}

TEST_F(ReportRowsTest, AWheelStepMovesOneFiftiethOfALongReport) {
  EXPECT_EQ(WheelScrollValue(20, 1), 1);
  // The step is raised to at least 1 before it is multiplied: 20 / 50 gives no whole line, yet two
  // steps move 2.
  EXPECT_EQ(WheelScrollValue(20, 2), 2);
  EXPECT_EQ(WheelScrollValue(1000, 1), 20);
  EXPECT_EQ(WheelScrollValue(1000, 2), 40);
  EXPECT_EQ(WheelScrollValue(1000, 0), 1);
  // The result stays between 1 and the line count, and the lower bound wins for an empty report.
  EXPECT_EQ(WheelScrollValue(20, 100), 20);
  EXPECT_EQ(WheelScrollValue(0, 3), 1);
}

TEST_F(ReportRowsTest, ABoxCaptionIsItsDateOrTitle) {
  narration::Names().MonthAbbreviations[1] = "Jan";
  struct Case {
    const char* kind;
    BoxCaptionFacts facts;
    const char* caption;
  };
  // The fourth fact suppresses the playoff text and, when there is a title, the date as well. A
  // month outside the table drops the date, leaving the title or the general caption.
  const Case cases[] = {
      {"DATA", {1, 7, false, false, ""}, "Zephra Baseball Stat Report"},
      {"BOX", {1, 7, false, false, ""}, "Jan 7"},
      {"BOX", {1, 7, true, false, ""}, "Jan 7  Playoff Game "},
      {"BOX", {1, 7, true, true, ""}, "Jan 7"},
      {"BOX", {13, 7, true, false, ""}, "Zephra Baseball Stat Report"},
      {"BOX", {1, 7, false, false, "Opening Day"}, "Jan 7 - Opening Day"},
      {"BOX", {1, 7, false, true, "Opening Day"}, "Opening Day"},
      {"BOX", {0, 7, false, false, "Opening Day"}, "Opening Day"},
  };
  for (const Case& c : cases) EXPECT_EQ(ReportCaption(c.kind, c.facts), c.caption) << c.caption;
}

TEST_F(ReportRowsTest, TheBoxHeadlineNamesBothClubsWithTheirRuns) {
  // Blanks around a club name are trimmed and text far behind it is cut off, so the "x" does not
  // reach the headline.
  EXPECT_EQ(BoxHeadline({"Boston         x", 4, 1927}, {" Chicago", 12, 1930}, false), "  Boston 4 Chicago 12  ");
  EXPECT_EQ(BoxHeadline({"Boston", 4, 1927}, {"Chicago", 2, 1930}, true), "  1927 Boston 4 1930 Chicago 2  ");
}

// The year goes in front when the club's own season is not already there,
// whichever club team 1 is.
TEST_F(ReportRowsTest, AOneTeamHeadlineNamesTheShownClubsOwnSeason) {
  EXPECT_EQ(TeamHeadline("Boston Red Sox", 1927), "  1927 Boston Red Sox  ");
  EXPECT_EQ(TeamHeadline("1927 Boston Red Sox", 1927), "  1927 Boston Red Sox  ");
  // Another season in front does not count as the club's own, so both years appear.
  EXPECT_EQ(TeamHeadline("1930 Boston Red Sox", 1927), "  1927 1930 Boston Red Sox  ");
}

}  // namespace
}  // namespace zephra::reports
