/*
 * Checks the layout of record book entries, where they lie in the file, and how the book in memory
 * is loaded, kept and saved. There is one book table in shared state, and the folder in use
 * decides which file it stands for: DataRootWeb when it is set, the league folder otherwise. Tests
 * therefore switch books by changing the folder and loading again. Changes last past a load only
 * after SaveRecordBook or KeepRecordBook, and WriteKeptRecordBooks brings the kept ones to their
 * files.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "store/league/record_book.h"
#include "store/records/record_file.h"
#include "store/state/state.h"
#include "support/fixtures/store_test.h"
#include "support/files/raw_file.h"

namespace zephra::store {
namespace {

namespace fs = std::filesystem;

using test::ReadRaw;

// Builds an entry whose five places differ in value, so a shifted index shows up: for 61 the
// values run from 60 down to 56.
RecordBookEntry MakeEntry(int value) {
  RecordBookEntry entry;
  for (int i = 1; i <= 5; ++i) {
    entry.Values[i] = static_cast<std::int16_t>(value - i);
    entry.Holders[i].Set("Holder " + std::to_string(value));
    entry.TeamAbbreviations[i].Set("BOS");
    entry.OpponentAbbreviations[i].Set("NY");
    entry.Dates[i].Set("7/4/1999");
  }
  return entry;
}

class RecordBookTest : public test::StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    fs::create_directories(folder_ / "league");
    // A subfolder rather than the test folder itself, so that other book folders can lie beside
    // it.
    Folders().LeagueFolder = folder_ / "league";
  }
};

TEST_F(RecordBookTest, EntryIsPackedAtItsOffsets) {
  EXPECT_EQ(PackedSize<RecordBookEntry>(), 200u);
  const std::vector<std::uint8_t> bytes = EncodeRecord(MakeEntry(61));
  // Place 1 is stored first, with no room for an index 0: values take bytes 0 to 9, holders start
  // at 10 with 20 bytes each, team abbreviations at 110 and opponents at 125 with 3 each, and
  // dates at 140 with 12 each, which ends at 200.
  EXPECT_EQ(bytes[0], 60);
  EXPECT_EQ(bytes[8], 56);
  EXPECT_EQ(std::string(bytes.begin() + 10, bytes.begin() + 19), "Holder 61");
  EXPECT_EQ(std::string(bytes.begin() + 110, bytes.begin() + 113), "BOS");
  // A short text is padded with blanks to its width of 3.
  EXPECT_EQ(std::string(bytes.begin() + 125, bytes.begin() + 128), "NY ");
  EXPECT_EQ(std::string(bytes.begin() + 140, bytes.begin() + 148), "7/4/1999");
}

TEST_F(RecordBookTest, BooksOfACategoryLieSideBySide) {
  struct Case {
    int book;
    int category;
    long record;
  };
  // Both books of a category are neighbours, so the record is 2 * (category - 1) + book: book 1 of
  // category 600 is 2 * 599 + 1 = 1199.
  const Case cases[] = {{1, 1, 1}, {2, 1, 2}, {1, 2, 3}, {1, 600, 1199}, {2, 600, 1200}};
  RecordFile file(folder_ / "league" / kRecordBookFile, kRecordBookRecordLength);
  for (const Case& c : cases) {
    EXPECT_EQ(RecordBookNumber(c.book, c.category), c.record) << c.book << " " << c.category;
    file.Write(c.record, MakeEntry(static_cast<int>(c.record)));
  }
  LoadRecordBook();
  for (const Case& c : cases) {
    // Each entry was made from its own record number, and MakeEntry stores one less at place 1, so
    // a mix-up between records changes the value.
    EXPECT_EQ(RecordBooks().RecordBook(c.book, c.category).Values[1], c.record - 1) << c.book << " " << c.category;
  }
}

TEST_F(RecordBookTest, SavedBooksReadBackByteForByteAndAreNotRewrittenUnchanged) {
  RecordBooks().RecordBook(2, 300) = MakeEntry(500);
  SaveRecordBook();
  const fs::path path = folder_ / "league" / kRecordBookFile;
  const std::string saved = ReadRaw(path);
  // 600 categories in two books make 1200 records. Each slot takes 300 bytes although an entry
  // packs into 200, and the last slot is filled up too.
  EXPECT_EQ(saved.size(), 1200u * 300u);
  const auto past = fs::file_time_type::clock::now() - std::chrono::hours(24);
  // Set back a day so that even a rewrite with the same bytes would show, however coarse the file
  // clock is.
  fs::last_write_time(path, past);
  // Blanked in memory so that the holder checked next must come from the file.
  RecordBooks().RecordBook(2, 300) = RecordBookEntry{};
  LoadRecordBook();
  EXPECT_EQ(RecordBooks().RecordBook(2, 300).Holders[5].Str(), "Holder 500");
  SaveRecordBook();
  EXPECT_TRUE(ReadRaw(path) == saved);
  EXPECT_EQ(fs::last_write_time(path), past);
}

TEST_F(RecordBookTest, TheAllTimeFolderWinsAndALaterLeagueUsesItsOwnFolder) {
  fs::create_directories(folder_ / "all-time");
  fs::create_directories(folder_ / "other");
  RecordBooks().RecordBook(1, 1) = MakeEntry(10);
  RecordBooks().DataRootWeb = folder_ / "all-time";
  SaveRecordBook();
  EXPECT_TRUE(fs::exists(folder_ / "all-time" / kRecordBookFile));
  EXPECT_FALSE(fs::exists(folder_ / "league" / kRecordBookFile));

  // With the override cleared, the load goes back to the league folder, where no book exists, and
  // must not create one. The save then follows the folder set at that moment, not the one loaded
  // from.
  RecordBooks().DataRootWeb.clear();
  LoadRecordBook();
  Folders().LeagueFolder = folder_ / "other";
  SaveRecordBook();
  EXPECT_TRUE(fs::exists(folder_ / "other" / kRecordBookFile));
  EXPECT_FALSE(fs::exists(folder_ / "league" / kRecordBookFile));
}

// A write to the book in use that is not kept is gone at the next load,
// however it was written.
TEST_F(RecordBookTest, AnEntryWrittenButNotKeptIsUndoneByTheNextLoad) {
  struct Case {
    const char* how;
    void (*write)();
  };
  const Case cases[] = {
      {"by index", [] { RecordBooks().RecordBook(1, 5) = MakeEntry(900); }},
      {"by walking the book", [] {
         // Walking touches all entries, not just one, so the next load has to restore the
         // neighbours checked below as well.
         for (RecordBookEntry& entry : RecordBooks().RecordBook) entry = MakeEntry(900);
       }},
  };
  RecordBooks().RecordBook(1, 5) = MakeEntry(70);
  SaveRecordBook();
  for (const Case& c : cases) {
    LoadRecordBook();
    c.write();
    LoadRecordBook();
    EXPECT_EQ(RecordBooks().RecordBook(1, 5), MakeEntry(70)) << c.how;
    EXPECT_EQ(RecordBooks().RecordBook(2, 5), RecordBookEntry{}) << c.how;
    EXPECT_EQ(RecordBooks().RecordBook(1, 6), RecordBookEntry{}) << c.how;
  }
}

// A game checks the league's book, then the all-time book, then uses the
// league's again: each keeps its own entries, round after round, and each
// file gets only its own.
TEST_F(RecordBookTest, EachBookKeepsItsOwnEntriesAsTheChecksGoBetweenThem) {
  fs::create_directories(folder_ / "all-time");
  RecordBookTables& books = RecordBooks();
  // Expected values carry the round number: the league entry is blank in round 1, then 201 and 202
  // at the start of rounds 2 and 3. A stale copy from an earlier round would therefore not match.
  for (int round = 1; round <= 3; ++round) {
    books.DataRootWeb.clear();
    LoadRecordBook();
    EXPECT_EQ(books.RecordBook(2, 2), round == 1 ? RecordBookEntry{} : MakeEntry(200 + round - 1)) << round;
    EXPECT_EQ(books.RecordBook(1, 3), RecordBookEntry{}) << round;
    books.RecordBook(2, 2) = MakeEntry(200 + round);
    // Must come before the folder changes and the next load, which would otherwise discard the
    // entry.
    KeepRecordBook();
    books.DataRootWeb = folder_ / "all-time";
    LoadRecordBook();
    EXPECT_EQ(books.RecordBook(1, 3), round == 1 ? RecordBookEntry{} : MakeEntry(300 + round - 1)) << round;
    EXPECT_EQ(books.RecordBook(2, 2), RecordBookEntry{}) << round;
    books.RecordBook(1, 3) = MakeEntry(300 + round);
    KeepRecordBook();
    books.DataRootWeb.clear();
    LoadRecordBook();
    // Read back before WriteKeptRecordBooks runs, so a kept entry has to survive the trip through
    // the other book on its own.
    EXPECT_EQ(books.RecordBook(2, 2), MakeEntry(200 + round)) << round;
    EXPECT_EQ(books.RecordBook(1, 3), RecordBookEntry{}) << round;
    WriteKeptRecordBooks();
  }
  RecordFile league(folder_ / "league" / kRecordBookFile, kRecordBookRecordLength);
  RecordFile allTime(folder_ / "all-time" / kRecordBookFile, kRecordBookRecordLength);
  // The files are read directly, past the table in memory, to show that round 3's entries arrived
  // and that neither book leaked into the other's file.
  EXPECT_EQ(league.Read<RecordBookEntry>(RecordBookNumber(2, 2)), MakeEntry(203));
  EXPECT_EQ(league.Read<RecordBookEntry>(RecordBookNumber(1, 3)), RecordBookEntry{});
  EXPECT_EQ(allTime.Read<RecordBookEntry>(RecordBookNumber(1, 3)), MakeEntry(303));
  EXPECT_EQ(allTime.Read<RecordBookEntry>(RecordBookNumber(2, 2)), RecordBookEntry{});
}

}  // namespace
}  // namespace zephra::store
