#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "reports/leader_boards/ranked_list.h"

// The custom leader reports of the leader board's "Custom" tab: 51 named
// grids of 15 sections x 4 key statistics in the setup record, the twelve
// standard ones (0..11) rebuilt by the program and locked.
namespace zephra::reports {

inline constexpr int kCustomReports = 51;
inline constexpr int kCustomSections = 15;
inline constexpr int kCustomColumns = 4;
inline constexpr int kCustomCells = kCustomSections * kCustomColumns;
inline constexpr int kLastStandardReport = 11;
inline constexpr int kMostCustomLeaders = 50;
inline constexpr std::string_view kStandardReportMessage = "Standard Reports 1 thru 11 may not be changed";

// The tab's state: the report in use, the key statistic a grid click
// enters, and each cell's leaders from the last build.
struct CustomReportState {
  int CurrentCustomReport = 0;
  int SelectedKeyStatistic = 0;
  std::array<RankedList, kCustomCells + 1> TopLists;
};
CustomReportState& CustomBoard();
void ResetCustomBoard();

bool IsStandardReport(int report);

// The right-trimmed long name of statistic `code`, empty outside the table.
std::string StatName(int code);
// The same, upper-cased: the key the evaluator takes.
std::string StatKey(int code);

// `displayKEYREPORT`'s content. Codes above 800 become 0 in the setup
// record on the way.
struct CustomReportView {
  std::string Caption;  // "Current Leader Report:" + name
  std::string Name;
  // Row 0 and column 0 hold the headings; cell (s, c) the long name.
  std::array<std::array<std::string, kCustomColumns + 1>, kCustomSections + 1> Cells;
};
CustomReportView DisplayKeyReport(int report);

// The edits of a user report, each saving the setup file. On a standard
// report they tell the user "Standard Reports 1 thru 11 may not be changed"
// and return false.
bool SetReportCell(int report, int row, int column, int code);
bool RenameReport(int report, std::string_view name);
// Sets every cell of the report to 0 (saved with the next setup save).
void ClearReport(int report);

// The four key-statistic lists: 0 `BatColumnList`, 1 `PitchColumnList`,
// 2 `FieldingColumnList`, 3 `AllColumnList`.
enum KeyStatisticList { kBatColumns, kPitchColumns, kFieldingColumns, kAllColumns };
std::vector<std::string> KeyStatisticEntries(KeyStatisticList list);
// The code a list's entry names: the highest code of the list's search
// range whose name is the entry; 0 when none.
int KeyStatisticCode(KeyStatisticList list, std::string_view entry);

// `BuildSubs`: ranks every eligible league player on each used cell of the
// report in stat set `statSet`, keeping the top N = 5 x the secondary-rows
// choice per cell.
void BuildSubs(int report, int statSet);
// `PrintSubs`: the report body, by the leaders of the last build.
void PrintSubs(int report, int statSet, std::vector<std::string>& lines);

// "View Custom Leader Boards": saves the setup, builds, writes the report
// file with its title and shows it, then reloads the setup. False, after
// telling the user, when the file cannot be written.
bool ViewCustomLeaderBoards(int report, int statSet);

}  // namespace zephra::reports
