/*
 * Fills a grid with one stat set of the listed pitchers and writes the typed cells back, both
 * driven by the same column table. The counts against a pitcher are kept as two lines, one per
 * batter's hand: filling adds them up, saving divides the typed total again by shares taken from
 * his record. Saving relies on the column order, because batters faced must be stored before
 * at-bats are checked against it, and the hits share is worked out at the at-bats column for the
 * columns after it.
 */
#include "teams/stat_sheets/pitching_sheet.h"

#include <cstdint>

#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"
#include "teams/stat_sheets/left_right_shares.h"
#include "teams/stat_sheets/line_fields.h"

namespace zephra::teams {

namespace {

using store::BattingStatLine;
using store::PitchingStatLine;

// Which left-hander share divides a typed total; `None` marks the columns that are not divided.
enum class Share { None, AtBats, Hits };

// One sheet column. Either `Pitching` or `Against` is set, except for innings, which has neither
// and is handled apart in both loops.
struct Column {
  const char* Heading;
  int Width;
  LineField<PitchingStatLine> Pitching;  // set for the pitching line's counts
  LineField<BattingStatLine> Against;    // set for the counts of the lines against
  // A larger number in the cell is ignored and the field keeps its value. For a count against,
  // this limits the total of both lines.
  int Highest;
  Share Used;
};

// Takes the member as a template argument so that a table row can name it directly. The `{}` in a
// row's other slot leaves that accessor null, which the loops test.
template <auto Member>
constexpr LineField<PitchingStatLine> P() {
  return FieldOf<PitchingStatLine, Member>();
}
template <auto Member>
constexpr LineField<BattingStatLine> B() {
  return FieldOf<BattingStatLine, Member>();
}

// Grid column numbers, one more than the index in `kColumns` because column 0 holds the name. Both
// must move along if a row is inserted before them in the table.
constexpr int kInningsColumn = 5;
constexpr int kAtBatsColumn = 7;

// clang-format off
const Column kColumns[] = {
    {"G", 300, P<&PitchingStatLine::G>(), {}, 255, Share::None},
    {"GS", 300, P<&PitchingStatLine::GS>(), {}, 255, Share::None},
    {"CG", 300, P<&PitchingStatLine::CG>(), {}, 255, Share::None},
    {"GF", 300, P<&PitchingStatLine::GF>(), {}, 255, Share::None},
    {"  IP", 480, {}, {}, 2500, Share::None},
    {" BF", 450, P<&PitchingStatLine::BF>(), {}, 2000, Share::None},
    {" AB", 450, {}, B<&BattingStatLine::AB>(), 2000, Share::AtBats},
    {" H", 350, {}, B<&BattingStatLine::H>(), 999, Share::Hits},
    {" R", 350, P<&PitchingStatLine::R>(), {}, 999, Share::None},
    {" ER", 350, P<&PitchingStatLine::ER>(), {}, 999, Share::None},
    {"D", 320, {}, B<&BattingStatLine::Doubles>(), 255, Share::Hits},
    {"T", 320, {}, B<&BattingStatLine::Triples>(), 255, Share::Hits},
    {"HR", 320, {}, B<&BattingStatLine::HR>(), 255, Share::Hits},
    {"Sh", 320, {}, B<&BattingStatLine::SH>(), 255, Share::Hits},
    {"Sf", 320, {}, B<&BattingStatLine::SF>(), 255, Share::Hits},
    {"Hp", 320, {}, B<&BattingStatLine::HBP>(), 255, Share::Hits},
    {"BB", 350, {}, B<&BattingStatLine::BB>(), 255, Share::Hits},
    {"Ibb", 350, {}, B<&BattingStatLine::IBB>(), 255, Share::AtBats},
    {" K", 350, {}, B<&BattingStatLine::K>(), 999, Share::AtBats},
    {"Wp", 320, P<&PitchingStatLine::WP>(), {}, 255, Share::None},
    {"Bk", 320, P<&PitchingStatLine::BK>(), {}, 255, Share::None},
    {" W", 320, P<&PitchingStatLine::W>(), {}, 255, Share::None},
    {" L", 320, P<&PitchingStatLine::L>(), {}, 255, Share::None},
    {"Sh", 320, P<&PitchingStatLine::ShO>(), {}, 255, Share::None},
    {"Sv", 320, P<&PitchingStatLine::Sv>(), {}, 255, Share::None},
};

// The fields of the lines against checked after a row is saved.
const LineField<BattingStatLine> kCheckedFields[] = {
    B<&BattingStatLine::AB>(), B<&BattingStatLine::H>(), B<&BattingStatLine::Doubles>(),
    B<&BattingStatLine::Triples>(), B<&BattingStatLine::HR>(), B<&BattingStatLine::RBI>(),
    B<&BattingStatLine::BB>(), B<&BattingStatLine::K>(), B<&BattingStatLine::SH>(),
    B<&BattingStatLine::SF>(), B<&BattingStatLine::HBP>(),
};
// clang-format on

std::string InningsCell(int outs) {
  // No outs give an empty cell, which reads back as 0 on saving.
  if (outs <= 0) return {};
  return std::to_string(outs / 3) + "." + std::to_string(outs % 3);
}

// A split that already adds up is left alone. Right-handers get the remainder instead of a
// rounding of their own, so the sum is exact again: 7 gives 2 (from 2.1) and 5.
void MendIntentionalWalks(store::PlayerRecord& p) {
  BattingStatLine& left = p.Against(1, 1);
  BattingStatLine& right = p.Against(1, 2);
  const int total = p.SeasonAgainst.IBB;
  if (left.IBB + right.IBB == total) return;
  left.IBB = static_cast<std::uint8_t>(store::RoundHalfEven(total * 0.3));
  right.IBB = static_cast<std::uint8_t>(total - left.IBB);
}

// A field of either line larger than the two lines' sum (a negative count
// in the other) becomes 0.
void ClearImpossibleCounts(BattingStatLine& left, BattingStatLine& right) {
  for (BattingStatLine* line : {&left, &right}) {
    for (const LineField<BattingStatLine>& f : kCheckedFields) {
      if (f.Get(*line) > f.Get(left) + f.Get(right)) f.Set(*line, 0);
    }
  }
}

}  // namespace

SheetGrid PitchingGrid(int side, std::span<const int> slots, int statSet) {
  std::vector<std::string> headings{""};
  std::vector<int> widths{750};
  for (const Column& c : kColumns) {
    headings.emplace_back(c.Heading);
    widths.push_back(c.Width);
  }
  SheetGrid grid = StartGrid(side, slots, std::move(headings), std::move(widths));
  for (int row = 1; row <= grid.Rows(); ++row) {
    store::PlayerRecord& p = grid.Player(row);
    // Comes before the cells are read, so that the Ibb column shows the mended sum. Only the real
    // set has a season total to compare with.
    if (statSet == 1) MendIntentionalWalks(p);
    const PitchingStatLine& line = p.Pitching[statSet];
    for (int column = 1; column < grid.Columns(); ++column) {
      const Column& c = kColumns[column - 1];
      // Must be caught before the general case, which would call a null accessor for this column.
      if (column == kInningsColumn) {
        grid.At(row, column) = InningsCell(line.Outs);
        continue;
      }
      const int value = c.Pitching.Get != nullptr
                            ? c.Pitching.Get(line)
                            : c.Against.Get(p.Against(statSet, 1)) + c.Against.Get(p.Against(statSet, 2));
      grid.At(row, column) = CountCell(value, value > 0);
    }
  }
  return grid;
}

// The digit after the point counts outs, not tenths. Adding 0.5 before the cut absorbs binary
// error: 100.1 minus 100 falls just short of 0.1, and a plain cut would lose the out. For 45.2 it
// is 135 + 2.
int OutsOfInnings(double innings) {
  const std::int64_t whole = store::Int(innings);
  return static_cast<int>(3 * whole + store::Int(0.5 + 10 * (innings - static_cast<double>(whole))));
}

// Cells go into the records as they are read, so a row stopped at the at-bats check already has
// its columns up to BF stored.
std::string SavePitching(const SheetGrid& grid, int statSet) {
  for (int row = 1; row <= grid.Rows(); ++row) {
    store::PlayerRecord& p = grid.Player(row);
    // Worked out once per row, before any of its cells is stored.
    const LeftShares shares = PitcherLeftShares(p);
    PitchingStatLine& line = p.Pitching[statSet];
    BattingStatLine& left = p.Against(statSet, 1);
    BattingStatLine& right = p.Against(statSet, 2);
    double hitsShare = shares.Hits;
    for (int column = 1; column < grid.Columns(); ++column) {
      const Column& c = kColumns[column - 1];
      if (column == kInningsColumn) {
        if (const auto innings = CellInRange(grid.At(row, column), 0, c.Highest)) {
          line.Outs = static_cast<std::int16_t>(OutsOfInnings(*innings));
        }
        continue;
      }
      if (column == kAtBatsColumn) {
        hitsShare = ScaledHitsShare(shares, left.AB, right.AB);
        // `line.BF` was set by the column just before, or is the old count if that cell was out of
        // range. The check uses the raw number, before the column's own limit applies.
        if (CellNumber(grid.At(row, column)) > line.BF) {
          return p.FirstName.Str() + " " + p.LastName.Str() + ": AB may not be greater than BF!";
        }
      }
      // An empty cell counts as 0 and so stores 0; only a number out of range leaves the field as
      // it was.
      const auto value = WholeCellInRange(grid.At(row, column), 0, c.Highest);
      if (!value) continue;
      if (c.Pitching.Set != nullptr) {
        c.Pitching.Set(line, *value);
      } else {
        // The season totals belong to the real set, so the replay set passes null in their place.
        StoreDividedTotal(left, right, statSet == 1 ? &p.SeasonAgainst : nullptr, c.Against, *value,
                          c.Used == Share::AtBats ? shares.AtBats : hitsShare);
      }
    }
    // Save opportunities have no column here, so they are raised to match: 30 saves with 25
    // opportunities make 30 of both.
    if (line.SvOpp < line.Sv) line.SvOpp = line.Sv;
    ClearImpossibleCounts(left, right);
  }
  return {};
}

}  // namespace zephra::teams
