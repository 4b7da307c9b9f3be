/*
 * Shows, edits and re-divides the counts kept separately for each hand, for batters and pitchers
 * alike. One table of eleven counts sets the column order, and a small selector picks the record's
 * line by kind, stat set and hand, so the same loops serve both kinds. Editing and estimating both
 * start from the sum of the two lines and give one line what the other does not take.
 */
#include "teams/stat_sheets/split_sheets.h"

#include <algorithm>

#include "store/records/players/player_record.h"
#include "teams/stat_sheets/left_right_shares.h"
#include "teams/stat_sheets/line_fields.h"

namespace zephra::teams {

namespace {

using store::BattingStatLine;

// One count, shown in two columns: the total, headed by one of the first two texts depending on
// the kind, and the edited line's value.
struct Field {
  const char* BattingTotal;
  const char* PitchingTotal;
  const char* Edited;
  LineField<BattingStatLine> Line;
  bool ByHits;  // divided by the hits share in an estimate, else the at-bats share
};

// clang-format off
const Field kFields[] = {
    {"AB", "AB", "AB", FieldOf<BattingStatLine, &BattingStatLine::AB>(), false},
    {" H", " H", " H", FieldOf<BattingStatLine, &BattingStatLine::H>(), true},
    {" D", " D", " D", FieldOf<BattingStatLine, &BattingStatLine::Doubles>(), true},
    {" T", " T", " T", FieldOf<BattingStatLine, &BattingStatLine::Triples>(), true},
    {"HR", "HR", "HR", FieldOf<BattingStatLine, &BattingStatLine::HR>(), true},
    {"RBI", "RBI", "RBI", FieldOf<BattingStatLine, &BattingStatLine::RBI>(), true},
    {"W", " W", " W", FieldOf<BattingStatLine, &BattingStatLine::BB>(), true},
    {"K", " K", " K", FieldOf<BattingStatLine, &BattingStatLine::K>(), false},
    {"SH", "SH", "SH", FieldOf<BattingStatLine, &BattingStatLine::SH>(), false},
    {"SF", "SF", "SF", FieldOf<BattingStatLine, &BattingStatLine::SF>(), false},
    {"Hbp", "Hbp", "Hbp", FieldOf<BattingStatLine, &BattingStatLine::HBP>(), false},
};
// clang-format on
constexpr int kFieldCount = 11;

// Hand 1 is left, 2 right. The reference points into the player's record, so setting a field
// through it changes the player.
BattingStatLine& Line(store::PlayerRecord& p, SplitKind kind, int statSet, int hand) {
  return kind == SplitKind::Batting ? p.Batting(statSet, hand) : p.Against(statSet, hand);
}
// These totals belong to the real statistics; saving touches them for stat set 1 only.
BattingStatLine& RealTotals(store::PlayerRecord& p, SplitKind kind) {
  return kind == SplitKind::Batting ? p.SeasonBatting : p.SeasonAgainst;
}

}  // namespace

std::string SplitCaption(SplitKind kind, int hand) {
  return std::string(kind == SplitKind::Batting ? "Batting" : "Pitching") + " Versus " +
         (hand == 1 ? "Left" : "Right") + " Handers";
}

SheetGrid SplitGrid(int side, std::span<const int> slots, SplitKind kind, int statSet, int hand) {
  std::vector<std::string> headings{""};
  std::vector<int> widths{750};
  // Totals take columns 1 to 11 and the edited line follows from 12, which
  // `kFirstSplitEntryColumn` must match if a count is added.
  for (const Field& f : kFields) headings.emplace_back(kind == SplitKind::Batting ? f.BattingTotal : f.PitchingTotal);
  for (const Field& f : kFields) headings.emplace_back(f.Edited);
  // Keeps the name column's 750 and gives the 22 added columns 375 each.
  widths.resize(headings.size(), 375);
  SheetGrid grid = StartGrid(side, slots, std::move(headings), std::move(widths));
  // The real batting totals are the batter's own record of his season; the
  // lines against a pitcher always show their sum.
  const bool realTotals = kind == SplitKind::Batting && statSet == 1;
  for (int row = 1; row <= grid.Rows(); ++row) {
    store::PlayerRecord& p = grid.Player(row);
    for (int i = 0; i < kFieldCount; ++i) {
      const LineField<BattingStatLine>& f = kFields[i].Line;
      const int total = realTotals ? f.Get(p.SeasonBatting)
                                   : f.Get(Line(p, kind, statSet, 1)) + f.Get(Line(p, kind, statSet, 2));
      // A real batting total of 0 is left empty, while a sum of the two lines shows its 0.
      grid.At(row, 1 + i) = CountCell(total, !realTotals || total > 0);
      const int edited = f.Get(Line(p, kind, statSet, hand));
      grid.At(row, kFirstSplitEntryColumn + i) = CountCell(edited, edited > 0);
    }
  }
  return grid;
}

void SaveSplit(const SheetGrid& grid, SplitKind kind, int statSet, int hand) {
  for (int row = 1; row <= grid.Rows(); ++row) {
    store::PlayerRecord& p = grid.Player(row);
    BattingStatLine& edited = Line(p, kind, statSet, hand);
    BattingStatLine& other = Line(p, kind, statSet, hand == 1 ? 2 : 1);
    for (int i = 0; i < kFieldCount; ++i) {
      const LineField<BattingStatLine>& f = kFields[i].Line;
      // Read before either line changes, since both new values derive from it. With a total of 300
      // and a field limit of 255, entries from 45 to 255 are accepted.
      const int total = f.Get(edited) + f.Get(other);
      // Neither line may be left with more than its field holds.
      const auto value = WholeCellInRange(grid.At(row, kFirstSplitEntryColumn + i), std::max(0, total - f.Max),
                                          std::min(total, f.Max));
      // An empty cell is not skipped: it counts as 0 and, if the other line can hold the total,
      // moves everything there.
      if (!value) continue;
      // With 15 and 25 in the lines, typing 18 leaves 22 for the other hand.
      f.Set(other, total - *value);
      f.Set(edited, *value);
      // The season total follows the sum of the lines, even where it differed before.
      if (statSet == 1) f.Set(RealTotals(p, kind), total);
    }
  }
}

void EstimateSplit(const SheetGrid& grid, SplitKind kind, int statSet) {
  for (int row = 1; row <= grid.Rows(); ++row) {
    store::PlayerRecord& p = grid.Player(row);
    // Taken once, before the lines change, so each count of the row is divided by the same shares.
    const LeftShares shares = kind == SplitKind::Batting ? BatterLeftShares(p) : PitcherLeftShares(p);
    BattingStatLine& left = Line(p, kind, statSet, 1);
    BattingStatLine& right = Line(p, kind, statSet, 2);
    for (const Field& field : kFields) {
      const LineField<BattingStatLine>& f = field.Line;
      const int total = f.Get(left) + f.Get(right);
      const SplitCounts split = SplitByShare(total, field.ByHits ? shares.Hits : shares.AtBats);
      // A part too large for its field leaves the excess to the other line.
      const int lowest = std::max(0, total - f.Max);
      const int highest = std::min(total, f.Max);
      // `std::clamp` needs its bounds in order, and a negative total makes `highest` smaller than
      // `lowest`; the plain split is used then. Normally it moves the excess: a total of 400 with
      // a limit of 255 and 100 for the left becomes 145 and 255.
      const int leftCount = lowest <= highest ? std::clamp(split.Left, lowest, highest) : split.Left;
      f.Set(left, leftCount);
      f.Set(right, total - leftCount);
    }
  }
}

}  // namespace zephra::teams
