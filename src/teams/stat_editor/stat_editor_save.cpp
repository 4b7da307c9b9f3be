/*
 * Checks the editor's texts and, if they pass, writes them into the player's records. Save runs
 * the table of checks in order; the first failure is shown to the user and ends the save before
 * anything is written. The checks gather pointers to boxes into lists and test the lists against
 * limits that match the width of the stored fields. Later checks and the narrowing writes rely on
 * the earlier checks, so a new box needs both a limit and a write. Some boxes are stored
 * differently, or not at all, depending on the stat set being edited.
 */
#include <array>
#include <vector>

#include "platform/dialogs.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"
#include "teams/stat_editor/stat_editor.h"
#include "teams/stat_editor/stat_editor_fields.h"

namespace zephra::teams {

namespace {

// The limits are inclusive: a box holding exactly 255 or 32767 passes, because the tests refuse
// what is greater.
constexpr double kByte = 255;
constexpr double kWord = 32767;
// Outs recorded are a 16-bit field: 10922 innings are the most that fit whole.
constexpr int kMostOuts = 10922 * 3;

using Boxes = std::vector<const std::string*>;

// The list holds addresses of the editor's strings, so it must not outlive the boxes it was built
// from.
void Add(Boxes& to, const BoxColumn<kLineRows>& column, std::initializer_list<int> rows) {
  for (const int row : rows) to.push_back(&column[row]);
}

// `last` lets a caller stop short of the full column, as NegativeEntry does to leave out the hold
// row.
template <int Rows>
void AddAll(Boxes& to, const BoxColumn<Rows>& column, int last = Rows) {
  for (int row = 1; row <= last; ++row) to.push_back(&column[row]);
}

// Both limits are allowed values. An empty box reads as 0 and so passes a low limit of 0.
bool AnyOutside(const Boxes& boxes, double low, double high) {
  for (const std::string* box : boxes) {
    const double value = BoxValue(*box);
    if (value < low || value > high) return true;
  }
  return false;
}

// There is effectively no lower limit here. Negative numbers are caught by NegativeEntry, which
// has to run first.
bool AnyAbove(const Boxes& boxes, double high) { return AnyOutside(boxes, -1e300, high); }

// The three columns of a block's rows.
Boxes Block(const StatEditorBoxes& b, bool pitching, std::initializer_list<int> rows) {
  const std::array<const BoxColumn<kLineRows>*, 3> columns =
      pitching ? std::array{&b.PitchTotText, &b.PitchVsLeftText, &b.PitchVsRightText}
               : std::array{&b.BatTotText, &b.BatVsLeftText, &b.BatVsRightText};
  Boxes boxes;
  // Each listed row is taken from the total, left and right columns, so 7 rows give 21 boxes, and
  // 42 when both blocks are joined.
  for (const auto* column : columns) Add(boxes, *column, rows);
  return boxes;
}

Boxes BothBlocks(const StatEditorBoxes& b, std::initializer_list<int> rows) {
  Boxes boxes = Block(b, false, rows);
  const Boxes pitching = Block(b, true, rows);
  boxes.insert(boxes.end(), pitching.begin(), pitching.end());
  return boxes;
}

// Has to name each row from 1 to kLineRows, or the missing row would escape the check for negative
// entries.
constexpr std::initializer_list<int> kAllRows = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11};

// Putouts and assists are left out because they are allowed up to the 16-bit limit in
// WordBoxesAbove.
Boxes FieldingCounts(const StatEditorBoxes& b) {
  Boxes boxes;
  for (const auto column : {&StatEditorBoxes::Gtext, &StatEditorBoxes::GStext, &StatEditorBoxes::Etext,
                            &StatEditorBoxes::DPtext, &StatEditorBoxes::TPtext, &StatEditorBoxes::Greattext}) {
    AddAll(boxes, b.*column);
  }
  return boxes;
}

// These boxes are checked in either stat set, although the four steal boxes are stored for set 2
// only.
Boxes StealsAndPassedBalls(const StatEditorBoxes& b) {
  return {&b.PBText, &b.SbVsPitcherText, &b.CSVsPitcherText, &b.SBvsCatcherText, &b.CSvsCatcherText};
}

bool NegativeEntry(const StatEditorBoxes& b) {
  Boxes boxes = BothBlocks(b, kAllRows);
  AddAll(boxes, b.BatMiscText);
  // Row 15, the hold row, is left to ByteBoxesOutside, which tests both of its limits.
  AddAll(boxes, b.PitchMiscText, 14);
  for (const auto column : {&StatEditorBoxes::Gtext, &StatEditorBoxes::GStext, &StatEditorBoxes::FldInnText,
                            &StatEditorBoxes::POtext, &StatEditorBoxes::Atext, &StatEditorBoxes::Etext,
                            &StatEditorBoxes::DPtext, &StatEditorBoxes::TPtext, &StatEditorBoxes::Greattext,
                            &StatEditorBoxes::RangeText}) {
    AddAll(boxes, b.*column);
  }
  boxes.push_back(&b.ArmOFText);
  boxes.push_back(&b.ArmCText);
  const Boxes steals = StealsAndPassedBalls(b);
  boxes.insert(boxes.end(), steals.begin(), steals.end());
  return AnyOutside(boxes, 0, 1e300);
}

// Compares exactly, which holds for whole numbers in a double: 310 + 245 must read 555. Save
// relies on this when it rebuilds season lines from the splits instead of storing the total boxes.
bool SplitsDiffer(const StatEditorBoxes& b) {
  for (int row = 1; row <= kLineRows; ++row) {
    if (BoxValue(b.BatVsLeftText[row]) + BoxValue(b.BatVsRightText[row]) != BoxValue(b.BatTotText[row])) return true;
    if (BoxValue(b.PitchVsLeftText[row]) + BoxValue(b.PitchVsRightText[row]) != BoxValue(b.PitchTotText[row])) {
      return true;
    }
  }
  return false;
}

bool FieldingAbove(const StatEditorBoxes& b) {
  Boxes boxes = FieldingCounts(b);
  const Boxes steals = StealsAndPassedBalls(b);
  boxes.insert(boxes.end(), steals.begin(), steals.end());
  return AnyAbove(boxes, kByte);
}

// The total columns are included along with the splits, so the sums Save later puts in the season
// lines stay within the same limit.
bool SplitsAbove(const StatEditorBoxes& b) {
  return AnyAbove(BothBlocks(b, {kRow2B, kRow3B, kRowHR, kRowRBI, kRowHBP, kRowSH, kRowSF}), kByte);
}

// The pitching rows missing here are bounded elsewhere: complete games by the comparison with
// games, runs by the 16-bit check, holds by ByteBoxesOutside and innings by InningsUnfit.
bool TotalsAbove(const StatEditorBoxes& b) {
  Boxes boxes;
  AddAll(boxes, b.BatMiscText);
  for (const int row : {kPitchG, kPitchGS, kPitchGF, kPitchER, kPitchWP, kPitchBK, kPitchW, kPitchL, kPitchSv,
                        kPitchSvOpp, kPitchSh}) {
    boxes.push_back(&b.PitchMiscText[row]);
  }
  return AnyAbove(boxes, kByte);
}

// In the vs-left or vs-right column of either block, `high` above the sum of `low`.
bool ColumnExceeds(const StatEditorBoxes& b, std::initializer_list<int> high, int low) {
  // The total columns need no test of their own: the splits are already known to add up to them,
  // so what holds in both splits holds in the total. With 30, 5 and 20 in the `high` rows, the
  // `low` row must be at least 55.
  for (const auto* column : {&b.BatVsLeftText, &b.BatVsRightText, &b.PitchVsLeftText, &b.PitchVsRightText}) {
    double sum = 0;
    for (const int row : high) sum += BoxValue((*column)[row]);
    if (sum > BoxValue((*column)[low])) return true;
  }
  return false;
}

bool ByteBoxesOutside(const StatEditorBoxes& b) {
  Boxes boxes{&b.PitchMiscText[kPitchHold], &b.ArmOFText, &b.ArmCText};
  AddAll(boxes, b.RangeText);
  return AnyOutside(boxes, 0, kByte);
}

bool WordBoxesAbove(const StatEditorBoxes& b, int statSet) {
  Boxes boxes = BothBlocks(b, {kRowAB, kRowH, kRowBB, kRowK});
  AddAll(boxes, b.POtext);
  AddAll(boxes, b.Atext);
  boxes.push_back(&b.PitchMiscText[kPitchR]);
  // In set 1 these boxes are stored as plain whole numbers and get the 16-bit limit; in the other
  // set they are innings text and go through InningsUnfit instead.
  if (statSet == 1) AddAll(boxes, b.FldInnText);
  return AnyAbove(boxes, kWord);
}

bool InningsUnfit(const StatEditorBoxes& b, int statSet) {
  Boxes boxes{&b.PitchMiscText[kPitchIP]};
  if (statSet != 1) AddAll(boxes, b.FldInnText);
  for (const std::string* box : boxes) {
    // "10922" gives 32766 outs and passes, while "10922.1" gives 32767 and is refused by the limit
    // on outs.
    if (OutsFromInnings(*box) > kMostOuts || !InningsThirdsValid(*box)) return true;
  }
  return false;
}

// Plain function pointers suffice because no check keeps state. Each takes the stat set, even
// where its answer does not depend on it.
struct Check {
  bool (*Fails)(const StatEditorBoxes&, int statSet);
  const char* Message;
};

// Order matters. The user sees the first failure only, the upper limits assume no negative
// entries, and the column comparisons assume that splits and totals agree.
const Check kChecks[] = {
    {[](const StatEditorBoxes& b, int) { return NegativeEntry(b); },
     "All entries must be greater than or equal to zero!"},
    {[](const StatEditorBoxes& b, int) { return SplitsDiffer(b); }, "Left splits + right splits must equal the total!"},
    {[](const StatEditorBoxes& b, int) { return FieldingAbove(b); },
     "All fielding stats except A and PO must be below 255!"},
    {[](const StatEditorBoxes& b, int) { return SplitsAbove(b); },
     "All batting\\pitching splits except AB, BB and K must be below 255!"},
    {[](const StatEditorBoxes& b, int) { return TotalsAbove(b); },
     "All batting\\pitching totals except AB, H, R and IP must be below 255!"},
    {[](const StatEditorBoxes& b, int) { return ColumnExceeds(b, {kRowH}, kRowAB); }, "H may not exceed AB!"},
    {[](const StatEditorBoxes& b, int) { return ColumnExceeds(b, {kRow2B, kRow3B, kRowHR}, kRowH); },
     "2B + 3B + HR totals may not exceed H totals!"},
    {[](const StatEditorBoxes& b, int) { return BoxValue(b.PitchMiscText[kPitchCG]) > BoxValue(b.PitchMiscText[kPitchG]); },
     "CG totals may not exceed G!"},
    // The fields that the checks above leave unbounded.
    {[](const StatEditorBoxes& b, int) { return ByteBoxesOutside(b); }, "Hold, range and arm entries must be below 255!"},
    {WordBoxesAbove, "AB, H, BB, K, PO, A, R and innings entries must be below 32767!"},
    {InningsUnfit, "IP and replay innings must be below 10922 and end in .0, .1 or .2!"},
};

// The checks on counts do not refuse fractions, so a box is rounded to a whole number before it is
// narrowed.
std::int64_t Whole(const std::string& box) { return store::RoundHalfEven(BoxValue(box)); }

// A rating stored only when the box holds one within low..high.
void StoreRating(std::uint8_t& field, const std::string& box, int low, int high, int offset) {
  const double value = BoxValue(box);
  // A value outside the range leaves the stored rating as it was, without a message. With the
  // limits 0 to 10 and offset 100 used for bunting, 7 is stored as 107, and an empty box, read as
  // 0, is stored as 100.
  if (value >= low && value <= high) field = static_cast<std::uint8_t>(store::RoundHalfEven(value) + offset);
}

// `into` is a copy of the old line, so fields that have no row in kLineFields keep their old
// values.
store::BattingStatLine Sum(const store::BattingStatLine& a, const store::BattingStatLine& b,
                           store::BattingStatLine into) {
  for (int row = 1; row <= kLineRows; ++row) {
    kLineFields[row].Set(into, kLineFields[row].Get(a) + kLineFields[row].Get(b));
  }
  return into;
}

}  // namespace

