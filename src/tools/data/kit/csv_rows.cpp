/*
 * Splits the whole text into one flat item list at the start, then moves a window of perRow_ items
 * over it. Next() must have succeeded once before Item gives anything but an empty text.
 */
#include "tools/data/kit/csv_rows.h"

#include <algorithm>

#include "store/basics/csv_items.h"
#include "store/basics/numbers.h"
#include "store/files/file_layer.h"
#include "store/setup/text_items.h"

namespace zephra::tools::data {

namespace {

// Item returns a reference, so its empty result needs an object that outlives the call.
const std::string kNoItem;

}  // namespace

// At least one item per row, because with 0 Next() would never advance and a loop over the rows
// would not end.
CsvRows::CsvRows(std::string_view text, int itemsPerRow, std::string source)
    : items_(store::ReadCsvItems(text)), perRow_(std::max(itemsPerRow, 1)), source_(std::move(source)) {}

std::optional<CsvRows> CsvRows::Open(const std::filesystem::path& file, int itemsPerRow) {
  if (!store::Files().FileSize(file)) return std::nullopt;
  const std::optional<std::string> text = store::ReadTextFile(file);
  if (!text) return std::nullopt;
  return CsvRows(*text, itemsPerRow, file.filename().string());
}

bool CsvRows::Next() {
  if (next_ >= items_.size()) return false;
  first_ = next_;
  // May pass the end on a short last row: 10 items at 4 a row start rows at 0, 4 and 8, then next_
  // is 12 and the following call returns false.
  next_ += static_cast<std::size_t>(perRow_);
  ++row_;
  return true;
}

const std::string& CsvRows::Item(int column) const {
  if (row_ == 0 || column < 1 || column > perRow_) return kNoItem;
  const std::size_t at = first_ + static_cast<std::size_t>(column) - 1;
  return at < items_.size() ? items_[at] : kNoItem;
}

double CsvRows::Number(int column) const { return store::Val(Item(column)); }

}  // namespace zephra::tools::data
