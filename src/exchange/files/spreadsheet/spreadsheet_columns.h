#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "store/records/players/player_record.h"
#include "store/records/players/player_record2.h"

// The closed list of a player spreadsheet's 145 columns: their headers in
// the order the import window lists them, the valid data each takes, the
// check of a cell and where its value is stored.
namespace zephra::exchange::files {

inline constexpr int kSpreadsheetColumns = 145;
// Columns 1 and 2, which every sheet starts with.
inline constexpr int kFirstNameColumn = 1;
inline constexpr int kLastNameColumn = 2;
inline constexpr int kTeamColumn = 3;
inline constexpr int kYearColumn = 4;
inline constexpr int kBatsColumn = 6;
inline constexpr int kThrowsColumn = 7;

struct SpreadsheetColumn {
  std::string Header;
  std::string_view ValidData;
};

// Column c (1..145).
const SpreadsheetColumn& SpreadsheetColumnAt(int column);

// The column whose header is `header` without regard to case; 0 for none.
int FindSpreadsheetColumn(std::string_view header);

// A cell's leading number: a sign, digits and one decimal point, read up to
// the first other character (an exponent is no part of it); 0 for none.
double SpreadsheetCellNumber(std::string_view cell);

// Whether a non-empty cell of the column passes its check. A cell's number
// is its leading numeric part, 0 when it has none.
bool SpreadsheetCellPasses(int column, std::string_view cell);

// The player a row's cells are posted to, with the hands that divide his
// split columns.
struct SpreadsheetPlayer {
  store::PlayerRecord& Player;
  store::PlayerRecord2& Extended;
  int StatSet = 1;
};

// Stores a non-empty cell of a column after the identity columns (Team,
// Year, Bats, Throws and the names are the importer's). A count in Bat-AB,
// Bat-H, Pitch-G, Pitch-AB or Pitch-H above 0 marks the player's playing
// time as imported.
void PostSpreadsheetCell(SpreadsheetPlayer& target, int column, std::string_view cell);

// With real statistics, the player's real batting and pitching totals as
// the sums of his two real split lines.
void RecomputeRealTotals(store::PlayerRecord& player);

}  // namespace zephra::exchange::files
