/*
 * Prints a report held in memory to a recording printer and checks which lines come out, in which
 * font, and what the user is told when the job fails. A test puts the kind and the lines into the
 * global report state with Hold, sets the print options in the setup and calls PrintBBstatreport.
 * For a box score those options cut out whole parts, which are found by their marker lines. The
 * choice of bold and underline is also tested by itself through PrintedEmphasis, which needs only
 * a kind, a line and its number.
 */
#include "reports/report_print.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "reports/recaps/recap_writers.h"
#include "reports/state.h"
#include "store/setup/setup_state.h"
#include "support/recording/recording_dialogs.h"
#include "support/recording/recording_printer.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

class ReportPrintTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::SetupRecord& setup = store::Setup();
    setup.ReportPrinterFontSize = 9;
    setup.BoxPrintMainBox = 1;
    setup.BoxPrintPlayByPlay = 1;
    setup.BoxPrintScoreSheet = 1;
    // The recap is off by default, so that the line counts below contain nothing but the box score
    // itself. Tests that want it turn it on.
    setup.BoxPrintRecap = 0;
  }

  // Entry 0 stays empty because report lines count from 1. Two lines give a list of three entries
  // and a line count of 2.
  static void Hold(const std::string& kind, const std::vector<std::string>& lines) {
    ReportState& r = Report();
    r.ReportKind = kind;
    r.ReportLines = {""};
    r.ReportLines.insert(r.ReportLines.end(), lines.begin(), lines.end());
    r.ReportLineCount = static_cast<int>(lines.size());
  }

  // A box score: the main box to its "Game MVP" line (line 6), more box
  // lines to line 17, the play-by-play under the repeated title from line
  // 18, the score sheet from "Inn Out" (line 21).
  static std::vector<std::string> BoxLines() {
    std::vector<std::string> lines = {"Rivertown 2 at Lakeview 0", "Rivertown  0 1 1  2  5  0",
                                      "Game MVP: Smith", "Batter         AB  R  H BI", "Jones          4  1  2  1",
                                      "Game MVP: Jones"};
    for (int i = 7; i <= 17; ++i) lines.push_back("box line " + std::to_string(i));
    lines.push_back("Rivertown 2 at Lakeview 0 - Play-By-Play");
    lines.push_back("Top 1st: Jones singles");
    lines.push_back("Bottom 1st: Brown flies out");
    lines.push_back("  Inn Out  Batter  Result");
    lines.push_back("1    1    Jones   1B");
    return lines;
  }

  test::RecordingPrinter printer_;
  test::RecordingDialogs dialogs_;
};

TEST_F(ReportPrintTest, HeaderAndFooterFrameTheLinesInBoldAtThePrinterSizeInBlackCourier) {
  // The blanks at the ends of these lines are there to be dropped in print. A header is followed
  // by one blank line and so is a footer, which makes seven printed lines out of three.
  Hold("DATA", {"Report Title   ", "first line  ", "Total 12"});
  Report().HtmlHeaderText = "My League";
  Report().HtmlFooterText = "Page end";
  store::Setup().ReportPrinterFontSize = 10;
  EXPECT_TRUE(PrintBBstatreport());
  ASSERT_EQ(printer_.Texts(),
            (std::vector<std::string>{"My League", "", "Report Title", "first line", "Total 12", "Page end", ""}));
  const auto& l = printer_.lines;
  EXPECT_TRUE(l[0].Font.Bold);
  EXPECT_FALSE(l[0].Font.Underline);
  EXPECT_TRUE(l[2].Font.Bold && l[2].Font.Underline);  // the title
  EXPECT_FALSE(l[3].Font.Bold || l[3].Font.Underline);
  EXPECT_TRUE(l[4].Font.Bold && l[4].Font.Underline);  // "Total" in a "DATA" report
  EXPECT_TRUE(l[5].Font.Bold);
  for (const auto& line : l) {
    EXPECT_EQ(line.Font.Name, "Courier New");
    EXPECT_EQ(line.Font.Size, 10);
    EXPECT_EQ(line.Font.Color, 0u);
  }
  EXPECT_EQ(printer_.jobs, 1);
}

TEST_F(ReportPrintTest, AnEmptyReportWithoutTextsPrintsNothingButEndsItsJob) {
  Hold("DATA", {});
  EXPECT_TRUE(PrintBBstatreport());
  EXPECT_TRUE(printer_.lines.empty());
  // The job must be ended even with nothing in it.
  EXPECT_EQ(printer_.jobs, 1);
}

