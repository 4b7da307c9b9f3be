#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "store/file_stamp.h"
#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kRecordBookFile[] = "BBRECORDS";
inline constexpr int kRecordBookRecordLength = 300;
inline constexpr int kRecordBookCategories = 600;

// One category's top five of one record book, best first.
struct RecordBookEntry {
  Array1<std::int16_t, 1, 5> Values;
  Array1<FixedText<20>, 1, 5> Holders;
  Array1<FixedText<3>, 1, 5> TeamAbbreviations;
  Array1<FixedText<3>, 1, 5> OpponentAbbreviations;
  Array1<FixedText<12>, 1, 5> Dates;  // month/day/year
  bool operator==(const RecordBookEntry&) const = default;
};

template <class Io>
void Fields(Io& io, RecordBookEntry& r) {
  io(r.Values, r.Holders, r.TeamAbbreviations, r.OpponentAbbreviations, r.Dates);
}

// The record of a book's category: both books of a category lie side by side.
constexpr long RecordBookNumber(int book, int category) { return static_cast<long>(category - 1) * 2 + book; }

// A book file kept in memory between games, so that it is read once and
// only the records that changed are written.
struct KeptRecordBook {
  std::filesystem::path File;
  FileStamp Stamp;  // the file as last read or written
  std::vector<RecordBookEntry> Entries;  // record n at n - 1
  std::vector<bool> Changed;             // not yet written
};

// Book 1 and 2 of every category; the file lies in DataRootWeb when that is
// set (league records also kept in the all-time book), else in the league folder.
struct RecordBookTables {
  Array2<RecordBookEntry, 1, 2, 1, kRecordBookCategories> RecordBook;  // (book, category)
  std::filesystem::path DataRootWeb;
  // The league's book and the all-time book.
  Array1<KeptRecordBook, 1, 2> KeptBooks;
};

RecordBookTables& RecordBooks();

// Reads the book of DataRootWeb's folder into RecordBook; a book kept in
// memory whose file is unchanged is taken from memory.
void LoadRecordBook();

// Writes both books when that changes the file. Throws FileError on failure.
void SaveRecordBook();

// RecordBook becomes the kept copy of its folder's book, its changed
// records to be written by WriteKeptRecordBooks.
void KeepRecordBook();

// Writes the changed records of every kept book. Throws FileError on failure.
void WriteKeptRecordBooks();

}  // namespace zephra::store
