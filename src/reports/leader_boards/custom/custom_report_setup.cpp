/*
 * Reads and edits the custom leader reports' grids directly in the setup record, so SetReportCell
 * and RenameReport change the record first and then save the file. A grid's cells are numbered
 * from 1, row by row, four to a row: row 3, column 2 is cell (3 - 1) x 4 + 2 = 10. A cell holds a
 * statistic code, which StatName turns into text. KeyStatisticEntries gives the names to choose
 * from, and KeyStatisticCode turns a chosen name back into a code.
 */
#include <algorithm>
#include <cctype>

#include "narration/state.h"
#include "platform/dialogs.h"
#include "platform/text_helpers.h"
#include "reports/leader_boards/custom/custom_reports.h"
#include "store/records/league/setup_record.h"
#include "store/setup/setup_file.h"
#include "store/setup/setup_state.h"

// The custom reports' grid as the setup record holds it, its edits and
// the key-statistic lists.
namespace zephra::reports {

namespace {

constexpr int kHighestCode = 800;

struct CodeRange {
  int First;
  int Last;
};
// The codes each list shows, then the codes a choice in it searches.
struct ListRanges {
  std::vector<CodeRange> Shown;
  std::vector<CodeRange> Searched;
};
// The rows stand in the order of KeyStatisticList, whose value is the index here. Both ends of a
// range belong to it.
const ListRanges& RangesOf(KeyStatisticList list) {
  static const std::array<ListRanges, 4> kRanges = {{
      {{{1, 149}}, {{1, 200}}},
      {{{151, 299}, {650, 651}}, {{101, 300}, {650, 651}}},
      // Passed balls once more at the end of the fielding list.
      {{{301, 499}, {412, 412}}, {{301, 500}}},
      {{{1, 600}}, {{1, 700}}},
  }};
  return kRanges[static_cast<std::size_t>(list)];
}

std::int16_t& Cell(int report, int cell) { return store::Setup().LeaderReportColumns(report, cell); }

}  // namespace

CustomReportState& CustomBoard() {
  static CustomReportState state;
  return state;
}

void ResetCustomBoard() { CustomBoard() = CustomReportState{}; }

bool IsStandardReport(int report) { return report >= 0 && report <= kLastStandardReport; }

std::string StatName(int code) {
  const auto& names = narration::Names().StatColumnNames;
  if (code < names.kLo || code > names.kHi) return {};
  return std::string(platform::RightTrimmed(names[code]));
}

std::string StatKey(int code) {
  std::string key = StatName(code);
  // std::toupper is undefined for negative values, so a char above 127 has to pass through
  // unsigned char.
  for (char& c : key) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return key;
}

CustomReportView DisplayKeyReport(int report) {
  CustomReportView view;
  for (int s = 1; s <= kCustomSections; ++s) view.Cells[static_cast<std::size_t>(s)][0] = "Section " + std::to_string(s);
  for (int c = 1; c <= kCustomColumns; ++c) view.Cells[0][static_cast<std::size_t>(c)] = "Column " + std::to_string(c);
  // The headings are already in place, so a report number out of range still gives a labelled
  // grid, with empty cells, name and caption.
  if (report < 0 || report >= kCustomReports) return view;
  for (int s = 1; s <= kCustomSections; ++s) {
    for (int c = 1; c <= kCustomColumns; ++c) {
      // A reference, so the zero written below lands in the setup record itself; nothing is saved
      // here.
      std::int16_t& code = Cell(report, (s - 1) * kCustomColumns + c);
      if (code > kHighestCode) code = 0;
      view.Cells[static_cast<std::size_t>(s)][static_cast<std::size_t>(c)] = StatName(code);
    }
  }
  view.Name = std::string(platform::RightTrimmedText(store::Setup().LeaderReportNames[report].Raw()));
  view.Caption = "Current Leader Report:" + view.Name;
  return view;
}

bool SetReportCell(int report, int row, int column, int code) {
  if (IsStandardReport(report)) {
    platform::Tell(kStandardReportMessage);
    return false;
  }
  const int cell = (row - 1) * kCustomColumns + column;
  if (report < 0 || report >= kCustomReports || cell < 1 || cell > kCustomCells) return false;
  Cell(report, cell) = static_cast<std::int16_t>(code);
  store::SaveSetupFile();
  return true;
}

bool RenameReport(int report, std::string_view name) {
  if (IsStandardReport(report)) {
    platform::Tell(kStandardReportMessage);
    return false;
  }
  if (report < 0 || report >= kCustomReports) return false;
  store::Setup().LeaderReportNames[report].Set(name);
  store::SaveSetupFile();
  return true;
}

void ClearReport(int report) {
  // Standard reports pass this test, unlike in the two edits above, so their cells can be emptied
  // too.
  if (report < 0 || report >= kCustomReports) return;
  for (int cell = 1; cell <= kCustomCells; ++cell) Cell(report, cell) = 0;
}

std::vector<std::string> KeyStatisticEntries(KeyStatisticList list) {
  std::vector<std::string> entries;
  for (const CodeRange& range : RangesOf(list).Shown) {
    for (int code = range.First; code <= range.Last; ++code) {
      std::string name = StatName(code);
      // Codes without a name are left out, so a position in the result is not a code;
      // KeyStatisticCode has to find the code by name.
      if (!name.empty()) entries.push_back(std::move(name));
    }
  }
  return entries;
}

int KeyStatisticCode(KeyStatisticList list, std::string_view entry) {
  int found = 0;
  for (const CodeRange& range : RangesOf(list).Searched) {
    for (int code = range.First; code <= range.Last; ++code) {
      // Names can repeat within a range, and the highest code wins: a name held by codes 120 and
      // 160 gives 160. For the batting list that code lies beyond the 149 it shows.
      if (!entry.empty() && StatName(code) == platform::RightTrimmed(entry)) found = std::max(found, code);
    }
  }
  return found;
}

}  // namespace zephra::reports
