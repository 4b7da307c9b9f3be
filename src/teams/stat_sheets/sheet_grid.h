#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zephra::store {
struct PlayerRecord;
}

// The grid every team statistics sheet shows: one row per listed player, in
// the roster's listing order, of plain text cells the user types into.
namespace zephra::teams {

struct SheetGrid {
  int Side = 1;
  std::vector<std::string> Headings;  // one per column
  std::vector<int> Widths;            // twips; 0 hides a column
  int TextColumns = 1;                // columns 0..TextColumns - 1 hold texts, the others numbers
  std::vector<int> Slots;             // the roster slot of list row r at r - 1
  std::vector<std::vector<std::string>> Cells;  // list row r at r - 1, every column

  int Rows() const { return static_cast<int>(Slots.size()); }
  int Columns() const { return static_cast<int>(Headings.size()); }
  std::string& At(int row, int column) { return Cells.at(row - 1).at(column); }
  const std::string& At(int row, int column) const { return Cells.at(row - 1).at(column); }
  store::PlayerRecord& Player(int row) const;
};

// A grid of the listed players of `side`, each row's column 0 his short
// name without trailing blanks.
SheetGrid StartGrid(int side, std::span<const int> slots, std::vector<std::string> headings,
                    std::vector<int> widths);

// A count as a cell shows it: its decimal text, or empty when `shown` is false.
std::string CountCell(int value, bool shown);

// The number a cell holds: its leading number, 0 without one.
double CellNumber(std::string_view text);
// The cell's number when it lies in lo..hi, else nothing.
std::optional<double> CellInRange(std::string_view text, double lo, double hi);
// The same, rounded for a whole-number field (halves to the even neighbour).
std::optional<int> WholeCellInRange(std::string_view text, double lo, double hi);

// Empties columns first..last of every row.
void EmptyCells(SheetGrid& grid, int first, int last);

// A current cell; `Beep` when the move was refused.
struct CellPosition {
  int Row = 1;
  int Column = 1;
  bool Beep = false;
  bool operator==(const CellPosition&) const = default;
};

// Enter in the overlay box: one column to the right, or from the last column
// to `firstEntry` of the next row (of the same row on the last one).
CellPosition NextEntryCell(const SheetGrid& grid, CellPosition at, int firstEntry);

}  // namespace zephra::teams
