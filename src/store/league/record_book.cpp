#include "store/league/record_book.h"

#include <algorithm>
#include <cstring>
#include <span>
#include <type_traits>
#include <utility>
#include <vector>

#include "store/setup/folders_state.h"
#include "store/records/record_file.h"
#include "store/write_if_changed.h"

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

}  // namespace

void LoadRecordBook() {
  const std::filesystem::path file = RecordBookPath();
  KeptRecordBook& kept = KeptBookFor(file);
  if (!IsCurrent(kept)) {
    const RecordFile records(file, kRecordBookRecordLength);
    records.ReadAll(kEntries, kept.Entries);
    kept.Changed.assign(kEntries, false);
    kept.Stamp = StampOf(file);
  }
  // Book varies fastest, as the records do.
  std::copy(kept.Entries.begin(), kept.Entries.end(), RecordBooks().RecordBook.begin());
}

void KeepRecordBook() {
  KeptRecordBook& kept = KeptBookFor(RecordBookPath());
  if (!IsCurrent(kept)) {
    kept.Entries.assign(kEntries, RecordBookEntry{});
    // Nothing of the file is known: every record is written.
    kept.Changed.assign(kEntries, true);
    kept.Stamp = FileStamp{.Exists = true};
  }
  const auto& book = RecordBooks().RecordBook;
  // Most games set no record: the whole book is compared at once first.
  static_assert(std::has_unique_object_representations_v<RecordBookEntry>, "entries compare as bytes");
  static_assert(sizeof(book.items) == sizeof(RecordBookEntry) * kEntries);
  if (std::memcmp(book.items.data(), kept.Entries.data(), sizeof(RecordBookEntry) * kEntries) == 0) return;
  std::size_t i = 0;
  for (const RecordBookEntry& entry : book) {
    if (!(kept.Entries[i] == entry)) {
      kept.Entries[i] = entry;
      kept.Changed[i] = true;
    }
    ++i;
  }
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
