/*
 * Shows and saves one position's fielding as a grid, with six counts in columns 1 to 6, range in 7
 * and, where the position has them, a further rating in 8 and passed balls in 9. Saving must be
 * given the position the grid was built for, since that decides which fields the columns stand
 * for. The outfield total adds three lines together for showing and spreads one number over them
 * when saving, and it has no rating columns. Clearing works straight on the side tables and needs
 * no grid.
 */
#include "teams/stat_sheets/fielding_sheet.h"

#include <array>
#include <cstdint>

#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "store/state/sides.h"
#include "teams/stat_sheets/line_fields.h"

namespace zephra::teams {

namespace {

using store::FieldingStatLine;

struct CountColumn {
  const char* Heading;
  LineField<FieldingStatLine> Field;
  // For the outfield total this limits the typed sum, before it is divided.
  int Highest;
  bool ShownAboveZero;  // else shown when not 0
};

// clang-format off
const CountColumn kCounts[] = {
    {"   G", FieldOf<FieldingStatLine, &FieldingStatLine::G>(), 254, false},
    {"  PO", FieldOf<FieldingStatLine, &FieldingStatLine::PO>(), 2000, true},
    {" AST", FieldOf<FieldingStatLine, &FieldingStatLine::A>(), 2000, true},
    {"   E", FieldOf<FieldingStatLine, &FieldingStatLine::E>(), 255, false},
    {"  DP", FieldOf<FieldingStatLine, &FieldingStatLine::DP>(), 255, false},
    {"  TP", FieldOf<FieldingStatLine, &FieldingStatLine::TP>(), 9, false},
};
// clang-format on
constexpr int kRangeColumn = 7;
constexpr std::array<int, 3> kOutfield{7, 8, 9};

constexpr const char* kPositionNames[] = {"",          "Pitcher",    "Catcher",      "First Base",
                                          "Second Base", "Third Base", "Shortstop",    "Left Field",
                                          "Center Field", "Right Field", "Outfield Total"};

// The rating byte of column 8 at a position, or none there.
struct RatingColumn {
  const char* Heading;
  // Null where the position has no such rating, so it has to be tested before it is used on a
  // player.
  std::uint8_t store::PlayerRecord::*Field;
};
// Second base and shortstop share one pivot byte, and the three outfield positions one arm byte,
// so a rating changed at one position also shows at the others.
RatingColumn ExtraRating(int position) {
  switch (position) {
    case 2: return {" Arm", &store::PlayerRecord::CatcherArm};
    case 4: case 6: return {"Pivot", &store::PlayerRecord::DPPivot};
    case 7: case 8: case 9: return {" Arm", &store::PlayerRecord::OutfieldArm};
    default: return {nullptr, nullptr};
  }
}

// Leaves out 10, the outfield total, which has no range of its own.
constexpr bool IsPosition(int position) { return position >= 1 && position <= 9; }

}  // namespace

std::string FieldingPositionName(int position) {
  // The bounds check keeps the index within the eleven names; a number outside them gives an empty
  // text, as 0 does.
  return position >= 0 && position <= kOutfieldTotals ? kPositionNames[position] : "";
}

SheetGrid FieldingGrid(int side, std::span<const int> slots, int statSet, int position) {
  std::vector<std::string> headings{""};
  for (const CountColumn& c : kCounts) headings.emplace_back(c.Heading);
  headings.emplace_back("Range");
  const RatingColumn rating = ExtraRating(position);
  if (rating.Field != nullptr) headings.emplace_back(rating.Heading);
  // The catcher also has an arm rating, so this heading lands in column 9, where the cells are
  // read and written.
  if (position == 2) headings.emplace_back("PBalls");
  std::vector<int> widths(headings.size(), 575);
  widths[0] = 850;
  SheetGrid grid = StartGrid(side, slots, std::move(headings), std::move(widths));
  // Comes after the grid is started, so that position 0 still returns the rows of players.
  if (position < 1 || position > kOutfieldTotals) return grid;
  for (int row = 1; row <= grid.Rows(); ++row) {
    const store::PlayerRecord& p = grid.Player(row);
    for (int i = 0; i < 6; ++i) {
      const CountColumn& c = kCounts[i];
      int value = 0;
      bool shown = false;
      if (position == kOutfieldTotals) {
        for (int outfield : kOutfield) value += c.Field.Get(p.Fielding(outfield, statSet));
        shown = value > 0;
      } else {
        value = c.Field.Get(p.Fielding(position, statSet));
        shown = c.ShownAboveZero ? value > 0 : value != 0;
      }
      grid.At(row, 1 + i) = CountCell(value, shown);
    }
    if (!IsPosition(position)) continue;
    grid.At(row, kRangeColumn) = CountCell(p.Range[position], p.Range[position] != 0);
    if (rating.Field != nullptr) grid.At(row, 8) = CountCell(p.*rating.Field, p.*rating.Field != 0);
    if (position == 2) grid.At(row, 9) = CountCell(p.PassedBalls[statSet], p.PassedBalls[statSet] != 0);
  }
  return grid;
}

void SaveFielding(const SheetGrid& grid, int statSet, int position) {
  if (position < 1 || position > kOutfieldTotals) return;
  const RatingColumn rating = ExtraRating(position);
  for (int row = 1; row <= grid.Rows(); ++row) {
    store::PlayerRecord& p = grid.Player(row);
    for (int i = 0; i < 6; ++i) {
      const CountColumn& c = kCounts[i];
      // A fraction is not refused here but rounded half to even when stored, so 2.5 would become
      // 2.
      const auto value = CellInRange(grid.At(row, 1 + i), 0, c.Highest);
      if (!value) continue;
      if (position == kOutfieldTotals) {
        // All three lines receive the same count, which replaces their earlier division. Rounding
        // can shift the sum: 100 gives 33 to each line and shows as 99 the next time, and 1 gives
        // 0 to each.
        const auto third = static_cast<int>(store::RoundHalfEven(*value * 0.333));
        for (int outfield : kOutfield) c.Field.Set(p.Fielding(outfield, statSet), third);
      } else {
        c.Field.Set(p.Fielding(position, statSet), static_cast<int>(store::RoundHalfEven(*value)));
      }
    }
    if (!IsPosition(position)) continue;
    // Ratings are not tied to a stat set, so an edit made while the replay set is shown changes
    // the same bytes.
    if (const auto range = WholeCellInRange(grid.At(row, kRangeColumn), 0, 10)) {
      p.Range[position] = static_cast<std::uint8_t>(*range);
    }
    if (rating.Field != nullptr) {
      if (const auto value = WholeCellInRange(grid.At(row, 8), 0, 10)) p.*rating.Field = static_cast<std::uint8_t>(*value);
    }
    if (position == 2) {
      if (const auto balls = WholeCellInRange(grid.At(row, 9), 0, 99)) {
        p.PassedBalls[statSet] = static_cast<std::uint8_t>(*balls);
      }
    }
  }
}

void ClearAllFielding(int side, int statSet) {
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    store::PlayerRecord& p = store::Sides().SidePlayers(side, slot);
    for (int position = 1; position <= 9; ++position) {
      FieldingStatLine& line = p.Fielding(position, statSet);
      // Must be read before the line is emptied, which would take it along.
      const std::uint8_t starts = line.GS;
      line = {};
      line.GS = starts;  // games started are not among the counts cleared
    }
    p.PassedBalls[statSet] = 0;
    // The ratings belong to the player and not to a set, so only clearing the real set removes
    // them.
    if (statSet != 1) continue;
    for (int position = 1; position <= 9; ++position) p.Range[position] = 0;
    p.DPPivot = 0;
    p.OutfieldArm = 0;
    p.CatcherArm = 0;
  }
}

}  // namespace zephra::teams
