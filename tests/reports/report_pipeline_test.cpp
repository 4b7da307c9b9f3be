/*
 * Follows a report from ZVQ.txt in the league folder through the line reader and the router to the
 * place where it is shown: the report window, the text file opened by the system, or the web page
 * ZVQ.htm. StatReportXXX picks one of them from the report kind and the style bytes in the setup.
 * The fixture replaces the window, the shell and the dialogs with recorders, so a test sees what
 * would have been opened. Reports should be written through WriteReport, because the reader skips
 * a file that it takes to be unchanged.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "reports/html_report.h"
#include "reports/report_lines.h"
#include "reports/report_router.h"
#include "reports/state.h"
#include "season/autoplay/autoplay_state.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"
#include "store/setup/screen_state.h"
#include "store/setup/setup_state.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"
#include "support/recording/recording_shell.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

// Counts the report window's showings and notes what it saw.
class CountingDisplay : public ReportDisplay {
 public:
  // The display installs itself for its own lifetime and takes itself out again in the destructor,
  // so no pointer to a finished test's display stays behind.
  CountingDisplay() { InstallReportDisplay(this); }
  ~CountingDisplay() override { InstallReportDisplay(nullptr); }
  void ShowReportModal() override {
    ++shown;
    // The flag has to be noted during the showing, because it is off again by the time
    // StatReportXXX returns.
    refreshBlockedWhileShown = store::Screen().RefreshBlocked;
    // With the kind cleared here, a test that finds "DATA" afterwards knows it was set after the
    // window closed.
    Report().ReportKind.clear();
  }
  int shown = 0;
  bool refreshBlockedWhileShown = false;
};

class ReportPipelineTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
  }

  // The stream is a temporary and closes at the end of its statement, so the file is complete
  // before the write is noted. The note makes the reader load the file again even if its size and
  // time are the same as before.
  void WriteReport(const std::string& text) {
    std::ofstream(folder_ / "ZVQ.txt", std::ios::binary) << text;
    store::NoteReportWritten();
  }

  std::string Page() const { return test::ReadRaw(folder_ / "ZVQ.htm"); }

  test::RecordingShellOpener shell_;
  test::RecordingDialogs dialogs_;
  CountingDisplay display_;
};

TEST_F(ReportPipelineTest, TheWebPageHasTheHeadTheBoldTitleAndTheFootAndDropsHiddenLinesAndTrailingBlanks) {
  // The input holds one case of each rule: leading blanks stay, trailing blanks go, and the line
  // that begins with a dot is left out.
  WriteReport("  Standings   \r\n.hidden note\r\nTeam   W  L   \r\nBoston 5  3\r\n");
  Report().ReportKind = "STANDINGS";
  // Style 2 writes the report as a web page and opens that.
  store::Setup().ReportStyleChoice = 2;
  StatReportXXX();
  // The closing tag of the bold title stands at the start of the next written line, after the
  // title's own line break.
  EXPECT_EQ(Page(),
            "<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER NEW>\r\n</HEAD>\r\n<BODY>\r\n<PRE>\r\n"
            "<B>  Standings\r\n</B>Team   W  L\r\nBoston 5  3\r\n"
            "</PRE>\r\n</BODY>\r\n</HTML>\r\n");
  ASSERT_EQ(shell_.opened.size(), 1u);
  EXPECT_EQ(shell_.opened[0], folder_ / "ZVQ.htm");
  EXPECT_EQ(display_.shown, 0);
}

TEST_F(ReportPipelineTest, TheUsersHeaderAndFooterFrameTheLinesAndAnEmptyReportGivesAnEmptyBlock) {
  WriteReport("");
  // The header text goes inside the page's head and the footer text after the preformatted block.
  // Both are written as markup, unlike the report's own lines.
  Report().HtmlHeaderText = "<TITLE>League</TITLE>";
  Report().HtmlFooterText = "<P>Footer</P>";
  store::Setup().ReportStyleChoice = 2;
  StatReportXXX();
  EXPECT_EQ(Page(),
            "<HTML>\r\n<HEAD>\r\n<BASEFONT FACE=COURIER NEW>\r\n<TITLE>League</TITLE>\r\n</HEAD>\r\n<BODY>\r\n"
            "<PRE>\r\n</PRE>\r\n<P>Footer</P>\r\n</BODY>\r\n</HTML>\r\n");
}

// Report text is data: markup characters in it never become markup.
TEST_F(ReportPipelineTest, MarkupCharactersInReportLinesAreWrittenAsEntities) {
  WriteReport("Title\r\nA<B & C>D\r\nplain\r\n");
  store::Setup().ReportStyleChoice = 2;
  StatReportXXX();
  const std::string page = Page();
  // The ampersand must be replaced once only: "<" becomes "&lt;" and not "&amp;lt;".
  EXPECT_NE(page.find("</B>A&lt;B &amp; C&gt;D\r\nplain\r\n"), std::string::npos) << page;
}

TEST_F(ReportPipelineTest, ALongReportKeepsItsFirstLinesAndItsLastAndSaysHowManyWereLeftOut) {
  std::string text;
  for (int i = 1; i <= 12000; ++i) text += "line " + std::to_string(i) + "\r\n";
  WriteReport(text);
  store::Setup().ReportStyleChoice = 2;
  StatReportXXX();
  const ReportState& r = Report();
  // Of 12000 lines the first 9998 and the last one are kept, 9999 in all, which leaves 12000 -
  // 9999 = 2001 out. Lines count from 1, so the last one sits at index 9999.
  EXPECT_EQ(r.ReportLineCount, 9999);
  EXPECT_EQ(r.ReportLines[9998], "line 9998");
  EXPECT_EQ(r.ReportLines[9999], "line 12000");
  EXPECT_EQ(r.LinesLeftOut, 2001);
  const std::string page = Page();
  EXPECT_NE(page.find("line 9998\r\nline 12000\r\n</PRE>\r\n<P><I>2001 lines left out before the last line.</I></P>"),
            std::string::npos);
  // The line break in the search text makes it match only a whole line number at the end of a
  // line.
  EXPECT_EQ(page.find("line 9999\r\n"), std::string::npos);
}

TEST_F(ReportPipelineTest, AHiddenSecondLineMovesTheEndOfTheBoldTitleToTheThirdLine) {
  WriteReport("Title\r\n.skip\r\nthird\r\n");
  store::Setup().ReportStyleChoice = 2;
  StatReportXXX();
  EXPECT_NE(Page().find("<B>Title\r\n</B>third\r\n"), std::string::npos);
}

// The box-score byte rules kinds beginning "BOX"; every other kind takes
// the report mode. Afterwards the kind is "DATA" and the screen may repaint.
TEST_F(ReportPipelineTest, TheModeComesFromTheKind) {
  struct Case {
    const char* kind;
    int reportMode;
    int boxMode;
    int windows;
    const char* opened;
  };
  // Mode 0 shows the window, 1 opens the text file and 2 the web page, while the 7 in the last row
  // shows nothing. The two mode bytes differ in every row, so reading the wrong one fails.
  // "BOXSEARCH" follows the box byte, but "BO" is too short for it and follows the report byte.
  const Case cases[] = {
      {"BOX", 2, 0, 1, ""},          {"STANDINGS", 2, 0, 0, "ZVQ.htm"}, {"BOXSEARCH", 0, 1, 0, "ZVQ.txt"},
      {"LEADERS", 1, 2, 0, "ZVQ.txt"}, {"BO", 0, 2, 1, ""},             {"DATA", 7, 0, 0, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    WriteReport("Title\r\n");
    // The recorders add up over the rows, so both are reset before each one.
    shell_.opened.clear();
    display_.shown = 0;
    Report().ReportKind = c.kind;
    store::Setup().ReportStyleChoice = static_cast<std::uint8_t>(c.reportMode);
    store::Setup().BoxReportStyleChoice = static_cast<std::uint8_t>(c.boxMode);
    StatReportXXX();
    EXPECT_EQ(display_.shown, c.windows);
    if (std::string(c.opened).empty()) {
      EXPECT_TRUE(shell_.opened.empty());
    } else {
      ASSERT_EQ(shell_.opened.size(), 1u);
      EXPECT_EQ(shell_.opened[0], folder_ / c.opened);
    }
    EXPECT_EQ(Report().ReportKind, "DATA");
    EXPECT_FALSE(store::Screen().RefreshBlocked);
    EXPECT_TRUE(store::Screen().RefreshSkipOnce);
  }
  // This holds what the last showing saw, that of the "BO" row, since the "DATA" row opens no
  // window.
  EXPECT_TRUE(display_.refreshBlockedWhileShown);
}

// With no program for the file nothing would show: the user is told which
// file it was and which list of "Report Style" shows it in the report window.
TEST_F(ReportPipelineTest, AFileNoProgramOpensIsNamedWithTheWayToTheReportWindow) {
  struct Case {
    const char* kind;
    int reportMode;
    int boxMode;
    const char* file;
    const char* list;
  };
  // The list named in the message must be the one whose byte chose the mode: "Reports" for the
  // first two rows, "Box" for the last.
  const Case cases[] = {
      {"STANDINGS", 1, 0, "ZVQ.txt", "\"Traditional\" in the list \"Reports\" of \"Report Style\""},
      {"LEADERS", 2, 0, "ZVQ.htm", "\"Traditional\" in the list \"Reports\" of \"Report Style\""},
      {"BOX", 0, 1, "ZVQ.txt", "\"Traditional\" in the list \"Box\" of \"Report Style\""},
  };
  shell_.opens = false;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    WriteReport("Title\r\n");
    dialogs_.shown.clear();
    Report().ReportKind = c.kind;
    store::Setup().ReportStyleChoice = static_cast<std::uint8_t>(c.reportMode);
    store::Setup().BoxReportStyleChoice = static_cast<std::uint8_t>(c.boxMode);
    StatReportXXX();
    ASSERT_EQ(dialogs_.shown.size(), 1u);
    EXPECT_EQ(dialogs_.shown[0].title, "Report Not Shown");
    const std::string& text = dialogs_.shown[0].text;
    // The whole path is looked for, so that the user can find the file by hand.
    EXPECT_NE(text.find((folder_ / c.file).string()), std::string::npos) << text;
    EXPECT_NE(text.find(c.list), std::string::npos) << text;
    // The screen must be free to repaint after a failed opening too, or it would stay frozen
    // behind the message.
    EXPECT_FALSE(store::Screen().RefreshBlocked);
  }
  // A file the system opens says nothing.
  shell_.opens = true;
  dialogs_.shown.clear();
  // The kind is set again because the router left it at "DATA". The report file of the last row is
  // still there and is used once more.
  Report().ReportKind = "STANDINGS";
  store::Setup().ReportStyleChoice = 1;
  StatReportXXX();
  EXPECT_TRUE(dialogs_.shown.empty());
}

// A report shown in any mode stops a run of scheduled games going on
// behind it.
TEST_F(ReportPipelineTest, AReportStopsARunningAutoplay) {
  for (const int mode : {0, 1, 2}) {
    WriteReport("Title\r\n");
    Report().ReportKind = "STANDINGS";
    store::Setup().ReportStyleChoice = static_cast<std::uint8_t>(mode);
    // Each pass turns the timer on again, as the pass before has just stopped it.
    season::RunState().AutoPlayTimerOn = true;
    StatReportXXX();
    EXPECT_FALSE(season::RunState().AutoPlayTimerOn) << mode;
  }
}

TEST_F(ReportPipelineTest, AWebPageThatCannotBeWrittenIsReportedAndNotOpened) {
  WriteReport("Title\r\n");
  // A folder with the page's name makes opening the file for writing fail. The file put inside it
  // keeps the folder from being removed as an empty one.
  std::filesystem::create_directory(folder_ / "ZVQ.htm");
  std::ofstream(folder_ / "ZVQ.htm" / "inside") << "x";
  store::Setup().ReportStyleChoice = 2;
  StatReportXXX();
  EXPECT_TRUE(shell_.opened.empty());
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].title, "Stat Report");
}

TEST_F(ReportPipelineTest, AnUnchangedReportIsNotReadAgainButAReportWriteIsSeenEvenAtTheSameSizeAndTime) {
  WriteReport("Title\r\nfirst\r\n");
  ReadReportLines();
  EXPECT_EQ(Report().ReportLines[2], "first");
  // The time is saved so that it can be put back after the rewrite. "first" and "FIRST" have the
  // same length, so size and time then give no sign of the change.
  const auto time = std::filesystem::last_write_time(folder_ / "ZVQ.txt");
  {
    // Written directly and not through WriteReport, so the write count stays as it was.
    std::ofstream(folder_ / "ZVQ.txt", std::ios::binary) << "Title\r\nFIRST\r\n";
  }
  std::filesystem::last_write_time(folder_ / "ZVQ.txt", time);
  // Wipes the lines held in the report state. If "first" is back after the next read, it came from
  // what the reader had kept, because the file now says "FIRST".
  Report().ReportLines.assign(1, "");
  ReadReportLines();
  EXPECT_EQ(Report().ReportLines[2], "first");  // same size, time and write count: kept
  EXPECT_EQ(Report().ReportLineCount, 2);
  // Only the write count changes here, and that alone must be enough for the file to be read
  // again.
  store::NoteReportWritten();
  ReadReportLines();
  EXPECT_EQ(Report().ReportLines[2], "FIRST");
}

TEST_F(ReportPipelineTest, AMissingReportIsEmpty) {
  // No report has been written in this test. The old lines must go all the same, leaving only the
  // unused entry 0.
  Report().ReportLines.assign(3, "old");
  ReadReportLines();
  EXPECT_EQ(Report().ReportLineCount, 0);
  EXPECT_EQ(Report().ReportLines.size(), 1u);
}

}  // namespace
}  // namespace zephra::reports
