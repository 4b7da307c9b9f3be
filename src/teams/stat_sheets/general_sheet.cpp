/*
 * Fills a grid with the players' names, age, hands, ratings and contract year, and writes the
 * edits back by the same column numbers. The ratings go through one table, whose offset is
 * subtracted for showing and added again on saving. Columns 6, 15 and 16 have no width and are
 * neither filled nor read here. The step to the next cell uses the widths to pass over such
 * columns.
 */
#include "teams/stat_sheets/general_sheet.h"

#include <cstdint>
#include <string>

#include "platform/text_helpers.h"
#include "store/records/players/player_record.h"

namespace zephra::teams {

namespace {

// A rating byte, shown and saved as the byte less `offset`.
struct RatingColumn {
  int Column;
  std::uint8_t store::PlayerRecord::*Field;
  // A bunt rating stored as 107 shows as 7. A byte of 0 there shows as -100, which saving refuses,
  // so the byte stays 0 until a number from 0 to 10 is typed.
  int Offset;
};
constexpr RatingColumn kRatings[] = {
    {7, &store::PlayerRecord::BaseRun, 0},   {8, &store::PlayerRecord::PBRate, 0},
    {9, &store::PlayerRecord::HitAndRun, 0}, {10, &store::PlayerRecord::BuntSac, 100},
    {11, &store::PlayerRecord::BuntHit, 100}, {12, &store::PlayerRecord::SBJump, 100},
    {13, &store::PlayerRecord::HoldRunners, 0},
};
constexpr int kContractYear = 14;
// A column narrower than this counts as hidden when Enter looks for the next cell.
constexpr int kNarrowTwips = 10;

std::string RightTrimmed(std::string_view raw) { return std::string(platform::RightTrimmedText(raw)); }

// A letter cell: blanks removed, upper-cased; empty when not one of `allowed`.
std::string LetterCell(std::string_view text, std::string_view allowed) {
  std::string letters;
  for (char c : text) {
    if (c != ' ') letters += static_cast<char>(c >= 'a' && c <= 'z' ? c - 'a' + 'A' : c);
  }
  // The length has to be tested as well, because only the first letter is looked up: "LR" would
  // otherwise pass for a throwing hand.
  if (letters.size() != 1 || allowed.find(letters[0]) == std::string_view::npos) return {};
  return letters;
}

}  // namespace

SheetGrid GeneralGrid(int side, std::span<const int> slots) {
  SheetGrid grid = StartGrid(side, slots,
                             {"First Name", "Last Name", "Short Name", "Age", "B", "T", "$$$ Value", "BR", "PBrate",
                              "H&R", "Bt-Sac", "Bt-Hit", "Jump", "Hold", "Contract Year", "", ""},
                             {1000, 1000, 1000, 400, 200, 200, 0, 575, 575, 575, 575, 575, 575, 575, 1100, 0, 0});
  grid.TextColumns = 3;
  for (int row = 1; row <= grid.Rows(); ++row) {
    const store::PlayerRecord& p = grid.Player(row);
    grid.At(row, 0) = RightTrimmed(p.FirstName.Raw());
    grid.At(row, 1) = RightTrimmed(p.LastName.Raw());
    grid.At(row, 2) = RightTrimmed(p.ShortName.Raw());
    grid.At(row, 3) = CountCell(p.Age, p.Age != 0);
    grid.At(row, 4) = RightTrimmed(p.Bats.Raw());
    grid.At(row, 5) = RightTrimmed(p.Throws.Raw());
    for (const RatingColumn& r : kRatings) grid.At(row, r.Column) = std::to_string(p.*r.Field - r.Offset);
    grid.At(row, kContractYear) = std::to_string(p.ContractYear);
  }
  return grid;
}

void SaveGeneral(const SheetGrid& grid) {
  for (int row = 1; row <= grid.Rows(); ++row) {
    store::PlayerRecord& p = grid.Player(row);
    p.FirstName.Set(grid.At(row, 0));
    p.LastName.Set(grid.At(row, 1));
    p.ShortName.Set(grid.At(row, 2));
    // Comes after the last name is stored, so an emptied short name takes the newly typed last
    // name.
    if (p.ShortName.Str().empty()) p.ShortName = p.LastName;
    if (const auto age = WholeCellInRange(grid.At(row, 3), 0, 99)) p.Age = static_cast<std::uint8_t>(*age);
    if (const std::string bats = LetterCell(grid.At(row, 4), "LRS"); !bats.empty()) p.Bats.Set(bats);
    if (const std::string throws = LetterCell(grid.At(row, 5), "LR"); !throws.empty()) p.Throws.Set(throws);
    for (const RatingColumn& r : kRatings) {
      if (const auto rating = WholeCellInRange(grid.At(row, r.Column), 0, 10)) {
        p.*r.Field = static_cast<std::uint8_t>(*rating + r.Offset);
      }
    }
    // The limits are those of the field's type, so the cast cannot change the number.
    if (const auto year = WholeCellInRange(grid.At(row, kContractYear), INT16_MIN, INT16_MAX)) {
      p.ContractYear = static_cast<std::int16_t>(*year);
    }
  }
}

CellPosition GeneralNextCell(const SheetGrid& grid, CellPosition at) {
  // A column past the end counts as narrow, and testing that first keeps the width from being read
  // out of bounds.
  const auto narrow = [&grid](int column) { return column >= grid.Columns() || grid.Widths[column] < kNarrowTwips; };
  int column = at.Column + 1;
  // Steps over one hidden column at most: from column 5 over 6 to 7. The bound of 10 keeps this
  // from happening after the contract year, where column 15 is narrow and the move goes on to the
  // next row.
  if (narrow(column) && column < 10) ++column;
  if (!narrow(column)) return {at.Row, column};
  if (at.Row < grid.Rows()) return {at.Row + 1, 0};
  return {at.Row, kContractYear, true};
}

}  // namespace zephra::teams
