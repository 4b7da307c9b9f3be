#include "store/league/record_book.h"

#include <algorithm>
#include <span>
#include <vector>

#include "store/setup/folders_state.h"
#include "store/records/record_file.h"
#include "store/write_if_changed.h"

namespace zephra::store {

namespace {

constexpr int kEntries = 2 * kRecordBookCategories;

// The league folder is looked up at each use, not kept in DataRootWeb, so a
// league opened later never reads or writes the previous league's book.
RecordFile RecordBookFile() {
  const std::filesystem::path& root = RecordBooks().DataRootWeb;
  return RecordFile((root.empty() ? Folders().LeagueFolder : root) / kRecordBookFile, kRecordBookRecordLength);
}

}  // namespace

void LoadRecordBook() {
  std::vector<RecordBookEntry> entries;
  RecordBookFile().ReadAll(kEntries, entries);
  // Book varies fastest, as the records do.
  std::copy(entries.begin(), entries.end(), RecordBooks().RecordBook.begin());
}

void SaveRecordBook() {
  const auto& book = RecordBooks().RecordBook;
  const std::vector<RecordBookEntry> entries(book.begin(), book.end());
  RecordFile file = RecordBookFile();
  WriteRecordsIfChanged<RecordBookEntry>(file, entries);
}

}  // namespace zephra::store
