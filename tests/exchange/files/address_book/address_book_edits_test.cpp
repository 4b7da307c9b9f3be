/*
 * Checks the editing of a league's address book: adding and deleting members, naming the
 * statistician, and saving changes so that they can be read back. The edits work on one global
 * book in memory, while a scripted talk object collects the messages a user would see. Entries are
 * numbered from 1, and several tests go past entry 50 to show that the higher ones work like the
 * rest.
 */
#include "exchange/files/address_book/address_book_edits.h"

#include <gtest/gtest.h>

#include "platform/talk.h"
#include "store/league/address_book.h"
#include "store/league/report_members.h"
#include "store/setup/folders_state.h"
#include "support/fixtures/store_test.h"

namespace zephra::exchange::files {
namespace {

class AddressBookEditsTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    store::Folders().LeagueFolder = folder_.Path();
    // The book is global, so it is emptied before loading to keep entries of an earlier test out.
    // The league folder is set first so that it is in place when the book is loaded.
    store::AddressBooks() = {};
    store::LoadAddressBook(2025, true);
  }
  static store::AddressBookTeamEntry& Entry(int entry) { return store::AddressBooks().AddressBookTeams[entry]; }
  static void Fill(int first, int last) {
    // Both ends are included, so Fill(1, 50) leaves 51 as the first free entry.
    for (int entry = first; entry <= last; ++entry) {
      Entry(entry).InUse = 1;
      Entry(entry).MemberName = "Member " + std::to_string(entry);
    }
  }
  platform::ScriptedTalk talk_;
};

TEST_F(AddressBookEditsTest, WithFiftyMembersANewMemberTakesEntryFiftyOneAndIsListed) {
  Fill(1, 50);
  const int added = AddAddressBookMember(talk_);
  EXPECT_EQ(added, 51);
  EXPECT_EQ(Entry(51).MemberName.Str(), "Noname");
  const std::vector<MemberRow> rows = AddressBookRows();
  ASSERT_EQ(rows.size(), 51u);
  EXPECT_EQ(rows.back().Entry, 51);
  EXPECT_EQ(rows.back().Name, "Noname");
}

TEST_F(AddressBookEditsTest, AFullBookRefusesAndAFreedEntryIsTakenAgain) {
  Fill(1, store::kAddressBookTeams);
  EXPECT_EQ(AddAddressBookMember(talk_), 0);
  EXPECT_EQ(talk_.Said.back().Text, "The league address book is full!");
  // Entry 0 stands for no highlighted member, so nothing is deleted and a message is given.
  EXPECT_FALSE(DeleteAddressBookMember(talk_, 0));
  EXPECT_EQ(talk_.Said.back().Text, "You must highlight a member to delete!");
  // In a full book the deleted entry is the only free one, so the next new member must get 120.
  ASSERT_TRUE(DeleteAddressBookMember(talk_, 120));
  EXPECT_EQ(AddAddressBookMember(talk_), 120);
}

TEST_F(AddressBookEditsTest, TheStatisticianMovesAndLeavesWithADelete) {
  Fill(1, 3);
  SetStatistician(1, true);
  // There is one statistician at a time, so naming member 2 takes the role from member 1.
  SetStatistician(2, true);
  EXPECT_FALSE(IsStatistician(1));
  EXPECT_TRUE(IsStatistician(2));
  SetStatistician(1, false);  // not the statistician: nothing changes
  EXPECT_TRUE(IsStatistician(2));
  ASSERT_TRUE(DeleteAddressBookMember(talk_, 2));
  EXPECT_EQ(store::AddressBooks().AddressBook.StatisticianTeam, 0);
  EXPECT_EQ(Entry(2).InUse, 0);
  EXPECT_EQ(Entry(2).MemberName.Str(), "");
}

TEST_F(AddressBookEditsTest, EditsAreTrimmedAndCutAndASaveReadsBackWithGameReportMembersPastFifty) {
  Fill(1, 1);
  Fill(200, 200);
  SetMemberName(200, "  Far Member  ");
  // Without its leading space the text has 76 characters, and 40 of them are kept.
  SetMemberAddress(200, " far@example.org " + std::string(60, 'x'));
  SetAutoReport(200, true);
  ASSERT_TRUE(SaveAddressBookChanges(store::Folders().LeagueFolder, "Valley League   "));
  // Emptying the book in memory makes sure that the values checked below come from the saved file.
  store::AddressBooks() = {};
  store::LoadAddressBook(2025, true);
  EXPECT_EQ(Entry(200).MemberName.Str(), "Far Member");
  EXPECT_EQ(Entry(200).EmailAddress.Str().size(), 40u);
  EXPECT_EQ(store::AddressBooks().AddressBook.LeagueName.Str(), "Valley League");
  const std::vector<store::ReportMember> members = store::GameReportMembers();
  // Member 1 is in use but did not ask for reports, so only 200 is listed.
  ASSERT_EQ(members.size(), 1u);
  EXPECT_EQ(members[0].Number, 200);
}

}  // namespace
}  // namespace zephra::exchange::files
