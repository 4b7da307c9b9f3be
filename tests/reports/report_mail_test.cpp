/*
 * Mails a report file from the test's folder through a recording mailer and checks who receives
 * it, what the message holds and what the user is told. Each test first stores an address book,
 * then calls MailStatReportToMembers, which takes the report text from disk and the kind from the
 * global report state. The tests separate two sorts of failure: having nobody to write to is
 * silent, while a mailer that fails brings up a dialog.
 */
#include "reports/report_mail.h"

#include <gtest/gtest.h>

#include "postgame/state.h"
#include "reports/state.h"
#include "store/league/address_book.h"
#include "store/setup/folders_state.h"
#include "support/files/raw_file.h"
#include "support/recording/recording_dialogs.h"
#include "support/recording/recording_mailer.h"
#include "support/fixtures/store_test.h"

namespace zephra::reports {
namespace {

// One row of the address book. The number is the row's index in the table, and the two flags are
// ints that WriteBook narrows to bytes.
struct Member {
  int number;
  const char* name;
  const char* address;
  int inUse;
  int reports;
};

class ReportMailTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    test::WriteRaw(folder_ / "ZVQ.txt", "Report title  \r\nline 2\r\n");
    Report().ReportKind = "DATA";
  }

  // The members' entries, as the address book window writes them.
  static void WriteBook(std::initializer_list<Member> members) {
    store::LoadAddressBook(2025, true);
    for (const Member& m : members) {
      store::AddressBookTeamEntry& entry = store::AddressBooks().AddressBookTeams[m.number];
      entry.InUse = static_cast<std::uint8_t>(m.inUse);
      entry.MemberName = m.name;
      entry.EmailAddress = m.address;
      entry.SendGameReports = static_cast<std::uint8_t>(m.reports);
    }
    store::SaveAddressBook();
    // Emptying the book in memory after the save means the mail code can find the members only in
    // the stored one.
    store::AddressBooks() = {};
  }

  test::RecordingMailer mailer_;
  test::RecordingDialogs dialogs_;
};

TEST_F(ReportMailTest, EveryMemberWhoTakesReportsGetsTheReportAsTheMessageText) {
  // Members 1, 5, 60 and 240 are expected. Bo's address has only six characters, Cy takes no
  // reports and Di's entry is not in use. The unnamed fifth member still gets the report, because
  // others in the book have names.
  WriteBook({{1, "Ann Reader", "ann@example.org", 1, 1},
             {2, "Bo Short", "a@b.cd", 1, 1},
             {3, "Cy NoReports", "cy@example.org", 1, 0},
             {4, "Di Absent", "di@example.org", 0, 1},
             {5, "", "unnamed@example.org", 1, 1},
             {60, "Ed Far", "ed@example.org", 1, 1},
             {240, "Flo Last", "flo@example.org", 1, 1}});
  EXPECT_TRUE(MailStatReportToMembers());
  ASSERT_EQ(mailer_.sent.size(), 1u);
  const platform::MailMessage& message = mailer_.sent[0];
  EXPECT_EQ(message.Subject, "Zephra Baseball Report");
  // The text starts with a line break. Blanks at the end of an inner line stay, while the last
  // line break is gone and twelve blanks follow the text.
  EXPECT_EQ(message.Text, "\r\nReport title  \r\nline 2" + std::string(12, ' '));
  EXPECT_EQ(message.Recipients, (std::vector<std::string>{"ann@example.org", "unnamed@example.org",
                                                          "ed@example.org", "flo@example.org"}));
  EXPECT_FALSE(message.Attachment);
  EXPECT_TRUE(dialogs_.shown.empty());
}

TEST_F(ReportMailTest, NothingIsSentWithoutANamedMemberWithALongEnoughAddress) {
  // Each row spoils one thing in an entry that would otherwise get the report.
  const struct Case {
    const char* name;
    Member member;
  } cases[] = {
      {"six-character address", {1, "Ann Reader", "a@b.cd", 1, 1}},
      {"sole member unnamed", {1, "", "ann@example.org", 1, 1}},
      {"two-letter name", {1, "Al", "ann@example.org", 1, 1}},
  };
  for (const Case& c : cases) {
    // The rows all use member 1, so each pass replaces the entry of the one before.
    WriteBook({c.member});
    EXPECT_FALSE(MailStatReportToMembers()) << c.name;
    EXPECT_TRUE(mailer_.sent.empty()) << c.name;
    EXPECT_TRUE(dialogs_.shown.empty()) << c.name;
  }
}

TEST_F(ReportMailTest, ABoxScoreCarriesTheGameTitleAndALongReportGoesWhole) {
  WriteBook({{1, "Ann Reader", "ann@example.org", 1, 1}});
  std::string text;
  // This is more than the 9999 lines that report_pipeline_test.cpp expects the report reader to
  // keep, so a message built from those kept lines would fail here.
  for (int i = 1; i <= 10001; ++i) text += "line " + std::to_string(i) + "\r\n";
  test::WriteRaw(folder_ / "ZVQ.txt", text);
  Report().ReportKind = "BOX";
  // The game title becomes the subject for a "BOX" report, where the "DATA" report above has a
  // fixed one.
  postgame::Box().GameTitle = "Rivertown at Lakeview";
  EXPECT_TRUE(MailStatReportToMembers());
  ASSERT_EQ(mailer_.sent.size(), 1u);
  EXPECT_EQ(mailer_.sent[0].Subject, "Rivertown at Lakeview");
  EXPECT_TRUE(mailer_.sent[0].Text.ends_with("\r\nline 9999\r\nline 10000\r\nline 10001" + std::string(12, ' ')));
}

TEST_F(ReportMailTest, AFailedLogonOrSendIsTold) {
  WriteBook({{1, "Ann Reader", "ann@example.org", 1, 1}});
  // The entry itself is good, so the false result and the dialog can come only from the mailer.
  mailer_.succeed = false;
  EXPECT_FALSE(MailStatReportToMembers());
  ASSERT_EQ(dialogs_.shown.size(), 1u);
  EXPECT_EQ(dialogs_.shown[0].text, "Unable to send the report!");
}

}  // namespace
}  // namespace zephra::reports
