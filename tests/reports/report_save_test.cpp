/*
 * Saves a small report as text and as a web page into a temporary folder and compares the bytes on
 * disk. The fixture loads the shared report state, a fake answers the save and file-exists
 * questions, and a recorder collects the messages shown. A save runs from choosing a name, through
 * the question about an existing file, to writing or appending. The tests follow each way out of
 * that path: saved, cancelled, failed or refused name.
 */
#include "reports/report_save.h"

#include <gtest/gtest.h>

#include <deque>

#include "reports/state.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

// Answers the save window with `chosen` and the file-exists window with
// `choice`, counting the questions.
struct FakeSaveDialogs : SaveDialogs {
  std::optional<SaveLocation> ChooseSaveFile(std::string_view extension) override {
    // Logged before the cancel check, so a cancelled window still leaves its extension in the
    // list.
    extensions.emplace_back(extension);
    if (!chosen) return std::nullopt;
    // Works on a copy, so that `chosen` keeps its bare name and a second save does not end up with
    // two extensions.
    SaveLocation location = *chosen;
    location.FileName += extension;
    return location;
  }
  DiskChoice AskDiskChoice() override {
    ++asked;
    // Shares one list with Beep, which lets a test check the order of sound and question and not
    // just their number.
    events.emplace_back("ask");
    return choice;
  }
  void Beep() override { events.emplace_back("beep"); }
  std::optional<SaveLocation> chosen;
  DiskChoice choice = DiskChoice::Cancel;
  std::vector<std::string> extensions;
  std::vector<std::string> events;
  int asked = 0;
};

class ReportSaveTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    ReportState& r = Report();
    // Lines count from 1: entry 0 is a filler, so a count of 3 covers the title, the dotted line
    // and the row. The outer blanks show that saving trims the end of a line and keeps its indent.
    r.ReportLines = {"", "Title   ", ".hidden line", "  row 2  "};
    r.ReportLineCount = 3;
    dialogs_.chosen = SaveLocation{folder_.Path(), "myrep"};
  }
  std::string Saved(const char* name) const { return test::ReadRaw(folder_ / name); }

  FakeSaveDialogs dialogs_;
  // Not handed to the save functions, yet it receives their messages, so it must exist while they
  // run.
  test::RecordingDialogs messages_;
};

TEST_F(ReportSaveTest, TextGoesUnderTheNameInCapitalsWithEveryLineBetweenHeaderAndFooter) {
  Report().HtmlHeaderText = "League header";
  Report().HtmlFooterText = "League footer";
  EXPECT_TRUE(TextStatReportChoice(dialogs_));
  EXPECT_EQ(dialogs_.extensions, std::vector<std::string>{".txt"});
  // The dotted line is part of the text file, though a web page leaves it out.
  EXPECT_EQ(Saved("MYREP.TXT"), "League header\r\nTitle\r\n.hidden line\r\n  row 2\r\nLeague footer\r\n");
  // The extension is capitalised too; this check tells the two names apart only where file names
  // are case-sensitive.
  EXPECT_FALSE(std::filesystem::exists(folder_ / "myrep.txt"));
  EXPECT_EQ(dialogs_.asked, 0);
}

TEST_F(ReportSaveTest, AddingToAFileWritesTwoEmptyLinesThenTheReportAfterTheOldContent) {
  const std::string old = "an older report of some length\r\n";
  test::WriteRaw(folder_ / "MYREP.TXT", old);
  Report().HtmlHeaderText = "Header";
  Report().HtmlFooterText = "Footer";
  dialogs_.choice = DiskChoice::Append;
  EXPECT_TRUE(TextStatReportChoice(dialogs_));
  EXPECT_EQ(dialogs_.asked, 1);
  // The old text already ends its last line, so the two further line ends show as two empty lines
  // before the header.
  EXPECT_EQ(Saved("MYREP.TXT"), old + "\r\n\r\nHeader\r\nTitle\r\n.hidden line\r\n  row 2\r\nFooter\r\n");
}

TEST_F(ReportSaveTest, CancelInEitherWindowLeavesTheFileAsItWas) {
  const std::string old = "an older report of some length\r\n";
  test::WriteRaw(folder_ / "MYREP.TXT", old);
  dialogs_.choice = DiskChoice::Cancel;
  EXPECT_FALSE(TextStatReportChoice(dialogs_));
  EXPECT_EQ(Saved("MYREP.TXT"), old);
  dialogs_.chosen.reset();
  EXPECT_FALSE(TextStatReportChoice(dialogs_));
  // Still 1 after the second save: without a chosen location the function returns before it looks
  // at any existing file.
  EXPECT_EQ(dialogs_.asked, 1);
  EXPECT_EQ(Saved("MYREP.TXT"), old);
}

