/*
 * Checks the league's address book, a file holding one league record and a record for each team.
 * The tests write a book through RecordFile or start without one, load it into the global
 * AddressBooks state, and look at that state or at the raw bytes after a save. Loading does more
 * than read: it moves older member entries to the teams and settles the league name and title,
 * with marker bytes to tell what has already been done. LeagueFolder must be set before a load,
 * which the fixture does.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "store/league/address_book.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"
#include "support/files/raw_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;

class AddressBookTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    // The year in the folder's name matters: the title case with season 7 expects 1986.
    fs::create_directories(folder_ / "Liga1986");
    Folders().LeagueFolder = folder_ / "Liga1986";
  }

  fs::path BookPath() const { return folder_ / "Liga1986" / kAddressBookFile; }

  void WriteBook(const AddressBookRecord& book) {
    RecordFile(BookPath(), kAddressBookRecordLength).Write(1, book);
  }
};

TEST_F(AddressBookTest, RecordsArePackedAtTheirOffsets) {
  // The offsets below are the file format, so a field that is moved or resized makes existing
  // books unreadable. For a team, one byte of use flag and 70 of name put the address at 71, and
  // its 40 bytes put the report flag at 111.
  EXPECT_EQ(PackedSize<AddressBookRecord>(), 29031u);
  EXPECT_EQ(PackedSize<AddressBookTeamEntry>(), 287u);
  AddressBookRecord book;
  book.EmailAddress[0].Set("e");
  book.SendGameReports[100] = 7;
  book.CoachName[0].Set("c");
  book.InstantMessageName[100].Set("i");
  book.StatisticianTeam = 9;
  book.LeagueName.Set("L");
  book.NameMarker = 99;
  book.ConversionMarker = 98;
  const std::vector<std::uint8_t> bytes = EncodeRecord(book);
  struct Case {
    std::size_t offset;
    std::uint8_t value;
  };
  for (const Case c : {Case{7171, 'e'}, Case{11311, 7}, Case{11312, 'c'}, Case{28957, 'i'}, Case{28987, 9},
                       Case{28989, 'L'}, Case{29029, 99}, Case{29030, 98}}) {
    EXPECT_EQ(bytes[c.offset], c.value) << c.offset;
  }
  AddressBookTeamEntry entry;
  entry.EmailAddress.Set("e");
  entry.SendGameReports = 1;
  entry.InstantMessageName.Set("i");
  const std::vector<std::uint8_t> team = EncodeRecord(entry);
  EXPECT_EQ(team[71], 'e');
  EXPECT_EQ(team[111], 1);
  EXPECT_EQ(team[257], 'i');
  // Team records are 500 bytes and share the file with the league record. Team 1 in record 72
  // begins at byte 71 x 500 = 35500, clear of the 29031 bytes in front.
  EXPECT_EQ(AddressBookTeamRecord(1), 72);
  EXPECT_EQ(AddressBookTeamRecord(240), 311);
}

TEST_F(AddressBookTest, OlderMemberEntriesMoveToTheirTeamsOnce) {
  AddressBookRecord book;
  book.InUse[12] = 1;
  book.MemberName[12].Set("Pat Member");
  book.EmailAddress[12].Set("pat@example.org");
  book.SendGameReports[12] = 1;
  book.ZipCode[12].Set("12345");
  book.MemberName[90].Set("Beyond Teams");
  book.NameMarker = 99;
  book.LeagueName.Set("Old Timers");
  WriteBook(book);
  // Team 100 has no member in the older arrays, so the move must blank this entry and not let it
  // survive.
  AddressBookTeamEntry stale;
  stale.InUse = 1;
  stale.MemberName.Set("Stale");
  RecordFile(BookPath(), kAddressBookTeamRecordLength).Write(AddressBookTeamRecord(100), stale);

  LoadAddressBook(1986, true);
  const AddressBookTeamEntry& twelve = AddressBooks().AddressBookTeams[12];
  EXPECT_EQ(twelve.InUse, 1);
  EXPECT_EQ(twelve.MemberName.Str(), "Pat Member");
  EXPECT_EQ(twelve.EmailAddress.Str(), "pat@example.org");
  EXPECT_EQ(twelve.SendGameReports, 1);
  EXPECT_EQ(twelve.ZipCode.Str(), "12345");
  const AddressBookTeamEntry& hundred = AddressBooks().AddressBookTeams[100];
  EXPECT_EQ(hundred.InUse, 0);
  EXPECT_EQ(hundred.MemberName.Raw(), std::string(70, ' '));
  EXPECT_EQ(AddressBooks().AddressBook.ConversionMarker, 99);

  SaveAddressBook();
  // The old array and the team entry now disagree. If the next load moved members again, "Changed"
  // would replace the team's own contact; the conversion marker of 99 prevents that.
  AddressBooks().AddressBook.MemberName[12].Set("Changed");
  AddressBooks().AddressBookTeams[12].MemberName.Set("Team Contact");
  SaveAddressBook();
  LoadAddressBook(1986, true);
  EXPECT_EQ(AddressBooks().AddressBookTeams[12].MemberName.Str(), "Team Contact") << "moved only once";
}

TEST_F(AddressBookTest, TheLeagueNameAndTitleAreSettled) {
  struct Case {
    const char* name;
    std::uint8_t marker;
    int season;
    bool inLeague;
    const char* expectedName;
    const char* expectedTitle;
  };
  // A stored name counts only with marker 99; otherwise the season takes its place. "AB" and
  // "Seasons/" are turned down even with the marker, and outside a league a name that is just the
  // year becomes "League Name".
  const Case cases[] = {
      {"", 0, 1987, true, "1987", "1987"},
      {"Old Timers", 0, 1987, true, "1987", "1987"},
      {"Old Timers", 99, 1987, true, "Old Timers", "Old Timers"},
      {"AB", 99, 1990, true, "1990", "1990"},
      {"Seasons/", 99, 1990, true, "1990", "1990"},
      {"1999", 99, 1999, false, "League Name", "League Name"},
      {"1999", 99, 1999, true, "1999", "1999"},
      {"", 0, 7, true, "7", "1986"},
  };
  for (const Case& c : cases) {
    AddressBookRecord book;
    book.LeagueName.Set(c.name);
    book.NameMarker = c.marker;
    WriteBook(book);
    LoadAddressBook(c.season, c.inLeague);
    EXPECT_EQ(AddressBooks().AddressBook.LeagueName.Str(), c.expectedName) << c.name << " " << c.season;
    EXPECT_EQ(AddressBooks().LeagueTitle, c.expectedTitle) << c.name << " " << c.season;
    // Loading sets the marker whichever way the name was settled, so the next load accepts the
    // name.
    EXPECT_EQ(AddressBooks().AddressBook.NameMarker, 99);
  }
}

TEST_F(AddressBookTest, ASavedBookReadsBackByteForByteAndIsNotRewrittenUnchanged) {
  LoadAddressBook(2001, true);
  AddressBooks().AddressBookTeams[240].EmailAddress.Set("last@example.org");
  AddressBooks().AddressBook.StatisticianTeam = 5;
  SaveAddressBook();
  const std::string saved = ReadRaw(BookPath());
  // Team 240 is record 311, the last one. Records count from 1, so it begins at byte 310 x 500.
  EXPECT_EQ(saved.size(), 311u * 500u);
  EXPECT_EQ(saved.substr(310 * 500 + 71, 16), "last@example.org");
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
  // Set back a day because a rewrite with the same bytes would show only in the file's time, and a
  // fresh time might be too close to tell apart.
  fs::last_write_time(BookPath(), past);
  LoadAddressBook(2001, true);
  SaveAddressBook();
  EXPECT_TRUE(ReadRaw(BookPath()) == saved);
  EXPECT_EQ(fs::last_write_time(BookPath()), past);
  EXPECT_EQ(AddressBooks().AddressBook.StatisticianTeam, 5);
}

}  // namespace
}  // namespace zephra::store
