#include "teams/card/history/history_grids.h"

#include <algorithm>
#include <array>
#include <cctype>

#include "store/numbers.h"
#include "teams/card/card_cells.h"

namespace zephra::teams {

namespace {

struct Column {
  const char* Heading;
  int Width;
};

constexpr std::array<Column, kHistoryBattingColumns> kBatting{{
    {"", 500},        {"", 500},        {"       G", 530}, {"       AB", 660}, {"       H", 530}, {"  2B", 410},
    {"  3B", 410},    {" HR", 410},     {"    TB", 530},   {"      R", 530},   {"   RBI", 530},  {"    BB", 530},
    {"      K", 530}, {"  Hb", 410},    {" SH", 410},      {"  SF", 410},      {" SB", 410},     {" CS", 410},
    {"    Avg", 590}, {"     OB", 590}, {"   Slug", 590},  {"   OPS", 590},
}};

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

constexpr double kEraCap = 999;

template <std::size_t N>
void Reset(CardGrid& grid, const std::array<Column, N>& columns) {
  grid.Clear(1, static_cast<int>(N), kCardRowHeight);
  for (std::size_t c = 0; c < N; ++c) {
    grid.Cells[0][c] = columns[c].Heading;
    grid.Widths[c] = columns[c].Width;
  }
}

std::vector<std::string>& NewRow(CardGrid& grid) {
  grid.Cells.emplace_back(static_cast<std::size_t>(grid.Cols()));
  grid.Heights.push_back(kCardRowHeight);
  return grid.Cells.back();
}

std::string N(int value) { return std::to_string(value); }

int TotalBases(const HistoryBattingCounts& c) { return c.H + c.Doubles + 2 * c.Triples + 3 * c.HR; }

// Columns 18..21 of a batting row from its counts.
void BattingRates(std::vector<std::string>& row, const HistoryBattingCounts& c) {
  const int tb = TotalBases(c);
  const int obDivisor = c.AB + c.BB + c.SF + c.HBP + c.Interference;
  const double ob = obDivisor > 0 ? static_cast<double>(c.H + c.BB + c.HBP) / obDivisor : 0.0;
  const double slug = c.AB > 0 ? static_cast<double>(tb) / c.AB : 0.0;
  row[kAvg] = RateCell(c.H, c.AB, "#.000");
  row[kOB] = store::FormatNumber(ob, "#.000");
  row[kSlug] = store::FormatNumber(slug, "###.000");
  row[kOPS] = store::FormatNumber(ob + slug, "#.000");
}

void BattingCounts(std::vector<std::string>& row, const HistoryBattingCounts& c) {
  const std::array<int, 16> cells{c.G,  c.AB, c.H, c.Doubles, c.Triples, c.HR, TotalBases(c), c.R,
                                  c.RBI, c.BB, c.K, c.HBP,    c.SH,      c.SF, c.SB,          c.CS};
  for (std::size_t i = 0; i < cells.size(); ++i) row[kBG + i] = N(cells[i]);
}

void PitchingCounts(std::vector<std::string>& row, const HistoryPitchingCounts& c) {
  row[2] = N(c.G);
  row[3] = N(c.GS);
  row[4] = N(c.CG);
  row[kIP] = HistoryInningsCell(c.Outs);
  const std::array<int, 10> against{c.H, c.R, c.ER, c.HR, c.SH, c.SF, c.HBP, c.BB, c.K, c.IBB};
  for (std::size_t i = 0; i < against.size(); ++i) row[kPH + i] = N(against[i]);
  row[kW] = N(c.W);
  row[kL] = N(c.L);
  row[kSv] = N(c.Sv);
}

std::string WonLost(int w, int l) { return RateCell(w, w + l, "#.000"); }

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
  c.G = x.G != 0 ? x.G : pitchingGames;
  c.BattingGames = x.G;
  c.PitchingGames = pitchingGames;
  c.AB = l.AB + r.AB;
  c.H = l.H + r.H;
  c.Doubles = l.Doubles + r.Doubles;
  c.Triples = l.Triples + r.Triples;
  c.HR = l.HR + r.HR;
  c.R = x.R;
  c.RBI = l.RBI + r.RBI;
  c.BB = l.BB + r.BB;
  c.K = l.K + r.K;
  c.HBP = l.HBP + r.HBP;
  c.SH = l.SH + r.SH;
  c.SF = l.SF + r.SF;
  c.SB = x.SB;
  c.CS = x.CS;
  return c;
}

HistoryPitchingCounts HistoryPitchingOf(const store::PitchingStatLine& p, const store::BattingStatLine& l,
                                        const store::BattingStatLine& r) {
  HistoryPitchingCounts c;
  c.G = p.G;
  c.GS = p.GS;
  c.CG = p.CG;
  c.Outs = p.Outs;
  c.H = l.H + r.H;
  c.R = p.R;
  c.ER = p.ER;
  c.HR = l.HR + r.HR;
  c.SH = l.SH + r.SH;
  c.SF = l.SF + r.SF;
  c.HBP = l.HBP + r.HBP;
  c.BB = l.BB + r.BB;
  c.K = l.K + r.K;
  c.IBB = l.IBB + r.IBB;
  c.W = p.W;
  c.L = p.L;
  c.Sv = p.Sv;
  c.AtBatsAgainst = l.AB + r.AB;
  return c;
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
  row[kWhip] = store::FormatNumber(c.Outs > 0 ? (c.BB + c.H) / innings : 0.0, "#####.000");
  row[kPAvg] = RateCell(c.H, c.AtBatsAgainst, "#.000");
  row[kERA] = store::FormatNumber(std::min(EarnedRunAverage(c.ER, c.Outs), kEraCap), "####0.00");
}

void SortHistoryRows(CardGrid& grid) {
  if (grid.Rows() <= 2) return;
  std::stable_sort(grid.Cells.begin() + 1, grid.Cells.end(), [](const auto& a, const auto& b) {
    bool aNumber = false;
    bool bNumber = false;
    const double av = SortValue(a[0], aNumber);
    const double bv = SortValue(b[0], bNumber);
    if (aNumber != bNumber) return aNumber;
    return aNumber ? av < bv : a[0] < b[0];
  });
}

void AddHistoryBattingTotals(CardGrid& grid, const store::CareerRecord& career, int m,
                             const HistoryBattingCounts& now) {
  const int last = grid.Rows() - 1;
  std::vector<std::string>& row = NewRow(grid);
  HistoryBattingCounts sum;
  std::array<int*, 15> fields{&sum.G,  &sum.AB, &sum.H,  &sum.Doubles, &sum.Triples, &sum.HR, &sum.R,
                              &sum.RBI, &sum.BB, &sum.K, &sum.HBP,     &sum.SH,      &sum.SF, &sum.SB, &sum.CS};
  // Column 8 (total bases) is summed too and written back from the counts.
  const std::array<int, 15> columns{2, 3, 4, 5, 6, 7, 9, 10, 11, 12, 13, 14, 15, 16, 17};
  for (std::size_t i = 0; i < fields.size(); ++i) {
    double total = 0;
    for (int r = 1; r <= last; ++r) total += Cell(grid, r, columns[i]);
    *fields[i] = static_cast<int>(total);
  }
  if (career.AtBats > 0) {
    sum.G = career.Games + m * now.BattingGames;
    if (sum.G == 0) sum.G = career.PitchingGames + m * now.PitchingGames;
    sum.AB = career.AtBats + m * now.AB;
    sum.H = career.Hits + m * now.H;
    sum.Doubles = career.Doubles + m * now.Doubles;
    sum.Triples = career.Triples + m * now.Triples;
    sum.HR = career.HomeRuns + m * now.HR;
    sum.R = career.Runs + m * now.R;
    sum.RBI = career.RunsBattedIn + m * now.RBI;
    sum.BB = career.Walks + m * now.BB;
    sum.K = career.Strikeouts + m * now.K;
    sum.HBP = career.HitByPitch + m * now.HBP;
    sum.SH = career.SacrificeHits + m * now.SH;
    sum.SF = career.SacrificeFlies + m * now.SF;
    sum.SB = career.StolenBases + m * now.SB;
    sum.CS = career.CaughtStealing + m * now.CS;
  }
  BattingCounts(row, sum);
  BattingRates(row, sum);
}

void AddHistoryPitchingTotals(CardGrid& grid, const store::CareerRecord& career, int m,
                              const HistoryPitchingCounts& now, int outs, int atBatsAgainst) {
  const int last = grid.Rows() - 1;
  if (last < 1) return;
  std::vector<std::string>& row = NewRow(grid);
  HistoryPitchingCounts sum;
  const std::array<std::pair<int, int*>, 16> fields{{{2, &sum.G},    {3, &sum.GS},   {4, &sum.CG},  {6, &sum.H},
                                                      {7, &sum.R},    {8, &sum.ER},   {9, &sum.HR},  {10, &sum.SH},
                                                      {11, &sum.SF},  {12, &sum.HBP}, {13, &sum.BB}, {14, &sum.K},
                                                      {15, &sum.IBB}, {16, &sum.W},   {17, &sum.L},  {19, &sum.Sv}}};
  for (const auto& [col, field] : fields) {
    double total = 0;
    for (int r = 1; r <= last; ++r) total += Cell(grid, r, col);
    *field = static_cast<int>(total);
  }
  if (career.PitchingGames > 0) {
    sum.G = career.PitchingGames + m * now.G;
    sum.GS = career.GamesStarted + m * now.GS;
    sum.CG = career.CompleteGames + m * now.CG;
    sum.H = career.HitsAllowed + m * now.H;
    sum.R = career.RunsAllowed + m * now.R;
    sum.ER = career.EarnedRuns + m * now.ER;
    sum.HR = career.HomeRunsAllowed + m * now.HR;
    sum.SH = career.SacrificeHitsAllowed + m * now.SH;
    sum.SF = career.SacrificeFliesAllowed + m * now.SF;
    sum.HBP = career.HitBatsmen + m * now.HBP;
    sum.BB = career.WalksAllowed + m * now.BB;
    sum.K = career.StrikeoutsPitching + m * now.K;
    sum.IBB = career.IntentionalWalksAllowed + m * now.IBB;
    sum.W = career.Wins + m * now.W;
    sum.L = career.Losses + m * now.L;
    sum.Sv = career.Saves + m * now.Sv;
    grid.Widths[kPct] = 0;
  }
  sum.Outs = outs;
  PitchingCounts(row, sum);
  row[kPct] = WonLost(sum.W, sum.L);
  if (outs > 0) {
    const double innings = outs / 3.0;
    row[kWhip] = store::FormatNumber((sum.BB + sum.H) / innings, "#####.000");
    row[kPAvg] = RateCell(sum.H, atBatsAgainst, "#.000");
    row[kERA] = store::FormatNumber(std::min(EarnedRunAverage(sum.ER, outs), kEraCap), "##0.00");
  }
}

}  // namespace zephra::teams
