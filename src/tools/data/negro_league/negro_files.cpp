/*
 * Reads a comma-separated file whole into rows of text and hands out its items by row and column
 * as text, trimmed text or a number. A place outside the table answers with an empty text, so
 * callers may ask for a column without testing the row's length. Counts bound for a record pass
 * through the two rounding helpers at the end.
 */
#include "tools/data/negro_league/negro_files.h"

#include <optional>

#include "platform/text_helpers.h"
#include "store/basics/numbers.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/setup/text_items.h"
#include "tools/data/kit/csv_rows.h"
#include "tools/data/kit/input_folders.h"
#include "tools/data/kit/tool_run.h"

namespace zephra::tools::data {

NegroTable::NegroTable(std::string_view text, int itemsPerRow, std::string source) : source_(std::move(source)) {
  // The parameter has been moved from by now, so the name must come from the member.
  CsvRows rows(text, itemsPerRow, source_);
  while (rows.Next()) {
    std::vector<std::string>& row = rows_.emplace_back();
    row.reserve(static_cast<std::size_t>(itemsPerRow));
    for (int column = 1; column <= itemsPerRow; ++column) row.push_back(rows.Item(column));
  }
}

NegroTable NegroTable::Read(const NegroFile& file) {
  const std::filesystem::path path = store::ResolveFileName(NegroInputFolder(), file.Name);
  const std::optional<std::string> text =
      store::Files().FileSize(path) ? store::ReadTextFile(path) : std::optional<std::string>{};
  if (!text) throw ToolStop("The file " + path.string() + " is missing!");
  return NegroTable(*text, file.ItemsPerRow, path.filename().string());
}

void NegroTable::DropFirstRow() {
  if (!rows_.empty()) rows_.erase(rows_.begin());
}

const std::string& NegroTable::Item(int row, int column) const {
  // Static because a reference to it is returned and has to outlive the call.
  static const std::string kNone;
  if (row < 1 || row > Rows()) return kNone;
  const std::vector<std::string>& items = rows_[static_cast<std::size_t>(row) - 1];
  if (column < 1 || column > static_cast<int>(items.size())) return kNone;
  return items[static_cast<std::size_t>(column) - 1];
}

double NegroTable::Number(int row, int column) const { return store::Val(Item(row, column)); }

std::string NegroTable::Trimmed(int row, int column) const {
  return std::string(platform::TrimmedText(Item(row, column)));
}

void NegroTable::StopAt(int row, std::string_view problem) const {
  throw ToolStop(std::string(problem) + " (row " + std::to_string(row) + " of " + source_ + ")");
}

// 2.5 is stored as 2 and 3.5 as 4; a count beyond 32767 is held there.
std::int16_t StoredWord(double count) { return store::ClampToInt16(store::RoundHalfEven(count)); }
// 300 is stored as 255, and a negative count as 0.
std::uint8_t StoredByte(double count) { return store::ClampToByte(store::RoundHalfEven(count)); }

std::filesystem::path NegroInputFolder() { return InputFolder(InputSet::NegroLeagueSets); }

}  // namespace zephra::tools::data
