/*
 * Builds the header row, the column widths and the cells of the free-agent list. Headers and cells
 * come from separate functions that must add the same columns in the same order: five leading
 * ones, those of the layout, then four at the end. Switched-off columns keep their place with
 * width 0, so a column's index does not depend on the switches. The list code relies on this when
 * it addresses the age column by index 4 and the salary columns from the end.
 */
#include "teams/draft/pool/pool_columns.h"

#include <algorithm>
#include <array>

#include "narration/vocabulary/word_lists.h"
#include "store/basics/numbers.h"

namespace zephra::teams {

namespace {

using store::FormatNumber;

struct Column {
  const char* Header;
  int Width;
};

// One header for each of the positions 2 to 9, in the order in which `RangeCells` adds its values.
constexpr std::array<const char*, 8> kRangeHeaders = {"  C", "1", "2", "3", "  S", "  L", "  C", "  R"};

// The order must follow `BattingCells`: twelve counts, then the four averages. The range columns
// are added separately.
constexpr std::array<Column, 16> kBatting = {{{"   G", 375}, {"   AB", 425}, {"     H", 425}, {"   2B", 425},
                                              {"   3B", 425}, {"  HR", 425}, {"    R", 425}, {" RBI", 425},
                                              {"   BB", 425}, {"     K", 425}, {"   SB", 425}, {"  CS", 425},
                                              {" Avg", 455}, {"   OB", 455}, {" SLG", 455}, {" OPS", 520}}};

// The order must follow `PitchingCells`, from the earned run average to the EPC.
constexpr std::array<Column, 17> kPitching = {{{"  ERA", 550}, {"     W", 475}, {"      L", 475}, {"    SV", 475},
                                               {"     G", 475}, {"  GS", 475}, {"     IP", 600}, {"     H", 475},
                                               {"   HR", 475}, {"   BB", 475}, {"     K", 475}, {"  H/9", 475},
                                               {" HR/9", 475}, {"  W/9", 475}, {"  K/9", 475}, {" Whip", 550},
                                               {" EPC", 550}}};

constexpr std::array<Column, 3> kGeneral = {{{"     G", 480}, {"  AB", 480}, {"    IP", 550}}};

std::string Count(int n) { return std::to_string(n); }

// The two real-season split lines added together, in int: a byte field of
// two lines may pass 255.
struct Line {
  int AB, H, D, T, HR, BB, K, RBI, HBP, SF;
};

Line SplitSum(const store::BattingStatLine& a, const store::BattingStatLine& b) {
  return {a.AB + b.AB, a.H + b.H, a.Doubles + b.Doubles, a.Triples + b.Triples, a.HR + b.HR,
          a.BB + b.BB, a.K + b.K,  a.RBI + b.RBI,         a.HBP + b.HBP,         a.SF + b.SF};
}

void RangeCells(const store::PlayerRecord& p, std::vector<std::string>& cells) {
  for (int position = 2; position <= 9; ++position) {
    const int range = p.Range[position];
    // A range outside 1..10 shows as 0, the same as a position he does not play.
    cells.push_back(range >= 1 && range <= 10 ? Count(range) : "0");
  }
}

std::string PositionCell(int position) {
  // Zero means no fielding games and leaves the cell empty; it must not reach the abbreviation
  // table.
  if (position == 0) return "";
  const std::string abbreviation(narration::kPositionAbbreviations[static_cast<std::size_t>(position)]);
  // Leading blanks differ by position: two for 1 and 2, none for 3 to 6, one for 7 to 9.
  if (position <= 2) return "  " + abbreviation;
  if (position >= 7) return " " + abbreviation;
  return abbreviation;
}

void BattingCells(const store::PlayerRecord& p, std::vector<std::string>& cells) {
  const Line b = SplitSum(p.Batting(1, 1), p.Batting(1, 2));
  const store::BattingExtraLine& x = p.BattingExtra[1];
  for (int n : {int{x.G}, b.AB, b.H, b.D, b.T, b.HR, int{x.R}, b.RBI, b.BB, b.K, int{x.SB}, int{x.CS}}) {
    cells.push_back(Count(n));
  }
  // Each average has its own guard, so a player without at-bats shows zero instead of dividing by
  // it.
  const double average = b.AB == 0 ? 0 : static_cast<double>(b.H) / b.AB;
  // At-bats, walks, hit batsmen and sacrifice flies; a player with walks but no at-bats still gets
  // an on-base average.
  const int reach = b.AB + b.BB + b.HBP + b.SF;
  const double onBase = reach == 0 ? 0 : static_cast<double>(b.H + b.BB + b.HBP) / reach;
  // Every hit already counts one base in H, so doubles add one more, triples two and home runs
  // three: 150 hits with 30 doubles, 5 triples and 20 homers in 500 at-bats are 250 / 500 = .500.
  const double slugging = b.AB == 0 ? 0 : static_cast<double>(b.H + b.D + 2 * b.T + 3 * b.HR) / b.AB;
  cells.push_back(FormatNumber(average, "#.000"));
  cells.push_back(FormatNumber(onBase, "#.000"));
  cells.push_back(FormatNumber(slugging, "#.000"));
  // Adds the unrounded figures, so the last digit can differ from the sum of the two cells before
  // it.
  cells.push_back(FormatNumber(onBase + slugging, "#.000"));
  RangeCells(p, cells);
}

void PitchingCells(const store::PlayerRecord& p, const PoolValues& v, std::vector<std::string>& cells) {
  const store::PitchingStatLine& s = p.Pitching[1];
  const Line a = SplitSum(p.Against(1, 1), p.Against(1, 2));
  // The outs are divided by 3.0 to keep the thirds of an inning; integer division would drop them.
  cells.push_back(FormatNumber(s.Outs < 1 ? 0 : s.ER * 9 / (s.Outs / 3.0), "#0.00"));
  for (int n : {int{s.W}, int{s.L}, int{s.Sv}, int{s.G}, int{s.GS}}) cells.push_back(Count(n));
  cells.push_back(FormatNumber(InningsInThirds(s.Outs), "#0.0"));
  // Hits, homers, walks and strikeouts come from the batting lines against him, not from his
  // pitching line.
  for (int n : {a.H, a.HR, a.BB, a.K}) cells.push_back(Count(n));
  // A pitcher without an out shows large rates instead of failing.
  const double innings = s.Outs == 0 ? 0.3333 : s.Outs / 3.0;
  // Two hits without an out show as 9 x 2 / 0.3333, about 54 per nine innings.
  for (int n : {a.H, a.HR, a.BB, a.K}) cells.push_back(FormatNumber(9.0 * n / innings, "##0.0"));
  cells.push_back(FormatNumber((a.BB + a.H) / innings, "#0.000"));
  cells.push_back(Count(v.Epc));
}

void GeneralCells(const store::PlayerRecord& p, std::vector<std::string>& cells) {
  // The larger of the two game counts, not their sum, so a game in which he both batted and
  // pitched is not counted twice.
  cells.push_back(Count(std::max<int>(p.BattingExtra[1].G, p.Pitching[1].G)));
  cells.push_back(Count(p.Batting(1, 1).AB + p.Batting(1, 2).AB));
  cells.push_back(FormatNumber(InningsInThirds(p.Pitching[1].Outs), "##.#"));
  RangeCells(p, cells);
  // The empty cell matches the blank column that `PoolHeaders` adds after the ranges in this
  // layout.
  cells.emplace_back();
}

template <std::size_t N>
void Add(const std::array<Column, N>& table, std::vector<std::string>& headers, std::vector<int>& widths) {
  for (const Column& c : table) {
    headers.emplace_back(c.Header);
    widths.push_back(c.Width);
  }
}

void AddRanges(int width, std::vector<std::string>& headers, std::vector<int>& widths) {
  for (const char* header : kRangeHeaders) {
    headers.emplace_back(header);
    widths.push_back(width);
  }
}

}  // namespace

int PoolPrimaryPosition(const store::PlayerRecord& p) {
  int best = 0;
  int most = 0;
  for (int position = 1; position <= 9; ++position) {
    // The count starts at 0 and only a larger one replaces it: 40 games at both 4 and 6 give
    // position 4, and no games at all leave 0.
    if (p.Fielding(position, 1).G > most) {
      most = p.Fielding(position, 1).G;
      best = position;
    }
  }
  return best;
}

double InningsInThirds(int outs) {
  const auto whole = store::Int(outs / 3.0);
  // The digit after the point counts outs and is not a decimal fraction: 45.2 means 45 and two
  // thirds. Use the outs themselves for calculations, as the rates above do.
  return static_cast<double>(whole) + static_cast<double>(outs - 3 * whole) / 10;
}

void PoolHeaders(const PoolColumnSwitches& s, std::vector<std::string>& headers, std::vector<int>& widths) {
  // The first five columns are number, name, original team, position and age. The number has width
  // 0 but must stay, since the list finds a row's player by it.
  headers = {"", s.NameHeader, "", "", "Age"};
  widths = {0, 1320, s.OriginalTeam ? 400 : 0, 320, s.Layout == 0 ? 425 : 520};
  switch (s.Layout) {
    case 0:
      Add(kBatting, headers, widths);
      AddRanges(300, headers, widths);
      break;
    case 1:
      Add(kPitching, headers, widths);
      break;
    // Any layout other than 0 and 1 is general, here and in `PoolRow`; both must treat an unknown
    // value alike.
    default:
      Add(kGeneral, headers, widths);
      AddRanges(350, headers, widths);
      headers.emplace_back();
      widths.push_back(350);
      break;
  }
  headers.push_back(s.War ? " WAR" : "");
  widths.push_back(s.War ? 450 : 0);
  headers.push_back(s.Rating ? "Rating" : "");
  widths.push_back(s.Rating ? 500 : 0);
  // This column always has width 0 and holds the plain salary figure; the one after it holds the
  // formatted figure.
  headers.emplace_back();
  widths.push_back(0);
  headers.push_back(s.SalaryScale == 1 ? "   Salary" : "    Value");
  widths.push_back(s.Salary ? 800 : 0);
}

void PoolRow(const PoolColumnSwitches& s, int number, const store::PlayerRecord& p, const PoolValues& v,
             std::vector<std::string>& cells) {
  cells.clear();
  cells.push_back(Count(number));
  cells.push_back(p.LastName.Str() + "," + p.FirstName.Str());
  // The original team shows only with a marker of 99; otherwise the cell is empty.
  cells.push_back(p.OriginalTeamMarker == 99 ? p.OriginalTeam.Str() : "");
  cells.push_back(PositionCell(v.Position));
  cells.push_back(p.Age == 0 ? "" : Count(p.Age));
  switch (s.Layout) {
    case 0:
      BattingCells(p, cells);
      break;
    case 1:
      PitchingCells(p, v, cells);
      break;
    default:
      GeneralCells(p, cells);
      break;
  }
  cells.push_back(FormatNumber(v.War, "####.0"));
  // The rating is shown in tenths: 87 becomes 8.7.
  cells.push_back(FormatNumber(v.Rating / 10.0, "####.0"));
  switch (s.SalaryScale) {
    case 0:
      cells.push_back(Count(v.Salary));
      // The salary is kept in units of 10000, so 250 shows as 2500000. Scale 1 below shows the
      // real salary unscaled.
      cells.push_back(FormatNumber(v.Salary * 10000.0, "#########"));
      break;
    case 1:
      cells.push_back(Count(v.RealSalary));
      cells.push_back(FormatNumber(v.RealSalary, "#########"));
      break;
    default:
      // Other scales have no figure, but both cells are still needed to keep the row as long as
      // the header.
      cells.emplace_back();
      cells.emplace_back();
      break;
  }
}

}  // namespace zephra::teams
