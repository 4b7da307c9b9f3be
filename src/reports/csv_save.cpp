/*
 * Turns a grid of cell texts into comma-separated text and writes it to a folder the caller names.
 * Saving checks the name, asks before replacing a file with content, then builds the whole text
 * before the write begins. An exported cell passes its steps in a fixed order: whole-number
 * rounding where its title calls for it, trimming and mark removal, then the formula guard and the
 * quoting.
 */
#include "reports/csv_save.h"

#include <charconv>

#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/line_shapes.h"
#include "store/files/file_error.h"
#include "store/files/file_error_report.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/basics/numbers.h"

namespace zephra::reports {

namespace {

using platform::Trimmed;

// The whole text is a number (blanks around it allowed).
std::optional<double> WholeNumber(std::string_view text) {
  text = Trimmed(text);
  // from_chars accepts no leading plus, so it is taken off first. It also stops at the first
  // character it cannot use; the check on `end` below is what refuses a text such as "12a".
  if (text.starts_with('+')) text.remove_prefix(1);
  double value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// A money or value cell as a bare whole number: "1,250,000" gives 1250000,
// 12.6 gives 13; a cell that is no number stays as it is.
std::string WholeAmount(const std::string& cell) {
  std::string digits;
  for (const char c : cell) {
    if (c != ',') digits += c;
  }
  // An empty cell gives no value here and so stays empty instead of turning into 0.
  const std::optional<double> value = WholeNumber(digits);
  return value ? store::FormatNumber(*value, "########0") : cell;
}

bool Exported(const CsvGrid& grid, std::size_t column) {
  return column >= grid.Widths.size() || grid.Widths[column] > 0;
}

}  // namespace

std::string CsvField(std::string_view cell) {
  std::string field;
  // The guard goes in before the quoting, so it ends up inside the quotes: =A1,"x" becomes
  // "'=A1,""x""". A number such as -5 keeps its sign bare.
  if (!cell.empty() && std::string_view("=+-@").find(cell.front()) != std::string_view::npos && !WholeNumber(cell)) {
    field += '\'';
  }
  field += cell;
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char c : field) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + '"';
}

std::string CsvText(const CsvGrid& grid, bool removeMarks) {
  std::size_t columns = 0;
  // Rows may differ in length; the widest sets the count and shorter rows are filled with empty
  // cells, so the lines all have the same number of fields.
  for (const auto& row : grid.Cells) columns = std::max(columns, row.size());
  std::vector<bool> amounts(columns, false);
  if (!grid.Cells.empty()) {
    for (std::size_t c = 0; c < grid.Cells[0].size(); ++c) {
      const std::string title = platform::UpperCase(Trimmed(grid.Cells[0][c]));
      amounts[c] = title.starts_with("VAL") || title.starts_with("SAL");
    }
  }
  std::string text;
  for (std::size_t r = 0; r < grid.Cells.size(); ++r) {
    const auto& row = grid.Cells[r];
    for (std::size_t c = 0; c < columns; ++c) {
      if (!Exported(grid, c)) continue;
      std::string cell = c < row.size() ? row[c] : std::string();
      // Row 0 holds the titles and is never rounded.
      if (r > 0 && amounts[c]) cell = WholeAmount(cell);
      std::string_view trimmed = Trimmed(cell);
      if (removeMarks && (trimmed.ends_with('#') || trimmed.ends_with('*'))) trimmed.remove_suffix(1);
      // Trimmed again because dropping a mark can bare a blank: "Smith *" first leaves "Smith ".
      text += CsvField(Trimmed(trimmed));
      if (c + 1 < columns) text += ',';
    }
    text += "\r\n";
  }
  return text;
}

bool SaveCsvFile(const std::filesystem::path& folder, std::string_view typedName, const CsvGrid& grid,
                 bool removeMarks) {
  const std::string name = std::string(Trimmed(typedName)) + ".csv";
  // Four characters is the bare ".csv", which means nothing was typed.
  if (name.size() <= 4 || !store::IsPlainFileName(name)) {
    platform::Tell("Please select a valid file name!");
    return false;
  }
  const std::filesystem::path path = folder / name;
  // No size counts as 0, so the question comes up only for a file that has content.
  if (store::Files().FileSize(path).value_or(0) > 0 && !platform::Ask(path.string() + " Already Exists. Overwrite?")) {
    return false;
  }
  try {
    store::WriteFileAtomically(path, CsvText(grid, removeMarks));
    return true;
  } catch (const store::FileError& failure) {
    store::ShowFileError(failure, "Save CSV As File");
    return false;
  }
}

}  // namespace zephra::reports
