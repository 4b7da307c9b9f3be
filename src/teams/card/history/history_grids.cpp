/*
 * Builds the rows of the batting and pitching grids as text, and sorts and totals them. Both grids
 * are reset to their headings first, then season rows are added, sorted, and closed by a totals
 * row. The totals read the counts back out of the grid's cells, so column positions are shared
 * between the heading tables, the row writers and the summing code. When the career record has
 * figures, they replace those sums.
 */
#include "teams/card/history/history_grids.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "store/basics/numbers.h"
#include "teams/card/card_cells.h"

namespace zephra::teams {

namespace {

struct Column {
  const char* Heading;
  int Width;
};

// The position in this table is the grid column. The order must agree with BattingColumn, with the
// cell list in BattingCounts and with the column list in AddHistoryBattingTotals.
constexpr std::array<Column, kHistoryBattingColumns> kBatting{{
    {"", 500},        {"", 500},        {"       G", 530}, {"       AB", 660}, {"       H", 530}, {"  2B", 410},
    {"  3B", 410},    {" HR", 410},     {"    TB", 530},   {"      R", 530},   {"   RBI", 530},  {"    BB", 530},
    {"      K", 530}, {"  Hb", 410},    {" SH", 410},      {"  SF", 410},      {" SB", 410},     {" CS", 410},
    {"    Avg", 590}, {"     OB", 590}, {"   Slug", 590},  {"   OPS", 590},
}};

// The same holds here for PitchingColumn, PitchingCounts and the column pairs in
// AddHistoryPitchingTotals.
constexpr std::array<Column, kHistoryPitchingColumns> kPitching{{
    {"", 500},         {"", 500},     {"      G", 485},  {"  GS", 485},     {"  CG", 485},     {"         IP", 680},
    {"      H", 485},  {"      R", 485}, {"    ER", 485}, {" HR", 395},      {" SH", 395},      {"  SF", 395},
    {" Hb", 395},      {"   BB", 485}, {"     K", 485},  {"  IB", 395},     {"  W", 395},      {"    L", 395},
    {"     Pct", 610}, {"  Sv", 395},  {"   Whip", 660}, {"    Avg", 610},  {"    ERA", 610},
}};

enum BattingColumn : int { kBG = 2, kBCS = 17, kAvg = 18, kOB = 19, kSlug = 20, kOPS = 21 };
enum PitchingColumn : int {
  kPG = 2, kIP = 5, kPH = 6, kPER = 8, kPBB = 13, kW = 16, kL = 17, kPct = 18, kSv = 19, kWhip = 20, kPAvg = 21,
  kERA = 22
};

// Highest earned run average shown; a few outs with many runs would otherwise give a number too
// wide for its column.
constexpr double kEraCap = 999;

template <std::size_t N>
void Reset(CardGrid& grid, const std::array<Column, N>& columns) {
  grid.Clear(1, static_cast<int>(N), kCardRowHeight);
  for (std::size_t c = 0; c < N; ++c) {
    grid.Cells[0][c] = columns[c].Heading;
    grid.Widths[c] = columns[c].Width;
  }
}

// Adds a cell row and its height together so the two lists stay in step. The returned reference
// points into the grid's cell list, so it must not be used after another row is added.
std::vector<std::string>& NewRow(CardGrid& grid) {
  grid.Cells.emplace_back(static_cast<std::size_t>(grid.Cols()));
  grid.Heights.push_back(kCardRowHeight);
  return grid.Cells.back();
}

std::string N(int value) { return std::to_string(value); }

// Columns 18..21 of a batting row from its counts.
void BattingRates(std::vector<std::string>& row, const HistoryBattingCounts& h) {
  const store::BattingCounts& c = h.Line;
  const int tb = store::TotalBases(c);
  // Interference enlarges the divisor but not the times on base. With 500 AB, 60 BB, 5 SF, 5 HBP
  // and no interference the divisor is 570; 150 hits then give 215 / 570, or .377.
  const int obDivisor = c.AB + c.BB + c.SF + c.HBP + h.Interference;
  const double ob = obDivisor > 0 ? static_cast<double>(c.H + c.BB + c.HBP) / obDivisor : 0.0;
  const double slug = c.AB > 0 ? static_cast<double>(tb) / c.AB : 0.0;
  row[kAvg] = RateCell(c.H, c.AB, "#.000");
  row[kOB] = store::FormatNumber(ob, "#.000");
  row[kSlug] = store::FormatNumber(slug, "###.000");
  // Adds the unrounded values, so the cell can differ by a point from the sum of the two shown:
  // .3334 and .4334 show as .333 and .433 but add up to .767.
  row[kOPS] = store::FormatNumber(ob + slug, "#.000");
}

void BattingCounts(std::vector<std::string>& row, const HistoryBattingCounts& h) {
  const store::BattingCounts& c = h.Line;
  // Goes to columns 2 to 17 without a gap, so total bases, the seventh entry, lands in column 8.
  // Inserting or moving an entry shifts every cell after it.
  const std::array<int, 16> cells{h.G,   c.AB, c.H, c.Doubles, c.Triples, c.HR, store::TotalBases(c), h.R,
                                  c.RBI, c.BB, c.K, c.HBP,     c.SH,      c.SF, h.SB,                 h.CS};
  for (std::size_t i = 0; i < cells.size(); ++i) row[kBG + i] = N(cells[i]);
}

void PitchingCounts(std::vector<std::string>& row, const HistoryPitchingCounts& c) {
  row[2] = N(c.G);
  row[3] = N(c.GS);
  row[4] = N(c.CG);
  // Innings are text whose digit after the point counts outs, not tenths, so this cell can't be
  // added up; the totals get their outs from the caller.
  row[kIP] = HistoryInningsCell(c.Outs);
  const store::BattingCounts& a = c.Against;
  // Fills columns 6 to 15 in order, mixing the batters' line with the pitcher's own runs and
  // earned runs.
  const std::array<int, 10> against{a.H, c.R, c.ER, a.HR, a.SH, a.SF, a.HBP, a.BB, a.K, a.IBB};
  for (std::size_t i = 0; i < against.size(); ++i) row[kPH + i] = N(against[i]);
  row[kW] = N(c.W);
  row[kL] = N(c.L);
  row[kSv] = N(c.Sv);
}

std::string WonLost(int w, int l) { return RateCell(w, w + l, "#.000"); }

// Text counts as a number when its first non-blank character is a digit, a point or a minus sign.
// "2003" is a number, while "YTD", "PLY" and an empty cell are not.
double SortValue(const std::string& text, bool& number) {
  const std::size_t first = text.find_first_not_of(' ');
  number = first != std::string::npos && (std::isdigit(static_cast<unsigned char>(text[first])) != 0 ||
                                          text[first] == '.' || text[first] == '-');
  return number ? store::Val(text) : 0.0;
}

double Cell(const CardGrid& grid, int row, int col) { return store::Val(grid.Cell(row, col)); }

}  // namespace

HistoryBattingCounts HistoryBattingOf(const store::BattingStatLine& l, const store::BattingStatLine& r,
                                      const store::BattingExtraLine& x, int pitchingGames) {
  HistoryBattingCounts c;
  // Both sources of the games count are also kept apart, because the career row must add batting
  // games to batting games and choose its own fallback.
  c.G = x.G != 0 ? x.G : pitchingGames;
  c.BattingGames = x.G;
  c.PitchingGames = pitchingGames;
  c.Line = store::CountsOf(l) + store::CountsOf(r);
  c.R = x.R;
  c.SB = x.SB;
  c.CS = x.CS;
  return c;
}

HistoryPitchingCounts HistoryPitchingOf(const store::PitchingStatLine& p, const store::BattingStatLine& l,
                                        const store::BattingStatLine& r) {
  return {p.G, p.GS, p.CG, p.Outs, p.R, p.ER, p.W, p.L, p.Sv, store::CountsOf(l) + store::CountsOf(r)};
}

std::string HistoryInningsCell(int outs) {
  if (outs <= 0) return {};
  const int whole = outs / 3;
  const int extra = outs % 3;
  return (whole > 0 ? N(whole) : std::string()) + (extra > 0 ? "." + N(extra) : std::string());
}

void ResetHistoryGrids(CardGrid& batting, CardGrid& pitching) {
  Reset(batting, kBatting);
  Reset(pitching, kPitching);
}

void AddHistoryBattingRow(CardGrid& grid, const std::string& season, const std::string& team,
                          const HistoryBattingCounts& c) {
  std::vector<std::string>& row = NewRow(grid);
  row[0] = season;
  row[1] = team;
  BattingCounts(row, c);
  BattingRates(row, c);
}

void AddHistoryPitchingRow(CardGrid& grid, const std::string& season, const std::string& team,
                           const HistoryPitchingCounts& c) {
  std::vector<std::string>& row = NewRow(grid);
  row[0] = season;
  row[1] = team;
  PitchingCounts(row, c);
  row[kPct] = WonLost(c.W, c.L);
  const double innings = c.Outs / 3.0;
  // 180 outs are 60 innings, so 20 walks and 55 hits give 75 / 60 = 1.250. Without outs the
  // division is skipped and zero is formatted.
  row[kWhip] = store::FormatNumber(c.Outs > 0 ? (c.Against.BB + c.Against.H) / innings : 0.0, "#####.000");
  row[kPAvg] = RateCell(c.Against.H, c.Against.AB, "#.000");
  row[kERA] = store::FormatNumber(std::min(EarnedRunAverage(c.ER, c.Outs), kEraCap), "####0.00");
}

void SortHistoryRows(CardGrid& grid) {
  if (grid.Rows() <= 2) return;
  // Only the cells are reordered, not the heights, which works because the rows added here all
  // share one height. Call this before the totals row is added, or that row is sorted in among the
  // seasons.
  std::stable_sort(grid.Cells.begin() + 1, grid.Cells.end(), [](const auto& a, const auto& b) {
    bool aNumber = false;
    bool bNumber = false;
    const double av = SortValue(a[0], aNumber);
    const double bv = SortValue(b[0], bNumber);
    // Numbers go before text whichever side they are on, so 2003, "YTD", 1998 becomes 1998, 2003,
    // "YTD".
    if (aNumber != bNumber) return aNumber;
    return aNumber ? av < bv : a[0] < b[0];
  });
}

void AddHistoryBattingTotals(CardGrid& grid, const store::CareerRecord& career, int m,
                             const HistoryBattingCounts& now) {
  // Taken before the new row is added, so the sums cover the season rows only and not the still
  // empty totals row.
  const int last = grid.Rows() - 1;
  std::vector<std::string>& row = NewRow(grid);
  HistoryBattingCounts sum;
  store::BattingCounts& t = sum.Line;
  // Each entry pairs by index with the column list below, so both must change together. Total
  // bases has no field here: BattingCounts derives it from the hits.
  std::array<int*, 15> fields{&sum.G,  &t.AB, &t.H,  &t.Doubles, &t.Triples, &t.HR, &sum.R,
                              &t.RBI, &t.BB, &t.K, &t.HBP,     &t.SH,      &t.SF, &sum.SB, &sum.CS};
  // Column 8 (total bases) is summed too and written back from the counts.
  const std::array<int, 15> columns{2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    double total = 0;
    for (int r = 1; r <= last; ++r) total += Cell(grid, r, columns[i]);
    *fields[i] = static_cast<int>(total);
  }
  // Career figures replace the sums entirely, since the listed seasons may not be his whole
  // career. With 3000 career at-bats, 400 this season and m = 1 the row shows 3400; with m = 0 it
  // shows 3000.
  if (career.AtBats > 0) {
    sum.G = career.Games + m * now.BattingGames;
    // Without any batting games the row falls back to pitching games, as the season rows do.
    if (sum.G == 0) sum.G = career.PitchingGames + m * now.PitchingGames;
    const store::BattingCounts& n = now.Line;
    t.AB = career.AtBats + m * n.AB;
    t.H = career.Hits + m * n.H;
    t.Doubles = career.Doubles + m * n.Doubles;
    t.Triples = career.Triples + m * n.Triples;
    t.HR = career.HomeRuns + m * n.HR;
    sum.R = career.Runs + m * now.R;
    t.RBI = career.RunsBattedIn + m * n.RBI;
    t.BB = career.Walks + m * n.BB;
    t.K = career.Strikeouts + m * n.K;
    t.HBP = career.HitByPitch + m * n.HBP;
    t.SH = career.SacrificeHits + m * n.SH;
    t.SF = career.SacrificeFlies + m * n.SF;
    sum.SB = career.StolenBases + m * now.SB;
    sum.CS = career.CaughtStealing + m * now.CS;
  }
  BattingCounts(row, sum);
  BattingRates(row, sum);
}

void AddHistoryPitchingTotals(CardGrid& grid, const store::CareerRecord& career, int m,
                              const HistoryPitchingCounts& now, int outs, int atBatsAgainst) {
  const int last = grid.Rows() - 1;
  // With no season rows nothing is added, even if the career record has pitching games.
  if (last < 1) return;
  std::vector<std::string>& row = NewRow(grid);
  HistoryPitchingCounts sum;
  store::BattingCounts& a = sum.Against;
  // Pairs each column with its field. Columns 5 (innings) and 18 (Pct) are left out because
  // neither can be summed; they are worked out below.
  const std::array<std::pair<int, int*>, 16> fields{{{2, &sum.G},  {3, &sum.GS},  {4, &sum.CG},  {6, &a.H},
                                                      {7, &sum.R},  {8, &sum.ER},  {9, &a.HR},    {10, &a.SH},
                                                      {11, &a.SF},  {12, &a.HBP},  {13, &a.BB},   {14, &a.K},
                                                      {15, &a.IBB}, {16, &sum.W},  {17, &sum.L},  {19, &sum.Sv}}};
  for (const auto& [col, field] : fields) {
    double total = 0;
    for (int r = 1; r <= last; ++r) total += Cell(grid, r, col);
    *field = static_cast<int>(total);
  }
  if (career.PitchingGames > 0) {
    sum.G = career.PitchingGames + m * now.G;
    sum.GS = career.GamesStarted + m * now.GS;
    sum.CG = career.CompleteGames + m * now.CG;
    const store::BattingCounts& n = now.Against;
    a.H = career.HitsAllowed + m * n.H;
    sum.R = career.RunsAllowed + m * now.R;
    sum.ER = career.EarnedRuns + m * now.ER;
    a.HR = career.HomeRunsAllowed + m * n.HR;
    a.SH = career.SacrificeHitsAllowed + m * n.SH;
    a.SF = career.SacrificeFliesAllowed + m * n.SF;
    a.HBP = career.HitBatsmen + m * n.HBP;
    a.BB = career.WalksAllowed + m * n.BB;
    a.K = career.StrikeoutsPitching + m * n.K;
    a.IBB = career.IntentionalWalksAllowed + m * n.IBB;
    sum.W = career.Wins + m * now.W;
    sum.L = career.Losses + m * now.L;
    sum.Sv = career.Saves + m * now.Sv;
    // The width stays 0 until ResetHistoryGrids sets the column widths again.
    grid.Widths[kPct] = 0;
  }
  // The outs can't come from the innings cells: two cells of ".2" are 4 outs, or 1.1 innings,
  // where adding the text as numbers would give .4.
  sum.Outs = outs;
  PitchingCounts(row, sum);
  row[kPct] = WonLost(sum.W, sum.L);
  // Without outs these three cells stay blank, unlike in a season row, which always fills them.
  if (outs > 0) {
    const double innings = outs / 3.0;
    row[kWhip] = store::FormatNumber((a.BB + a.H) / innings, "#####.000");
    row[kPAvg] = RateCell(a.H, atBatsAgainst, "#.000");
    row[kERA] = store::FormatNumber(std::min(EarnedRunAverage(sum.ER, outs), kEraCap), "##0.00");
  }
}

}  // namespace zephra::teams
