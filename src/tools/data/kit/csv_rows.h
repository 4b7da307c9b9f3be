#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// An outside data set's comma-separated file read as the tools read it: one
// stream of items (a quoted item keeps its commas, a line end also ends an
// item) cut into rows of a fixed number of items. A row with another count
// shifts every later row, and a short last row has its missing items empty.
namespace zephra::tools::data {

class CsvRows {
 public:
  // The rows of a text; `source` names it in a stop's message.
  CsvRows(std::string_view text, int itemsPerRow, std::string source);

  // The file's rows, or nothing when it is missing or cannot be read.
  static std::optional<CsvRows> Open(const std::filesystem::path& file, int itemsPerRow);

  // Reads one row's worth of items and drops them, as a header is skipped.
  void SkipHeader() { Next(); }
  // Moves to the next row; false when the stream holds no further item.
  bool Next();

  // Item `column` (1..items per row) of the current row, "" past the stream's end.
  const std::string& Item(int column) const;
  // The item's leading numeric part (store::Val).
  double Number(int column) const;

  // Rows read so far, the header included: the current row's number.
  int RowNumber() const { return row_; }
  const std::string& Source() const { return source_; }
  int ItemsPerRow() const { return perRow_; }

 private:
  std::vector<std::string> items_;
  std::size_t next_ = 0;   // first item of the row after the current one
  std::size_t first_ = 0;  // first item of the current row
  int perRow_;
  int row_ = 0;
  std::string source_;
};

}  // namespace zephra::tools::data
