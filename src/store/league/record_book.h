#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "store/files/file_stamp.h"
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
  std::uint64_t Version = 0;             // a new one whenever Entries changes
};

// Book 1 and 2 of every category, (book, category), book varying fastest as
// the records do. It notes the entries written through it since it last
// equalled a kept book, so that a game's checks, which write a few of them,
// move only those between it and the kept book. It holds two copies, one
// for each kept book a game's checks go back and forth between.
class RecordBookInUse {
 public:
  static constexpr int kEntries = 2 * kRecordBookCategories;

  const RecordBookEntry& operator()(int book, int category) const {
    return copies_[active_].Entries[Index(book, category)];
  }
  RecordBookEntry& operator()(int book, int category) {
    const int i = Index(book, category);
    Copy& copy = copies_[active_];
    copy.Touched[static_cast<std::size_t>(i) / 64] |= std::uint64_t{1} << (i % 64);
    return copy.Entries[i];
  }

  auto begin() const { return copies_[active_].Entries.begin(); }
  auto end() const { return copies_[active_].Entries.end(); }
  auto begin() {
    copies_[active_].MirrorSlot = 0;
    return copies_[active_].Entries.begin();
  }
  auto end() {
    copies_[active_].MirrorSlot = 0;
    return copies_[active_].Entries.end();
  }

 private:
  friend struct RecordBookSync;

  struct Copy {
    std::array<RecordBookEntry, kEntries> Entries{};
    // The kept book (its slot in KeptBooks, 0 for none, and its version)
    // that Entries equal but for the touched ones.
    int MirrorSlot = 0;
    std::uint64_t MirrorVersion = 0;
    std::array<std::uint64_t, (kEntries + 63) / 64> Touched{};
  };

  static int Index(int book, int category) {
    if (book < 1 || book > 2 || category < 1 || category > kRecordBookCategories) {
      throw std::out_of_range("index outside table");
    }
    return (book - 1) + (category - 1) * 2;
  }

  std::array<Copy, 2> copies_{};
  int active_ = 0;
};

// Book 1 and 2 of every category; the file lies in DataRootWeb when that is
// set (league records also kept in the all-time book), else in the league folder.
struct RecordBookTables {
  RecordBookInUse RecordBook;
  std::filesystem::path DataRootWeb;
  // The league's book and the all-time book.
  Array1<KeptRecordBook, 1, 2> KeptBooks;
  std::uint64_t LastKeptVersion = 0;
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
