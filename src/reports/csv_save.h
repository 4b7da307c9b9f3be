#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// The grid export to a comma-separated file.
namespace zephra::reports {

// What a screen hands the CSV window: its titles (row 0) and rows, and each
// column's width; a width of 0 or less keeps the column out of the file, and
// a column without a width is exported.
struct CsvGrid {
  std::vector<std::vector<std::string>> Cells;
  std::vector<int> Widths;
};

// The file's text: one line per row ended CR LF, the exported cells trimmed
// and separated by commas. Under a title beginning "VAL" or "SAL" a number
// loses its thousands separators and is rounded to a whole number; with
// `removeMarks` a cell ending "*" or "#" loses that mark. A cell holding a
// comma, a quote or a line break is quoted (quotes doubled), and a text
// starting "=", "+", "-" or "@" that is not a number gets a leading
// apostrophe, so a spreadsheet never reads it as a formula.
std::string CsvText(const CsvGrid& grid, bool removeMarks);

// One cell as such a file writes it: the apostrophe before a formula, the
// quotes around a comma, quote or line break.
std::string CsvField(std::string_view cell);

// The "Save" of the CSV window: `typedName` (trimmed, without ".csv") in
// `folder`. Tells the user and writes nothing when the name is empty or not
// a plain file name, or when the user keeps an existing file; a failed write
// is told too. True when the file was written.
bool SaveCsvFile(const std::filesystem::path& folder, std::string_view typedName, const CsvGrid& grid,
                 bool removeMarks);

}  // namespace zephra::reports