TEST_F(ReportPrintTest, TheBoxPrintOptionsChooseWhichPartsOfABoxScoreArePrinted) {
  // The main box takes 6 of the 22 lines, the play-by-play 3 and the score sheet 2. The counts
  // follow from that: 22 - 6 = 16, 22 - 3 = 19, 22 - 5 = 17 and 22 - 2 = 20.
  const std::vector<std::string> box = BoxLines();
  const struct Case {
    const char* name;
    bool mainBox, playByPlay, scoreSheet;
    std::string first, last;
    int count;
  } cases[] = {
      {"all", true, true, true, box.front(), box.back(), 22},
      {"no main box", false, true, true, "box line 7", box.back(), 16},
      {"no play-by-play", true, false, true, box.front(), box.back(), 19},
      {"neither play-by-play nor score sheet", true, false, false, box.front(), "box line 17", 17},
      {"score sheet only off", true, true, false, box.front(), "Bottom 1st: Brown flies out", 20},
  };
  for (const Case& c : cases) {
    Hold("BOX", box);
    store::Setup().BoxPrintMainBox = c.mainBox;
    store::Setup().BoxPrintPlayByPlay = c.playByPlay;
    store::Setup().BoxPrintScoreSheet = c.scoreSheet;
    // The recorder keeps the lines of earlier jobs, so it is emptied before each one.
    printer_.lines.clear();
    PrintBBstatreport();
    const std::vector<std::string> texts = printer_.Texts();
    ASSERT_EQ(static_cast<int>(texts.size()), c.count) << c.name;
    EXPECT_EQ(texts.front(), c.first) << c.name;
    EXPECT_EQ(texts.back(), c.last) << c.name;
  }
  // Without its play-by-play the printout goes from the last box line
  // straight to the score sheet.
  Hold("BOX", box);
  store::Setup().BoxPrintScoreSheet = 1;
  store::Setup().BoxPrintPlayByPlay = 0;
  printer_.lines.clear();
  PrintBBstatreport();
  EXPECT_EQ(printer_.lines[17].Text, "  Inn Out  Batter  Result");
}

TEST_F(ReportPrintTest, TheRecapIsAddedOnceWhenTheBoxScoreHoldsNoneAndOnlyWhenAsked) {
  const struct Case {
    const char* name;
    bool recapOption;
    bool recapLine;
    bool appended;
  } cases[] = {
      {"recap on, no recap line", true, false, true},
      {"recap on, a recap line", true, true, false},
      {"recap off", false, false, false},
  };
  for (const Case& c : cases) {
    std::vector<std::string> box = BoxLines();
    // A line of this kind in the box score means that the recap is already there, so a second one
    // must not be added.
    if (c.recapLine) box.push_back("Recap: Rivertown won");
    Hold("BOX", box);
    store::Setup().BoxPrintRecap = c.recapOption;
    printer_.lines.clear();
    PrintBBstatreport();
    const std::vector<std::string> texts = printer_.Texts();
    // The test fills in no inning tables, so an added recap shows up as a blank line and the
    // missing-recap text at the end. The box lines are printed in each row, so there are always
    // two lines to look at.
    const bool appended = texts.back() == kRecapMissing && texts[texts.size() - 2].empty();
    EXPECT_EQ(appended, c.appended) << c.name;
  }
}

TEST_F(ReportPrintTest, EachKindEmphasisesItsOwnLines) {
  // The first value is bold and the second underline.
  const PrintEmphasis heading{true, true};
  const PrintEmphasis underlined{false, true};
  const PrintEmphasis bold{true, false};
  const PrintEmphasis plain{};
  const struct Case {
    const char* kind;
    const char* line;
    int index;
    PrintEmphasis expected;
  } cases[] = {
      {"DATABASE", "anything", 1, heading},
      {"DATABASE", "Total 12", 2, plain},
      {"LEADERS", "Batting Average", 3, heading},
      {"LEADERS", "Batting Average", 7, bold},  // a title: no rank in front
      {"LEADERS", "  1 Smith, Bos      .350", 7, plain},
      {"LEADERS", "  Pitching Leaders", 40, heading},
      {"LEADERS", "Fielding Leaders", 40, bold},
      {"BOX", "  AB  H  R BI", 30, heading},
      {"BOX", "1 2 3 4 5 6 7 8 9", 30, underlined},
      {"BOX", "Batter         AB  R  H BI", 19, heading},
      {"BOX", "Batter         AB  R  H BI", 20, plain},
      {"BOX", "Pitcher    IP  H  R ER BB  K", 19, heading},
      {"BOX", "Rivertown      0 1 1  R  H  E", 40, heading},
      {"BOX", "Passed balls: Brown", 40, heading},
      {"BOX", "RA BF line", 10, plain},
      {"BOX", "Batter   1B  AB3", 40, heading},
      {"STANDINGS", "Team      W   L  GB   EI", 5, heading},
      {"STANDINGS", "Wild Card", 5, heading},
      {"STANDINGS", "  Wild Card", 5, plain},
      {"TEAM", "Name   AVG  OBP  OPS", 5, heading},
      {"TEAM", "Name   OBP  AVG", 5, plain},
      {"TEAM", "Fielding", 5, heading},
      {"RECORDS", "Pitching", 5, heading},
      {"RECORDS", "Most wins in a season", 5, heading},
      {"ROSTER", "Name  Pos", 3, heading},
      {"ROSTER", "Name  Pos", 4, plain},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PrintedEmphasis(c.kind, c.line, c.index), c.expected) << c.kind << " \"" << c.line << "\" " << c.index;
  }
}

TEST_F(ReportPrintTest, AFailedJobIsToldToTheUser) {
  Hold("DATA", {"Title"});
  // The printer's own reason has to reach the user, so the check looks for part of it inside the
  // dialog text.
  printer_.failure = "The printer is out of paper.";
  EXPECT_FALSE(PrintBBstatreport());
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_NE(dialogs_.shown[0].text.find("out of paper"), std::string::npos);
}

}  // namespace
}  // namespace zephra::reports
