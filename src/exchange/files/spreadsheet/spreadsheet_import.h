#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/dialogs.h"

// Player spreadsheets: a header line naming columns of the closed list, then
// one player a row. Every cell is checked before anything is written; each
// row then updates the league player it matches or makes a new one.
namespace zephra::exchange::files {

inline constexpr int kMaxSpreadsheetHeaderCells = 1000;
inline constexpr int kMaxSpreadsheetRows = 5000;

// One data row as the checks left it: its cells in header order and the
// identity the matching uses (empty where the sheet leaves it open).
struct SpreadsheetRow {
  std::vector<std::string> Cells;
  std::string TeamKey;  // the named in-league team's abbreviation, upper case
  std::string Bats;     // "L", "R" or "S"
  std::string Throws;
  int Year = 0;
};

struct ReadSpreadsheet {
  // Why the sheet is refused (nothing may be written), and its title;
  // empty when it may be imported.
  std::string Refusal;
  std::string RefusalTitle;
  // A cell that fails its column's check is shown as an error.
  platform::DialogIcon RefusalIcon = platform::DialogIcon::Information;
  std::vector<int> Columns;  // the column (1..145) of each header cell
  std::vector<SpreadsheetRow> Rows;
  // The data rows the sheet's cell count makes, not always whole; the
  // completion message counts the rows read.
  double RowCount = 0;
};

// Reads and checks a sheet against the league's teams and players (`Teams`
// and `LeaguePlayers` read). A data row before the last with fewer cells
// than the header, or any with more (empty cells at its end past the
// header's columns left out), is refused, named; the last may be short,
// its missing cells blank.
ReadSpreadsheet ReadPlayerSpreadsheet(std::string_view text);

struct SpreadsheetImportCounts {
  int Rows = 0;
  int NewPlayers = 0;
  int FreeAgents = 0;
};

// Posts a checked sheet into the player files of the league folder `league`
// (the league whose teams and players are read) with stat set
// `statSet` (1 real, 2 replay), rostering new players of a team in its
// first empty slot. Needs `Teams` and `LeaguePlayers` read, as the checks
// of the sheet used them; leaves `LeaguePlayers` current and
// `LeaguePlayers2` as it was. A failed write throws FileError.
SpreadsheetImportCounts ImportPlayerSpreadsheet(const std::filesystem::path& league, const ReadSpreadsheet& sheet, int statSet);

// "Import Complete:" and the counts, as the closing message shows them.
std::string SpreadsheetImportMessage(const SpreadsheetImportCounts& counts);

// The header line of a blank sheet with the columns checked in the setup's
// column marks (the two name columns always), then a line end.
std::string BlankSpreadsheetText();

}  // namespace zephra::exchange::files
