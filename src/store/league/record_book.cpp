#include "store/league/record_book.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "store/setup/folders_state.h"
#include "store/records/record_file.h"
#include "store/records/write_if_changed.h"

namespace zephra::store {

namespace {

constexpr int kEntries = 2 * kRecordBookCategories;

// The league folder is looked up at each use, not kept in DataRootWeb, so a
// league opened later never reads or writes the previous league's book.
std::filesystem::path RecordBookPath() {
  const std::filesystem::path& root = RecordBooks().DataRootWeb;
  return (root.empty() ? Folders().LeagueFolder : root) / kRecordBookFile;
}

// The kept book of the file: the one that holds it, else the one of its
// kind (league or all-time), which then leaves the file it held.
KeptRecordBook& KeptBookFor(const std::filesystem::path& file) {
  RecordBookTables& books = RecordBooks();
  for (KeptRecordBook& kept : books.KeptBooks) {
    if (kept.File == file) return kept;
  }
  KeptRecordBook& kept = books.KeptBooks[books.DataRootWeb.empty() ? 1 : 2];
  kept = KeptRecordBook{};
  kept.File = file;
  return kept;
}

bool IsCurrent(const KeptRecordBook& kept) {
  return static_cast<int>(kept.Entries.size()) == kEntries && kept.Stamp == StampOf(kept.File);
}

int SlotOf(const KeptRecordBook& kept) {
  const RecordBookTables& books = RecordBooks();
  return &kept == &books.KeptBooks[1] ? 1 : 2;
}

void NewVersion(KeptRecordBook& kept) { kept.Version = ++RecordBooks().LastKeptVersion; }

}  // namespace

struct RecordBookSync {
  using Copy = RecordBookInUse::Copy;

  // The copy equals kept but for its touched entries.
  static bool Mirrors(const Copy& copy, const KeptRecordBook& kept) {
    return copy.MirrorSlot == SlotOf(kept) && copy.MirrorVersion == kept.Version && kept.Version != 0;
  }

  template <class Visit>
  static void EachTouched(const Copy& copy, Visit visit) {
    for (std::size_t word = 0; word < copy.Touched.size(); ++word) {
      for (std::uint64_t bits = copy.Touched[word]; bits != 0; bits &= bits - 1) {
        visit(word * 64 + static_cast<std::size_t>(std::countr_zero(bits)));
      }
    }
  }

  static void MarkMirror(Copy& copy, const KeptRecordBook& kept) {
    copy.MirrorSlot = SlotOf(kept);
    copy.MirrorVersion = kept.Version;
    copy.Touched = {};
  }

  // The copy that last held kept's book becomes the book in use, else the
  // one not in use.
  static void Load(RecordBookInUse& book, const KeptRecordBook& kept) {
    const int slot = SlotOf(kept);
    if (book.copies_[book.active_].MirrorSlot != slot) book.active_ = 1 - book.active_;
    Copy& copy = book.copies_[book.active_];
    if (Mirrors(copy, kept)) {
      EachTouched(copy, [&](std::size_t i) { copy.Entries[i] = kept.Entries[i]; });
    } else {
      std::copy(kept.Entries.begin(), kept.Entries.end(), copy.Entries.begin());
    }
    MarkMirror(copy, kept);
  }

  // The book in use then equals kept.
  static void Keep(RecordBookInUse& book, KeptRecordBook& kept) {
    Copy& copy = book.copies_[book.active_];
    bool changed = false;
    const auto take = [&](std::size_t i) {
      if (kept.Entries[i] == copy.Entries[i]) return;
      kept.Entries[i] = copy.Entries[i];
      kept.Changed[i] = true;
      changed = true;
    };
    if (Mirrors(copy, kept)) {
      EachTouched(copy, take);
    } else {
      // Most games set no record: the whole book is compared at once first.
      static_assert(std::has_unique_object_representations_v<RecordBookEntry>, "entries compare as bytes");
      if (std::memcmp(copy.Entries.data(), kept.Entries.data(), sizeof(RecordBookEntry) * kEntries) != 0) {
        for (std::size_t i = 0; i < copy.Entries.size(); ++i) take(i);
      }
    }
    if (changed) NewVersion(kept);
    MarkMirror(copy, kept);
  }
};

void LoadRecordBook() {
  const std::filesystem::path file = RecordBookPath();
  KeptRecordBook& kept = KeptBookFor(file);
  if (!IsCurrent(kept)) {
    const RecordFile records(file, kRecordBookRecordLength);
    records.ReadAll(kEntries, kept.Entries);
    kept.Changed.assign(kEntries, false);
    kept.Stamp = StampOf(file);
    NewVersion(kept);
  }
  RecordBookSync::Load(RecordBooks().RecordBook, kept);
}

void KeepRecordBook() {
  KeptRecordBook& kept = KeptBookFor(RecordBookPath());
  if (!IsCurrent(kept)) {
    kept.Entries.assign(kEntries, RecordBookEntry{});
    // Nothing of the file is known: every record is written.
    kept.Changed.assign(kEntries, true);
    kept.Stamp = FileStamp{.Exists = true};
    NewVersion(kept);
  }
  RecordBookSync::Keep(RecordBooks().RecordBook, kept);
}

void WriteKeptRecordBooks() {
  for (KeptRecordBook& kept : RecordBooks().KeptBooks) {
    if (std::ranges::find(kept.Changed, true) == kept.Changed.end()) continue;
    RecordFile file(kept.File, kRecordBookRecordLength);
    if (file.ByteLength() < static_cast<std::uint64_t>(kEntries) * kRecordBookRecordLength) {
      WriteRecordsIfChanged<RecordBookEntry>(file, kept.Entries);
    } else {
      std::vector<std::pair<long, const RecordBookEntry*>> changed;
      for (std::size_t i = 0; i < kept.Changed.size(); ++i) {
        if (kept.Changed[i]) changed.emplace_back(static_cast<long>(i) + 1, &kept.Entries[i]);
      }
      file.WriteEach(changed);
    }
    kept.Changed.assign(kEntries, false);
    kept.Stamp = StampOf(kept.File);
  }
}

void SaveRecordBook() {
  KeepRecordBook();
  WriteKeptRecordBooks();
}

}  // namespace zephra::store
