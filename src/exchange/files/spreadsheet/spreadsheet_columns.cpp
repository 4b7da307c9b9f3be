/*
 * Maps the numbered columns of a player spreadsheet to fields of the player records. One table,
 * built on first use, gives each column its header, its valid range and a small function that
 * stores a cell; finding, checking and posting go through it, with columns numbered from 1. A
 * caller finds the column, checks the cell, posts it, and totals the real season once the split
 * cells are in. Posting does not check again, and the split counters read the player's hands and
 * season, so those must be set before.
 */
#include "exchange/files/spreadsheet/spreadsheet_columns.h"

#include <charconv>
#include <cmath>
#include <cstdint>
#include <vector>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"

namespace zephra::exchange::files {

namespace {

// What a column takes: its valid-data text and the range a cell's number
// must lie in. Counters the window shows as "Data 0-1999" and the like are
// held to that range too, so every value fits its field before anything is
// written.
struct Limit {
  std::string_view Text;
  // False for names, letters and free text, which have no number range to be held to.
  bool Checked = true;
  double Low = 0;
  double High = 0;
};

constexpr Limit kFirstName{"Max 15 characters. Required 1ST column!", false};
constexpr Limit kLastName{"Max 15 characters. Required 2ND column!", false};
constexpr Limit kTeamText{"Team city or abbreviation", false};
constexpr Limit kYears{"Data 1880-2100", true, 1880, 2100};
constexpr Limit kAges{"Data 0-99", true, 0, 99};
constexpr Limit kBatsLetters{"L/R/S", false};
constexpr Limit kThrowsLetters{"L/R", false};
constexpr Limit kFeet{"Data 0-9", true, 0, 9};
constexpr Limit kInches{"Data 0-11", true, 0, 11};
constexpr Limit k999{"Data 0-999", true, 0, 999};
constexpr Limit kSalaries{"Data 0-999,999,999", true, 0, 999999999};
constexpr Limit k1999{"Data 0-1999", true, 0, 1999};
constexpr Limit k2999{"Data 0-2999", true, 0, 2999};
constexpr Limit k32000{"Data 0-32000", true, 0, 32000};
constexpr Limit kRatings{"Data 0-10", true, 0, 10};
constexpr Limit kFastball{"Data 0-120", true, 0, 120};
constexpr Limit kNoteText{"Max 100 characters", false};
// The largest value of a one-byte field.
constexpr Limit k255{"Data 0-255", true, 0, 255};

// Chooses the share of a split counter: batters and pitchers have their own, and each has one for
// at-bats and one for hits. None is for columns stored whole.
enum class Hand { None, BatterAtBats, BatterHits, PitcherAtBats, PitcherHits };

struct Cell {
  store::PlayerRecord& p;
  store::PlayerRecord2& x;
  int s;         // stat set
  double value;  // the cell's number
  std::string_view text;
  int position;  // fielding columns: 1..9
  Hand hand;
};

using Post = void (*)(const Cell&);

// A tie goes to the even number, 2.5 to 2 and 3.5 to 4, and what is out of range is clamped, not
// wrapped.
std::uint8_t Byte(double v) { return store::ClampToByte(store::RoundHalfEven(v)); }
std::int16_t Word(double v) { return store::ClampToInt16(store::RoundHalfEven(v)); }

// Outs from innings written with the outs after the point: 45.2 is 137.
std::int16_t OutsOfInnings(double innings) {
  char digits[32];
  // The shortest text that reads back as the same number: 45.2 prints as "45.2", so the ending can
  // be compared without rounding errors in the fraction.
  const auto end = std::to_chars(digits, digits + sizeof digits, innings).ptr;
  const std::string_view shortest(digits, static_cast<std::size_t>(end - digits));
  // 45.2 gives 135, and the ending ".2" adds 2. Other fractions add nothing, so 7.25 is 21 outs.
  int outs = 3 * static_cast<int>(std::trunc(innings));
  if (shortest.ends_with(".1")) outs += 1;
  if (shortest.ends_with(".2")) outs += 2;
  return store::ClampToInt16(outs);
}

struct ColumnRow {
  std::string Header;
  Limit Check;
  Post Store;
  Hand Split = Hand::None;
  bool PlayingTime = false;
};

// A split counter: the line against left-handers takes its share, rounded
// half up, the line against right-handers the rest.
template <class Field>
void Divide(Field& left, Field& right, double v, double share) {
  // The right side is what remains after the left, so a whole number keeps its sum despite the
  // rounding: 101 hits at 0.227 give 23 and 78.
  const double l = std::floor(v * share + 0.5);
  left = static_cast<Field>(l);
  right = static_cast<Field>(std::floor(v - l + 0.5));
}

double BatterShare(const store::PlayerRecord& p, Hand hand) {
  // The letter is read from the record, not from the sheet, so it must be there before a split
  // column is posted. Anything but L or R takes the middle shares.
  const std::string bats = p.Bats.Str();
  const bool atBats = hand == Hand::BatterAtBats;
  if (bats == "L") return atBats ? 0.24 : 0.227;
  if (bats == "R") return atBats ? 0.31 : 0.323;
  // A switch hitter between the two.
  return atBats ? 0.27 : 0.275;
}

double PitcherShare(const store::PlayerRecord& p, Hand hand) {
  // The base is 0.33 for 2003 and grows by 0.0005 for each earlier year, so 1903 gets 0.38. A
  // right-hander of 2003 with 600 at-bats uses 0.34: 204 against left-handers, 396 against
  // right-handers.
  const double base = 0.33 + (2003 - p.Season) * 0.0005;
  const bool atBats = hand == Hand::PitcherAtBats;
  if (p.Throws.Str() == "L") return atBats ? base - 0.02 : base - 0.045;
  return atBats ? base + 0.01 : base + 0.02;
}

template <auto Field>
void BatterSplit(const Cell& c) {
  Divide(c.p.Batting(c.s, 1).*Field, c.p.Batting(c.s, 2).*Field, c.value, BatterShare(c.p, c.hand));
}

template <auto Field>
void PitcherSplit(const Cell& c) {
  Divide(c.p.Against(c.s, 1).*Field, c.p.Against(c.s, 2).*Field, c.value, PitcherShare(c.p, c.hand));
}

using Line = store::BattingStatLine;

std::vector<ColumnRow> BuildRows() {
  // The order of the rows is the column numbering. A row added or moved shifts the numbers after
  // it, including the fielding range 54 to 134 that posting relies on.
  std::vector<ColumnRow> rows;
  // For columns this table only describes and checks. Posting calls the store function without a
  // null test, so even these need one.
  const Post none = [](const Cell&) {};
  rows.push_back({"Name-First", kFirstName, none});
  rows.push_back({"Name-Last", kLastName, none});
  rows.push_back({"Team", kTeamText, none});
  rows.push_back({"Year", kYears, none});
  rows.push_back({"Age", kAges, [](const Cell& c) { c.p.Age = Byte(c.value); }});
  rows.push_back({"Bats", kBatsLetters, none});
  rows.push_back({"Throws", kThrowsLetters, none});
  rows.push_back({"Height-Ft", kFeet, [](const Cell& c) { c.x.HeightFeet = Byte(c.value); }});
  rows.push_back({"Height-In", kInches, [](const Cell& c) { c.x.HeightInches = Byte(c.value); }});
  rows.push_back({"Weight", k999, [](const Cell& c) { c.x.Weight = Word(c.value); }});
  rows.push_back({"Salary", kSalaries,
                  [](const Cell& c) { c.x.Salary = static_cast<std::int32_t>(store::RoundHalfEven(c.value)); }});

  rows.push_back({"Pitch-G", k255, [](const Cell& c) { c.p.Pitching[c.s].G = Byte(c.value); }, Hand::None, true});
  rows.push_back({"Pitch-GS", k255, [](const Cell& c) { c.p.Pitching[c.s].GS = Byte(c.value); }});
  rows.push_back({"Pitch-GF", k255, [](const Cell& c) { c.p.Pitching[c.s].GF = Byte(c.value); }});
  rows.push_back({"Pitch-CG", k255, [](const Cell& c) { c.p.Pitching[c.s].CG = Byte(c.value); }});
  rows.push_back({"Pitch-IP", k999, [](const Cell& c) { c.p.Pitching[c.s].Outs = OutsOfInnings(c.value); }});
  rows.push_back({"Pitch-BF", k2999, [](const Cell& c) { c.p.Pitching[c.s].BF = Word(c.value); }});
  rows.push_back({"Pitch-AB", k2999, PitcherSplit<&Line::AB>, Hand::PitcherAtBats, true});
  rows.push_back({"Pitch-H", k1999, PitcherSplit<&Line::H>, Hand::PitcherHits, true});
  rows.push_back({"Pitch-R", k999, [](const Cell& c) { c.p.Pitching[c.s].R = Word(c.value); }});
  rows.push_back({"Pitch-ER", k999, [](const Cell& c) { c.p.Pitching[c.s].ER = Word(c.value); }});
  rows.push_back({"Pitch-2B", k255, PitcherSplit<&Line::Doubles>, Hand::PitcherHits});
  rows.push_back({"Pitch-3B", k255, PitcherSplit<&Line::Triples>, Hand::PitcherHits});
  rows.push_back({"Pitch-HR", k255, PitcherSplit<&Line::HR>, Hand::PitcherHits});
  rows.push_back({"Pitch-HBP", k255, PitcherSplit<&Line::HBP>, Hand::PitcherHits});
  rows.push_back({"Pitch-BB", k255, PitcherSplit<&Line::BB>, Hand::PitcherHits});
  rows.push_back({"Pitch-IBB", k255, PitcherSplit<&Line::IBB>, Hand::PitcherHits});
  rows.push_back({"Pitch-K", k1999, PitcherSplit<&Line::K>, Hand::PitcherAtBats});
  rows.push_back({"Pitch-SH", k255, PitcherSplit<&Line::SH>, Hand::PitcherAtBats});
  rows.push_back({"Pitch-SF", k255, PitcherSplit<&Line::SF>, Hand::PitcherAtBats});
  rows.push_back({"Pitch-WP", k255, [](const Cell& c) { c.p.Pitching[c.s].WP = Byte(c.value); }});
  rows.push_back({"Pitch-BK", k255, [](const Cell& c) { c.p.Pitching[c.s].BK = Byte(c.value); }});
  rows.push_back({"Pitch-Win", k255, [](const Cell& c) { c.p.Pitching[c.s].W = Byte(c.value); }});
  rows.push_back({"Pitch-Loss", k255, [](const Cell& c) { c.p.Pitching[c.s].L = Byte(c.value); }});
  rows.push_back({"Pitch-Save", k255, [](const Cell& c) { c.p.Pitching[c.s].Sv = Byte(c.value); }});
  rows.push_back({"Pitch-Shutout", k255, [](const Cell& c) { c.p.Pitching[c.s].ShO = Byte(c.value); }});

  rows.push_back({"Bat-G", k255, [](const Cell& c) { c.p.BattingExtra[c.s].G = Word(c.value); }});
  rows.push_back({"Bat-AB", k999, BatterSplit<&Line::AB>, Hand::BatterAtBats, true});
  rows.push_back({"Bat-H", k999, BatterSplit<&Line::H>, Hand::BatterHits, true});
  // Among the batting columns, extra-base hits, RBI and walks follow the share for hits, while
  // strikeouts, hit batsmen and sacrifices follow the one for at-bats. 40 doubles of a
  // right-handed batter give 13 and 27.
  rows.push_back({"Bat-2B", k255, BatterSplit<&Line::Doubles>, Hand::BatterHits});
  rows.push_back({"Bat-3B", k255, BatterSplit<&Line::Triples>, Hand::BatterHits});
  rows.push_back({"Bat-HR", k255, BatterSplit<&Line::HR>, Hand::BatterHits});
  rows.push_back({"Bat-R", k255, [](const Cell& c) { c.p.BattingExtra[c.s].R = Byte(c.value); }});
  rows.push_back({"Bat-RBI", k999, BatterSplit<&Line::RBI>, Hand::BatterHits});
  rows.push_back({"Bat-BB", k255, BatterSplit<&Line::BB>, Hand::BatterHits});
  rows.push_back({"Bat-IBB", k255, BatterSplit<&Line::IBB>, Hand::BatterHits});
  rows.push_back({"Bat-K", k999, BatterSplit<&Line::K>, Hand::BatterAtBats});
  rows.push_back({"Bat-HBP", k255, BatterSplit<&Line::HBP>, Hand::BatterAtBats});
  rows.push_back({"Bat-SH", k255, BatterSplit<&Line::SH>, Hand::BatterAtBats});
  rows.push_back({"Bat-SF", k255, BatterSplit<&Line::SF>, Hand::BatterAtBats});
  rows.push_back({"Bat-SB", k255, [](const Cell& c) { c.p.BattingExtra[c.s].SB = Byte(c.value); }});
  rows.push_back({"Bat-CS", k255, [](const Cell& c) { c.p.BattingExtra[c.s].CS = Byte(c.value); }});
  rows.push_back({"Bat-GIDP", k255, [](const Cell& c) { c.p.BattingExtra[c.s].GIDP = Byte(c.value); }});

  struct Prefix {
    const char* Text;
    Limit Check;
    Post Store;
  };
  const Prefix prefixes[] = {
      {"Field-G-", k255, [](const Cell& c) { c.p.Fielding(c.position, c.s).G = Byte(c.value); }},
      {"Field-GS-", k255, [](const Cell& c) { c.p.Fielding(c.position, c.s).GS = Byte(c.value); }},
      {"Field-Inn-", k32000,
       [](const Cell& c) {
         // The real season's value has its field in the player record; for another stat set it
         // goes to the extended record.
         if (c.s == 1)
           c.p.InningsAtPosition[c.position] = Word(c.value);
         else
           c.x.OutsAtPosition(c.position, 2) = Word(c.value);
       }},
      {"Field-PO-", k1999, [](const Cell& c) { c.p.Fielding(c.position, c.s).PO = Word(c.value); }},
      {"Field-Ast-", k999, [](const Cell& c) { c.p.Fielding(c.position, c.s).A = Word(c.value); }},
      {"Field-E-", k255, [](const Cell& c) { c.p.Fielding(c.position, c.s).E = Byte(c.value); }},
      {"Field-DP-", k255, [](const Cell& c) { c.p.Fielding(c.position, c.s).DP = Byte(c.value); }},
      {"Field-TP-", k255, [](const Cell& c) { c.p.Fielding(c.position, c.s).TP = Byte(c.value); }},
      {"Field-Range-", kRatings, [](const Cell& c) { c.p.Range[c.position] = Byte(c.value); }},
  };
  // The list follows positions 1 to 9, and the nine prefixes give each position a block of nine
  // columns: "Field-G-1B" is 54 + 18 = 72.
  for (const char* position : {"P", "C", "1B", "2B", "3B", "SS", "LF", "CF", "RF"}) {
    for (const Prefix& prefix : prefixes) rows.push_back({prefix.Text + std::string(position), prefix.Check, prefix.Store});
  }
  rows.push_back({"Passed Balls", k255, [](const Cell& c) { c.p.PassedBalls[c.s] = Byte(c.value); }});
  rows.push_back({"Rate-Fastball", kFastball, [](const Cell& c) { c.p.FastballSpeed = Byte(c.value); }});
  rows.push_back({"Rate-Base Run", kRatings, [](const Cell& c) { c.p.BaseRun = Byte(c.value); }});
  // Bunt ratings are kept with 100 added, so 7 is stored as 107.
  rows.push_back({"Rate-Bunt-Sac", kRatings, [](const Cell& c) { c.p.BuntSac = Byte(c.value + 100); }});
  rows.push_back({"Rate-Bunt-Hit", kRatings, [](const Cell& c) { c.p.BuntHit = Byte(c.value + 100); }});
  rows.push_back({"Rate-Hit-Run", kRatings, [](const Cell& c) { c.p.HitAndRun = Byte(c.value); }});
  rows.push_back({"Rate-OF-Arm", kRatings, [](const Cell& c) { c.p.OutfieldArm = Byte(c.value); }});
  rows.push_back({"Rate-C-Arm", kRatings, [](const Cell& c) { c.p.CatcherArm = Byte(c.value); }});
  rows.push_back({"Rate-PB", kRatings, [](const Cell& c) { c.p.PBRate = Byte(c.value); }});
  rows.push_back({"Rate-DP-Pivot", kRatings, [](const Cell& c) { c.p.DPPivot = Byte(c.value); }});
  rows.push_back({"Notes", kNoteText, [](const Cell& c) { c.x.Notes = c.text; }});
  return rows;
}

struct Table {
  std::vector<ColumnRow> Rows;
  // Both arrays are indexed by column number, so element 0 stays blank, while Rows starts at 0.
  std::array<SpreadsheetColumn, kSpreadsheetColumns + 1> Columns;
  std::array<std::string, kSpreadsheetColumns + 1> Upper;
};

const Table& Columns() {
  static const Table table = [] {
    Table t;
    t.Rows = BuildRows();
    for (int c = 1; c <= kSpreadsheetColumns; ++c) {
      const ColumnRow& row = t.Rows[static_cast<std::size_t>(c - 1)];
      t.Columns[static_cast<std::size_t>(c)] = {row.Header, row.Check.Text};
      t.Upper[static_cast<std::size_t>(c)] = platform::UpperCase(row.Header);
    }
    return t;
  }();
  return table;
}

// Column 0 wraps to a huge index, so at() throws out_of_range for it as for numbers past the end.
const ColumnRow& RowOf(int column) { return Columns().Rows.at(static_cast<std::size_t>(column - 1)); }

}  // namespace

const SpreadsheetColumn& SpreadsheetColumnAt(int column) { return Columns().Columns.at(static_cast<std::size_t>(column)); }

int FindSpreadsheetColumn(std::string_view header) {
  // Case does not matter, but the rest of the header must be the same, blanks included. A result
  // of 0 must not be passed on to the check or the posting, which would throw.
  const std::string wanted = platform::UpperCase(header);
  for (int c = 1; c <= kSpreadsheetColumns; ++c) {
    if (Columns().Upper[static_cast<std::size_t>(c)] == wanted) return c;
  }
  return 0;
}

// Cut at the first "e", so "1e5" is read as 1 and not as 100000.
double SpreadsheetCellNumber(std::string_view cell) { return store::Val(cell.substr(0, cell.find_first_of("eE"))); }

bool SpreadsheetCellPasses(int column, std::string_view cell) {
  // These two columns have letters rather than a range and are settled first; B is taken as well
  // as the L, R and S the column text names.
  if (column == kBatsColumn) return platform::OneOf(platform::UpperCase(cell), {"L", "R", "S", "B"});
  if (column == kThrowsColumn) return platform::OneOf(platform::UpperCase(cell), {"L", "R"});
  const Limit& limit = RowOf(column).Check;
  if (!limit.Checked) return true;
  const double v = SpreadsheetCellNumber(cell);
  return v >= limit.Low && v <= limit.High;
}

void PostSpreadsheetCell(SpreadsheetPlayer& target, int column, std::string_view cell) {
  const ColumnRow& row = RowOf(column);
  const double value = SpreadsheetCellNumber(cell);
  // Integer division finds the block: column 72 gives 18 / 9 + 1 = 3, first base, and 134 gives 80
  // / 9 + 1 = 9. Outside the fielding columns it is 0 and not used.
  const int position = column >= 54 && column <= 134 ? (column - 54) / 9 + 1 : 0;
  row.Store(Cell{target.Player, target.Extended, target.StatSet, value, cell, position, row.Split});
  // A cell of 0 leaves marks set by an earlier column alone, so one positive count is enough.
  if (row.PlayingTime && value > 0) {
    target.Extended.PlayingTimeMark = 99;
    target.Extended.PlayingTimeFlag = 1;
  }
}

void RecomputeRealTotals(store::PlayerRecord& p) {
  const auto sum = [](store::BattingStatLine& total, const store::BattingStatLine& l, const store::BattingStatLine& r,
                      bool withRbi) {
    total.AB = static_cast<std::int16_t>(l.AB + r.AB);
    total.H = static_cast<std::int16_t>(l.H + r.H);
    // The byte counters fit when both halves come from one cell of at most 255; halves from
    // elsewhere must also add up to no more than that.
    total.Doubles = static_cast<std::uint8_t>(l.Doubles + r.Doubles);
    total.Triples = static_cast<std::uint8_t>(l.Triples + r.Triples);
    total.HR = static_cast<std::uint8_t>(l.HR + r.HR);
    total.BB = static_cast<std::int16_t>(l.BB + r.BB);
    total.K = static_cast<std::int16_t>(l.K + r.K);
    total.HBP = static_cast<std::uint8_t>(l.HBP + r.HBP);
    total.SH = static_cast<std::uint8_t>(l.SH + r.SH);
    total.SF = static_cast<std::uint8_t>(l.SF + r.SF);
    total.IBB = static_cast<std::uint8_t>(l.IBB + r.IBB);
    if (withRbi) total.RBI = static_cast<std::int16_t>(l.RBI + r.RBI);
  };
  // Totals are replaced, not added to, so running this again gives the same result. Only the real
  // season, stat set 1, is covered, and RBI is summed for batting alone.
  sum(p.SeasonBatting, p.Batting(1, 1), p.Batting(1, 2), true);
  sum(p.SeasonAgainst, p.Against(1, 1), p.Against(1, 2), false);
}

}  // namespace zephra::exchange::files