TEST_F(ReportSaveTest, AWebPageOverAFileOf19BytesReplacesItAndOver20BytesAsks) {
  const struct Case {
    std::size_t bytes;
    int asked;
  } cases[] = {{19, 0}, {20, 1}};
  // The file is written again in each round because the save before it replaced it, and the limit
  // depends on its exact size: 19 bytes are overwritten silently, 20 bring the question.
  for (const Case& c : cases) {
    test::WriteRaw(folder_ / "MYREP.HTM", std::string(c.bytes, 'x'));
    dialogs_.asked = 0;
    dialogs_.choice = DiskChoice::Output;
    EXPECT_TRUE(HtmlStatReportChoice(dialogs_)) << c.bytes;
    EXPECT_EQ(dialogs_.asked, c.asked) << c.bytes;
    const std::string page = Saved("MYREP.HTM");
    EXPECT_TRUE(page.starts_with("<HTML>")) << c.bytes;
    EXPECT_EQ(page.find("hidden"), std::string::npos);
  }
  EXPECT_EQ(dialogs_.extensions.back(), ".htm");
}

TEST_F(ReportSaveTest, AnAppendedWebPageIsASecondWholeDocument) {
  test::WriteRaw(folder_ / "MYREP.HTM", "<HTML>old page of twenty bytes or more</HTML>\r\n");
  dialogs_.choice = DiskChoice::Append;
  EXPECT_TRUE(HtmlStatReportChoice(dialogs_));
  const std::string page = Saved("MYREP.HTM");
  const std::size_t second = page.find("\r\n\r\n<HTML>");
  ASSERT_NE(second, std::string::npos);
  EXPECT_TRUE(page.starts_with("<HTML>old page"));
  // Searching from the second opening tag keeps the closing tag of the old page from satisfying
  // the check.
  EXPECT_NE(page.find("</HTML>", second), std::string::npos);
}

// A text save sounds a warning before it asks about a file it would
// replace; a web page asks without one.
TEST_F(ReportSaveTest, ATextSaveBeepsBeforeAskingAboutAFileItWouldReplace) {
  const struct Case {
    bool text;
    std::size_t bytes;
    std::vector<std::string> events;
  } cases[] = {
      {true, 20, {"beep", "ask"}},
      {true, 19, {}},
      {false, 20, {"ask"}},
  };
  // The events are cleared per case but the dialogs are shared, so a leftover "ask" would
  // otherwise spoil the 19-byte case that expects silence.
  for (const Case& c : cases) {
    test::WriteRaw(folder_ / (c.text ? "MYREP.TXT" : "MYREP.HTM"), std::string(c.bytes, 'x'));
    dialogs_.events.clear();
    dialogs_.choice = DiskChoice::Output;
    EXPECT_TRUE(c.text ? TextStatReportChoice(dialogs_) : HtmlStatReportChoice(dialogs_)) << c.bytes;
    EXPECT_EQ(dialogs_.events, c.events) << c.text << " " << c.bytes;
  }
}

TEST_F(ReportSaveTest, AFailedWriteIsToldAndReportedAsNotSaved) {
  // The missing folder is not created by the save, so opening the file fails and the user is told
  // which file it was.
  dialogs_.chosen = SaveLocation{folder_ / "no such folder", "myrep"};
  EXPECT_FALSE(TextStatReportChoice(dialogs_));
  ASSERT_EQ(messages_.shown.size(), 1u);
  EXPECT_NE(messages_.shown[0].text.find("MYREP.TXT"), std::string::npos);
}

TEST_F(ReportSaveTest, ASaveNameIsOnePlainFileName) {
  const struct Case {
    const char* name;
    bool accepted;
    const char* message;
  } cases[] = {
      {"myrep", true, ""},
      {"", false, "You must enter a file name!"},
      {"../myrep", false, "Please enter a file name without a folder."},
      {"sub/myrep", false, "Please enter a file name without a folder."},
  };
  for (const Case& c : cases) {
    messages_.shown.clear();
    EXPECT_EQ(AcceptSaveName(c.name), c.accepted) << c.name;
    if (c.accepted) {
      EXPECT_TRUE(messages_.shown.empty()) << c.name;
    } else {
      ASSERT_EQ(messages_.shown.size(), 1u) << c.name;
      EXPECT_EQ(messages_.shown[0].text, c.message);
    }
  }
  // A name that slips past the window is still never a path.
  dialogs_.chosen = SaveLocation{folder_.Path(), "../escaped"};
  // The fake returns its name without calling AcceptSaveName, so the refusal has to come from the
  // save function itself. Otherwise the file would land in the parent of the test folder.
  EXPECT_FALSE(TextStatReportChoice(dialogs_));
  EXPECT_FALSE(std::filesystem::exists(folder_.Path().parent_path() / "ESCAPED.TXT"));
}

}  // namespace
}  // namespace zephra::reports
