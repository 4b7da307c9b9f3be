/*
 * Builds the batting grid and writes it back, both driven by one table of columns. A table entry
 * names a field either of the set's extra line or of the two hands' lines, and grid column n
 * belongs to entry n - 1, since column 0 comes before the counts. Saving has to go from left to
 * right: the at-bats stored in column 2 decide the share by which the later hit counts are
 * divided.
 */
#include "teams/stat_sheets/batting_sheet.h"

#include "store/records/players/player_record.h"
#include "teams/stat_sheets/left_right_shares.h"
#include "teams/stat_sheets/line_fields.h"

namespace zephra::teams {

namespace {

using store::BattingExtraLine;
using store::BattingStatLine;

// Which left-hand share divides a typed total; None goes with the extra line, which has no split.
enum class Share { None, AtBats, Hits };

struct Column {
  const char* Heading;
  LineField<BattingExtraLine> Extra;  // set for the counts not split by hand
  LineField<BattingStatLine> Line;    // set for the counts of the two hands' lines
  // The largest number accepted when saving; a cell without a whole number in 0..Highest leaves
  // its field unchanged.
  int Highest;
  Share Used;
};

// clang-format off
const Column kColumns[] = {
    {" G", FieldOf<BattingExtraLine, &BattingExtraLine::G>(), {}, 254, Share::None},
    {"AB", {}, FieldOf<BattingStatLine, &BattingStatLine::AB>(), 999, Share::AtBats},
    {" H", {}, FieldOf<BattingStatLine, &BattingStatLine::H>(), 299, Share::Hits},
    {"2B", {}, FieldOf<BattingStatLine, &BattingStatLine::Doubles>(), 99, Share::Hits},
    {"3B", {}, FieldOf<BattingStatLine, &BattingStatLine::Triples>(), 99, Share::Hits},
    {"HR", {}, FieldOf<BattingStatLine, &BattingStatLine::HR>(), 99, Share::Hits},
    {" R", FieldOf<BattingExtraLine, &BattingExtraLine::R>(), {}, 254, Share::None},
    {"RBI", {}, FieldOf<BattingStatLine, &BattingStatLine::RBI>(), 254, Share::Hits},
    {"BB", {}, FieldOf<BattingStatLine, &BattingStatLine::BB>(), 254, Share::Hits},
    {"IBB", {}, FieldOf<BattingStatLine, &BattingStatLine::IBB>(), 250, Share::Hits},
    {" K", {}, FieldOf<BattingStatLine, &BattingStatLine::K>(), 299, Share::AtBats},
    {"HP", {}, FieldOf<BattingStatLine, &BattingStatLine::HBP>(), 99, Share::Hits},
    {"SH", {}, FieldOf<BattingStatLine, &BattingStatLine::SH>(), 99, Share::AtBats},
    {"SF", {}, FieldOf<BattingStatLine, &BattingStatLine::SF>(), 99, Share::AtBats},
    {"SB", FieldOf<BattingExtraLine, &BattingExtraLine::SB>(), {}, 254, Share::None},
    {"CS", FieldOf<BattingExtraLine, &BattingExtraLine::CS>(), {}, 254, Share::None},
    {"DP", FieldOf<BattingExtraLine, &BattingExtraLine::GIDP>(), {}, 99, Share::None},
};
// clang-format on
constexpr int kAtBatsColumn = 2;

}  // namespace

SheetGrid BattingGrid(int side, std::span<const int> slots, int statSet) {
  std::vector<std::string> headings{""};
  std::vector<int> widths{950};
  for (const Column& c : kColumns) {
    headings.emplace_back(c.Heading);
    widths.push_back(350);
  }
  SheetGrid grid = StartGrid(side, slots, std::move(headings), std::move(widths));
  for (int row = 1; row <= grid.Rows(); ++row) {
    const store::PlayerRecord& p = grid.Player(row);
    for (int column = 1; column < grid.Columns(); ++column) {
      const Column& c = kColumns[column - 1];
      int value = 0;
      if (c.Extra.Get != nullptr) {
        value = c.Extra.Get(p.BattingExtra[statSet]);
      } else if (statSet == 1) {
        // The real set has totals of its own, which need not equal the sum of the two hands'
        // lines.
        value = c.Line.Get(p.SeasonBatting);
      } else {
        value = c.Line.Get(p.Batting(statSet, 1)) + c.Line.Get(p.Batting(statSet, 2));
      }
      grid.At(row, column) = CountCell(value, value > 0);
    }
  }
  return grid;
}

void SaveBatting(const SheetGrid& grid, int statSet) {
  for (int row = 1; row <= grid.Rows(); ++row) {
    store::PlayerRecord& p = grid.Player(row);
    // Taken before the row is written, so the shares rest on the real at-bats and games held
    // before this edit, even when the replay set is being saved.
    const LeftShares shares = BatterLeftShares(p);
    double hitsShare = shares.Hits;
    BattingStatLine& left = p.Batting(statSet, 1);
    BattingStatLine& right = p.Batting(statSet, 2);
    for (int column = 1; column < grid.Columns(); ++column) {
      const Column& c = kColumns[column - 1];
      const auto value = WholeCellInRange(grid.At(row, column), 0, c.Highest);
      if (value && c.Extra.Set != nullptr) c.Extra.Set(p.BattingExtra[statSet], *value);
      if (value && c.Line.Set != nullptr) {
        StoreDividedTotal(left, right, statSet == 1 ? &p.SeasonBatting : nullptr, c.Line, *value,
                          c.Used == Share::AtBats ? shares.AtBats : hitsShare);
      }
      // Runs also when the at-bats cell was refused, because it reads the stored lines. Hits and
      // the other Hits columns then use the new share, while strikeouts and sacrifices stay with
      // the at-bats share.
      if (column == kAtBatsColumn) hitsShare = ScaledHitsShare(shares, left.AB, right.AB);
    }
  }
}

}  // namespace zephra::teams