bool StatEditor::Save() {
  // Inside this method `Boxes` is the editor's member, which hides the list type of the same name
  // declared above.
  const StatEditorBoxes& b = Boxes;
  for (const Check& check : kChecks) {
    if (check.Fails(b, statSet_)) {
      platform::Tell(check.Message, check.Message, platform::DialogIcon::Critical);
      return false;
    }
  }
  // Both are references to the stored records, so each assignment below changes the player
  // directly. That is why no check may come after this point.
  store::PlayerRecord& p = store::Sides().SidePlayers(side_, slot_);
  store::PlayerRecord2& p2 = store::Sides().SidePlayers2(side_, slot_);
  const int s = statSet_;
  StoreRating(p.BaseRun, b.BaseRunText, 1, 10, 0);
  StoreRating(p.BuntSac, b.BuntText, 0, 10, 100);
  StoreRating(p.HitAndRun, b.HitAndRunText, 1, 10, 0);

  // Split 1 is the left column and split 2 the right one.
  for (int split = 1; split <= 2; ++split) {
    const BoxColumn<kLineRows>& batting = split == 1 ? b.BatVsLeftText : b.BatVsRightText;
    const BoxColumn<kLineRows>& against = split == 1 ? b.PitchVsLeftText : b.PitchVsRightText;
    for (int row = 1; row <= kLineRows; ++row) {
      kLineFields[row].Set(p.Batting(s, split), Whole(batting[row]));
      kLineFields[row].Set(p.Against(s, split), Whole(against[row]));
    }
  }
  // Season lines belong to set 1 alone. They must be summed after the loop above has written both
  // splits.
  if (s == 1) {
    p.SeasonBatting = Sum(p.Batting(1, 1), p.Batting(1, 2), p.SeasonBatting);
    p.SeasonAgainst = Sum(p.Against(1, 1), p.Against(1, 2), p.SeasonAgainst);
  }
  for (int row = 1; row <= 6; ++row) kBatMiscFields[row].Set(p.BattingExtra[s], Whole(b.BatMiscText[row]));

  store::PitchingStatLine& line = p.Pitching[s];
  for (int row = 1; row <= 15; ++row) {
    // The innings row has no field functions, so setting it here would call a null pointer. Its
    // outs are written at the end.
    if (row != kPitchIP) kPitchMiscFields[row].Set(line, Whole(b.PitchMiscText[row]));
  }
  // Saves cannot exceed the chances for them: 30 saves with 25 opportunities entered are stored as
  // 30 and 30.
  if (line.SvOpp < line.Sv) line.SvOpp = line.Sv;
  std::int64_t faced = 0;
  for (int split = 1; split <= 2; ++split) {
    const store::BattingStatLine& a = p.Against(s, split);
    // Batters faced has no box and is derived from the splits just stored. Several terms may each
    // reach the 16-bit limit, so the sum is kept in 64 bits and clamped when stored.
    faced += a.AB + a.BB + a.HBP + a.SH + a.SF;
  }
  line.BF = store::ClampToInt16(faced);

  for (int pos = 1; pos <= 9; ++pos) {
    for (const FieldingBox& box : kFieldingBoxes) box.Stat.Set(p.Fielding(pos, s), Whole((b.*box.Column)[pos]));
    p.Range[pos] = static_cast<std::uint8_t>(Whole(b.RangeText[pos]));
    // Set 1 keeps whole innings per position, the other set keeps outs, so "45.2" is stored there
    // as 137.
    if (s == 1) {
      p.InningsAtPosition[pos] = static_cast<std::int16_t>(Whole(b.FldInnText[pos]));
    } else {
      p2.OutsAtPosition(pos, 2) = static_cast<std::int16_t>(OutsFromInnings(b.FldInnText[pos]));
    }
  }
  p.OutfieldArm = static_cast<std::uint8_t>(Whole(b.ArmOFText));
  p.CatcherArm = static_cast<std::uint8_t>(Whole(b.ArmCText));
  p.PassedBalls[s] = static_cast<std::uint8_t>(Whole(b.PBText));
  // In set 1 the steal boxes are not stored, and the record keeps what it had.
  if (s == 2) {
    p.StolenVsPitcher[2] = static_cast<std::uint8_t>(Whole(b.SbVsPitcherText));
    p.CaughtStealingVsPitcher[2] = static_cast<std::int16_t>(Whole(b.CSVsPitcherText));
    p.StolenVsCatcher[2] = static_cast<std::uint8_t>(Whole(b.SBvsCatcherText));
    p.CaughtStealingVsCatcher[2] = static_cast<std::int16_t>(Whole(b.CSvsCatcherText));
  }
  // InningsUnfit has limited this to 32766 outs, so the cast keeps the value.
  line.Outs = static_cast<std::int16_t>(OutsFromInnings(b.PitchMiscText[kPitchIP]));
  return true;
}

}  // namespace zephra::teams
