/*
 * Lists the league members a manager can be mailed to, then mails one and follows the file to the
 * recipient's import. Members are written to the address book, saved and dropped from memory, so
 * the listing has to read the stored book. Mailing writes a one-record manager file in the league
 * folder, zips it and hands the archive to the mailer. The recording mailer keeps the message
 * instead of sending it, and the test unpacks its attachment with the same zip library.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/libraries/libzip_zip.h"
#include "store/league/address_book.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/recording/recording_mailer.h"
#include "support/files/temp_folder.h"
#include "teams/manager_files/manager_file.h"
#include "teams/manager_files/manager_mail.h"
#include "teams/roster/roster_screen_test.h"

namespace zephra::teams {
namespace {

class ManagerMailTest : public RosterScreenTest {
 protected:
  void SetUp() override {
    RosterScreenTest::SetUp();
    platform::InstallZip(&zip_);
  }
  // The pointer to zip_ is taken back before the fixture and its zip_ member are destroyed, so
  // that no later test reaches a dead object.
  void TearDown() override {
    platform::InstallZip(nullptr);
    RosterScreenTest::TearDown();
  }
  static void SetMember(int member, int inUse, const char* name, const char* address) {
    store::AddressBookRecord& book = store::AddressBooks().AddressBook;
    book.InUse[member] = static_cast<std::uint8_t>(inUse);
    book.MemberName[member] = name;
    book.EmailAddress[member] = address;
  }
  // Emptying the books in memory after the save forces the next reader to load them from the file.
  // A test that wants to edit the book again must load it first.
  static void SaveBook() {
    store::SaveAddressBook();
    store::AddressBooks() = {};
  }
  std::filesystem::path League() const { return store::Folders().LeagueFolder; }

  platform::LibzipZip zip_;
  test::RecordingMailer mailer_;
};

TEST_F(ManagerMailTest, OnlyMembersInUseWithANameAndAPlainAddressAreListed) {
  const struct {
    int inUse;
    const char* name;
    const char* address;
    bool listed;
  } cases[] = {
      {1, "Ann Reader", "ann@example.org", true},
      {0, "Ed Absent", "ed@example.org", false},
      {1, "Bo", "bo@example.org", false},            // name of two characters
      {1, "Di Short", "d@e.fg", false},              // address of six characters
      {1, "Fay Seven", "f@e.fgh", true},             // seven
      {1, "Gil Header", "g@x.org\r\nBcc: h@y.org", false},
      {1, "Hal Blank", "hal @example.org", false},
  };
  int member = 0;
  // The counter is raised before use, so the cases become members 1 to 7 in table order.
  for (const auto& c : cases) SetMember(++member, c.inUse, c.name, c.address);
  SaveBook();
  std::vector<std::string> expected;
  for (const auto& c : cases) {
    if (c.listed) expected.push_back(c.name);
  }
  std::vector<std::string> listed;
  for (const ManagerMailMember& m : ManagerMailMembers()) listed.push_back(m.Name);
  EXPECT_EQ(listed, expected);
  // Skipped entries keep their numbers: Fay is the second name listed but still member 5, her
  // place in the book.
  EXPECT_EQ(ManagerMailMembers().back().Member, 5);
}

// The address book window edits entries 1..240; a member it added past the
// older table's 50 is reached too.
TEST_F(ManagerMailTest, AnEntryPastFiftyInUseWithANameAndAnAddressIsListed) {
  SetMember(1, 1, "Ann Reader", "ann@example.org");
  SaveBook();
  // SaveBook has dropped member 1 from memory. Without this load the second save would start from
  // an empty book, and the list would lack Ann.
  store::LoadAddressBook(store::Teams(1).Season, true);
  store::AddressBookTeamEntry& entry = store::AddressBooks().AddressBookTeams[60];
  entry.InUse = 1;
  entry.MemberName = "Sixty Member";
  entry.EmailAddress = "sixty@example.org";
  SaveBook();
  std::vector<int> listed;
  for (const ManagerMailMember& m : ManagerMailMembers()) listed.push_back(m.Member);
  // Member numbers run on across both tables, so index 60 of the team entries is listed as member
  // 60, after the older table's members.
  EXPECT_EQ(listed, (std::vector<int>{1, 60}));
  EXPECT_EQ(ManagerMailMembers().back().Address, "sixty@example.org");
}

// The mailed file holds record 1 only, under the city's name; the recipient
// imports it into the team of the same number and city.
TEST_F(ManagerMailTest, MailsRecordOneZippedAndTheRecipientCanImportIt) {
  const int slot = TeamSlots(1)[0];
  store::Sides().SidePlayers(1, slot).DepthRank(6, 1) = 4;
  store::Sides().SidePlayers(1, slot).TargetGames = 150;
  const std::string city = store::Teams(kTeam).City.Str();
  // A two-record file of that name left from before must not survive.
  WriteManagerFile(League() / (city + ".MAN"), kTeam, true);

  // The name and address come from the struct passed in; this test fills no address book.
  ASSERT_TRUE(MailManagerFile(1, kTeam, {1, "Ann Reader", "ann@example.org"}));
  ASSERT_EQ(mailer_.sent.size(), 1u);
  const platform::MailMessage& mail = mailer_.sent[0];
  EXPECT_EQ(mail.Subject, city + ".MAN gameplan file.");
  EXPECT_EQ(mail.Text, "Attached please find the following .man file in zipped format:\r\n" + city + ".MAN ");
  EXPECT_EQ(mail.Recipients, std::vector<std::string>{"ann@example.org"});
  ASSERT_TRUE(mail.Attachment.has_value());
  EXPECT_EQ(*mail.Attachment, League() / (city + " Coach.zip"));
  EXPECT_EQ(dialogs_.shown.back().text, city + " gameplan sent to Ann Reader");
  // Mailing cuts the target games in memory from 150 to 120, just as an export to a folder does.
  EXPECT_EQ(store::Sides().SidePlayers(1, slot).TargetGames, 120);

  test::TempFolder unpacked;
  // The count of one shows that the archive carries the manager file and nothing else.
  ASSERT_EQ(zip_.ExtractFlat(*mail.Attachment, unpacked.Path()).Extracted, 1);
  const std::filesystem::path received = unpacked / (city + ".MAN");
  // One record of 20000 bytes, although a two-record file with this name was in the folder before.
  // A file written over without being cut would still have 40000.
  EXPECT_EQ(std::filesystem::file_size(received), 20000u);
  dialogs_.yesNoAnswers = {true};
  ASSERT_EQ(ImportManagerFile(received, kTeam), ManagerImportResult::Updated);
  test::LoadTeamIntoSide(1, kTeam);
  EXPECT_EQ(store::Sides().SidePlayers(1, slot).DepthRank(6, 1), 4);
}

TEST_F(ManagerMailTest, AFailedSendOrArchiveIsReported) {
  const ManagerMailMember ann{1, "Ann Reader", "ann@example.org"};
  mailer_.succeed = false;
  EXPECT_FALSE(MailManagerFile(1, kTeam, ann));
  EXPECT_EQ(dialogs_.shown.back().text, "Unable to send manager!");
  // The recording mailer also notes a message whose sending fails, so the count is 1 here and has
  // to stay 1 below.
  EXPECT_EQ(mailer_.sent.size(), 1u);

  // Without an archive the message would go out empty: it is not sent.
  mailer_.succeed = true;
  // Removing the zip library makes the archive step fail while the mailer would succeed, so the
  // error below cannot come from the mailer.
  platform::InstallZip(nullptr);
  EXPECT_FALSE(MailManagerFile(1, kTeam, ann));
  EXPECT_EQ(dialogs_.shown.back().text, "Unable to send manager!");
  EXPECT_EQ(mailer_.sent.size(), 1u);
}

}  // namespace
}  // namespace zephra::teams
