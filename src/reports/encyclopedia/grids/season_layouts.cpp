/*
 * Builds the player-season grid in text cells, one layout per report. SetSeasonHeadings first
 * sizes the grid and names its columns, FillSeasonRow then hands each season to the row writer of
 * the layout, and AddTotLine closes a batting or pitching display. The column numbers are the
 * contract between these steps: the TOT line reads the cells back by number, so a column moved in
 * a row writer must move there too. Batting and pitching rows also take figures from the shared
 * statistics results, which the calculators refill for each season.
 */
#include "reports/encyclopedia/grids/season_layouts.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <string_view>
#include <vector>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/encyclopedia/grids/grid_columns.h"
#include "reports/team/team_lines.h"
#include "store/state/cursors.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"
#include "store/setup/setup_state.h"
#include "store/stats/batting_line.h"
#include "store/stats/pitching_line.h"
#include "store/stats/stat_line_results.h"

namespace zephra::reports {

namespace {

// Indexed by the value of EncReport, so the order here must follow that enum.
constexpr std::array<const char*, 7> kReportTexts{"Batting",          "Pitching",          "Fielding", "Offensive Ratings",
                                                  "Pitching Ratings", "Defensive Ratings", "Team"};

std::string Number(long long n) { return std::to_string(n); }
std::string Blank0(long long n) { return n == 0 ? std::string() : Number(n); }

const std::string& Abbreviation(int position) { return narration::Names().PositionAbbreviations[position]; }

// The 18 setup entries land in columns 4 to 21. The fixed headings after the loop replace columns
// 16 and 21, so they have to come last.
void BattingHeadings(store::GridTable& grid) {
  const store::SetupRecord& setup = store::Setup();
  for (int entry = 1; entry <= 18; ++entry) {
    const std::string title = StatColumnTitle(setup.StatColumnLayout(1, entry));
    const bool wide = platform::OneOf(std::string_view(platform::UpperCase(title)), {"G", "AB", "H", "TB", "RBI", "K", "W", "BB", "R", "PA"});
    SetColumn(grid, entry + 3, (wide ? "  " : " ") + store::RightJustified(title, 3), wide ? 540 : 470);
  }
  SetColumn(grid, 16, "Hb", 350);
  for (int col = 21; col <= 23; ++col) SetColumn(grid, col, "  " + StatColumnTitle(col - 6), 530);
  SetColumn(grid, 24, " OPS", 530);
}

// The 22 setup entries land in columns 4 to 25, and the last three are then replaced by fixed
// headings. AddTotLine finds the innings column by its trimmed heading "IP", so the padding added
// here does no harm but another title would stop the innings from being added up.
void PitchingHeadings(store::GridTable& grid) {
  const store::SetupRecord& setup = store::Setup();
  for (int entry = 1; entry <= 22; ++entry) {
    const std::string title = StatColumnTitle(setup.StatColumnLayout(3, entry));
    const std::string key = platform::UpperCase(title);
    std::string heading = " " + store::RightJustified(title, 4);
    if (key == "IP") heading = "   " + heading;
    if (key == "ERA") heading = "  " + heading;
    int width = 500;
    if (key == "SHO") heading = store::RightJustified(title, 3), width = 450;
    if (key == "IP") width = 650;
    if (key == "PCT") width = 575;
    SetColumn(grid, entry + 3, heading, width);
  }
  SetColumn(grid, 23, " WHIP", 625);
  SetColumn(grid, 24, " Avg", 545);
  SetColumn(grid, 25, " ERA", 545);
}

void FixedHeadings(store::GridTable& grid, int first, std::initializer_list<std::pair<const char*, int>> columns) {
  int col = first;
  for (const auto& [heading, width] : columns) SetColumn(grid, col++, heading, width);
}

std::string Rate(double value, const char* pattern) { return store::FormatNumber(value, pattern); }

// Columns 4 to 20 hold counts that AddTotLine can add up; 21 to 24 hold rates that it works out
// afresh. Plate appearances and total bases are derived here: 150 hits with 30 doubles, 5 triples
// and 20 home runs make 150 + 30 + 10 + 60 = 250 total bases.
void BattingRow(store::GridTable& grid, int row, const store::PlayerRecord& p, int set) {
  const SeasonFigures f = FiguresOf(p, set);
  const store::BattingExtraLine& run = p.BattingExtra[set];
  // Takes no argument and leaves its results in the shared StatLines, so it has to run before the
  // rate cells below are read from there.
  store::CalcBattingLine();
  const store::StatLineResults& lines = store::StatLines();
  grid.Cell(row, 3) = "  " + Abbreviation(PrimaryPosition(p));
  const long long counts[] = {run.G, f.AB + f.BB + f.HBP + f.SH + f.SF, f.AB, f.H, f.Doubles, f.Triples, f.HR,
                              f.H + f.Doubles + 2LL * f.Triples + 3LL * f.HR, run.R, f.RBI, f.BB, f.K, f.HBP, f.SH,
                              f.SF, run.SB, run.CS};
  for (int i = 0; i < 17; ++i) grid.Cell(row, 4 + i) = Number(counts[i]);
  grid.Cell(row, 21) = Rate(store::Val(lines.AverageTexts[3]), "#.000");
  grid.Cell(row, 22) = Rate(store::Val(lines.OnBaseTexts[3]), "#.000");
  grid.Cell(row, 23) = Rate(store::Val(lines.SluggingTexts[3]), "#.000");
  // Adds the two rates as shown, not the unrounded ones, so the row agrees with itself: .350 and
  // .450 give .800. Columns 22 and 23 must be filled first.
  grid.Cell(row, 24) = Rate(store::Val(grid.Cell(row, 22)) + store::Val(grid.Cell(row, 23)), "#.000");
}

// Innings go into column 7 as text whose decimal counts thirds, the form OutsOf reads back. The
// season's opposing at-bats have no column of their own, so they reach the TOT line only through
// `totals`; a season must therefore pass through here once.
void PitchingRow(store::GridTable& grid, int row, const store::PlayerRecord& p, int set, PitchingTotals& totals) {
  const SeasonFigures f = FiguresOf(p, set);
  const store::PitchingStatLine& l = p.Pitching[set];
  store::CalcPitchingLine();
  const store::StatLineResults& lines = store::StatLines();
  grid.Cell(row, 3) = Abbreviation(PrimaryPosition(p));
  const long long first[] = {l.G, l.GS, l.CG};
  for (int i = 0; i < 3; ++i) grid.Cell(row, 4 + i) = Number(first[i]);
  grid.Cell(row, 7) = Rate(store::Val(lines.ScratchNumberText2), "####.0");
  const long long counts[] = {f.AgainstH, l.R, l.ER, f.AgainstHR, f.AgainstSH, f.AgainstSF, f.AgainstHBP,
                              f.AgainstBB, f.AgainstK, f.AgainstIBB, l.W, l.L};
  for (int i = 0; i < 12; ++i) grid.Cell(row, 8 + i) = Number(counts[i]);
  grid.Cell(row, 20) = Rate(l.W + l.L > 0 ? static_cast<double>(l.W) / (l.W + l.L) : 0, "#.000");
  grid.Cell(row, 21) = Number(l.Sv);
  grid.Cell(row, 22) = Number(l.ShO);
  // Walks and hits per inning, with outs turned into innings by 3.0 to keep the fraction: 50 walks
  // and 170 hits in 600 outs are 220 / 200 = 1.100. A line without an out shows zero instead of
  // dividing by it.
  grid.Cell(row, 23) = Rate(l.Outs >= 1 ? (f.AgainstBB + f.AgainstH) / (l.Outs / 3.0) : 0, "#####.000");
  grid.Cell(row, 24) = Rate(store::Val(lines.OpponentAverageTexts[3]), "#.000");
  grid.Cell(row, 25) = Rate(store::Val(lines.ScratchNumberText), "##0.00");
  totals.AgainstAB += f.AgainstAB;
  totals.ER += l.ER;
}

// The first position with games uses `row`, and each further one gets a new row at the end with
// the name, club and season copied. Games at positions 4 and 6 thus fill two rows and return 2. A
// season with no matching position keeps its one row with the fielding cells empty and still
// returns 1. A `chosen` outside 1 to 9 means no restriction.
int FieldingRows(store::GridTable& grid, int row, const store::PlayerRecord& p, int set, int chosen) {
  int filled = 0;
  int last = row;
  for (int position = 1; position <= 9; ++position) {
    const store::FieldingStatLine& l = p.Fielding(position, set);
    if (l.G == 0 || (chosen >= 1 && chosen <= 9 && position != chosen)) continue;
    int r = row;
    if (filled > 0) {
      r = grid.AddRow();
      grid.SetRowHeight(r, grid.RowHeight(0));
      for (int col = 0; col <= 2; ++col) grid.Cell(r, col) = grid.Cell(row, col);
    }
    ++filled;
    last = r;
    grid.Cell(r, 3) = "  " + Abbreviation(position);
    grid.Cell(r, 4) = Number(l.G);
    grid.Cell(r, 5) = Blank0(l.GS);
    grid.Cell(r, 6) = Number(l.PO);
    grid.Cell(r, 7) = Number(l.A);
    grid.Cell(r, 8) = Number(l.E);
    grid.Cell(r, 9) = Number(l.DP);
    grid.Cell(r, 10) = Number(l.TP);
    grid.Cell(r, 11) = set != 1 ? Number(l.Great) : "";
    // The divisor is at least 1, so a position played without a chance shows a zero rate. With 200
    // putouts, 300 assists and 10 errors the rate is 500 / 510, shown as .980.
    const int chances = l.PO + l.A + l.E;
    grid.Cell(r, 13) = Rate((l.PO + l.A) / static_cast<double>(chances < 1 ? 1 : chances), "#.000");
  }
  // Passed balls are kept per stat set, not per position, so they are shown once, on the last row
  // filled for the season.
  if (p.PassedBalls[set] != 0) grid.Cell(last, 12) = Number(p.PassedBalls[set]);
  return std::max(filled, 1);
}

// Codes 100 to 104 pick the prefix; 100 and codes outside the range give none. Code 103 with
// batter type 2 reads "Fly/Dead", and a batter type other than 1 or 2 reads "Spray".
std::string BattedBallText(const store::PlayerRecord& p) {
  static constexpr std::array<const char*, 5> kTypes{"", "GB+/", "GB/", "Fly/", "Fly+/"};
  const int type = p.BatterGB;
  const std::string typeText = type >= 100 && type <= 104 ? kTypes[static_cast<std::size_t>(type - 100)] : "";
  return typeText + (p.BatterType == 1 ? "Pull" : p.BatterType == 2 ? "Dead" : "Spray");
}

void OffensiveRow(store::GridTable& grid, int row, const store::PlayerRecord& p) {
  grid.Cell(row, 4) = BattedBallText(p);
  grid.Cell(row, 5) = Number(p.BaseRun);
  // The jump and the two bunt ratings are stored 100 too high, so a stored 103 shows as 3. The
  // other ratings in this row are shown as stored.
  grid.Cell(row, 6) = Number(p.SBJump - 100);
  grid.Cell(row, 7) = Number(p.BuntSac - 100);
  grid.Cell(row, 8) = Number(p.BuntHit - 100);
  grid.Cell(row, 9) = Number(p.HitAndRun);
  grid.Cell(row, 10) = Number(p.Power[1]);
  grid.Cell(row, 11) = Number(p.Power[2]);
}

std::string RoleText(int role) {
  static constexpr std::array<const char*, 3> kRoles{"-", "+", "++"};
  return role >= 0 && role <= 2 ? kRoles[static_cast<std::size_t>(role)] : "";
}

// Codes below 100 count as 100, which keeps the index from going negative; 103 reads name 3. An
// empty name gives one blank and returns before name[0] is touched.
std::string SpecialtyText(int code) {
  code = std::max(code, 100);
  // Codes past the pitch names show as an empty name.
  std::string name = code <= 110 ? narration::Names().PitchTypeNames[code - 100] : std::string();
  if (name.empty()) return " ";
  // The cast to unsigned char is needed because toupper is undefined for a negative char.
  name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  return name;
}

void PitchingRatingsRow(store::GridTable& grid, int row, const store::PlayerRecord& p) {
  static constexpr std::array<const char*, 9> kTypes{"Standard", "GB+++", "GB++", "GB+",   "GB",
                                                     "Fly",      "Fly+",  "Fly++", "Fly+++"};
  const int type = p.PitcherType;
  grid.Cell(row, 4) = type >= 100 && type <= 108 ? kTypes[static_cast<std::size_t>(type - 100)] : "";
  grid.Cell(row, 5) = SpecialtyText(p.SpecialtyPitch);
  grid.Cell(row, 6) = Number(p.FastballSpeed);
  grid.Cell(row, 7) = Blank0(p.HoldRunners);
  // A locked rating carries the estimate in brackets, as in "7(6)". The last test clears the whole
  // text, estimate included, when the rating is 0 and stat set 1 has no games pitched.
  std::string clutch = Number(p.ClutchPitching);
  if (p.ClutchLocked == 1) clutch += "(" + Number(ClutchEstimate(p)) + ")";
  if (p.ClutchPitching == 0 && p.Pitching[1].G == 0) clutch.clear();
  grid.Cell(row, 8) = clutch;
  grid.Cell(row, 9) = RoleText(p.StarterRating);
  grid.Cell(row, 10) = RoleText(p.ReliefRating);
  grid.Cell(row, 11) = RoleText(p.CloserRating);
}

void DefensiveRow(store::GridTable& grid, int row, const store::PlayerRecord& p) {
  for (int position = 1; position <= 9; ++position) grid.Cell(row, 3 + position) = Blank0(p.Range[position]);
  grid.Cell(row, 13) = Blank0(p.OutfieldArm);
  grid.Cell(row, 14) = Blank0(p.CatcherArm);
  grid.Cell(row, 15) = Blank0(p.PBRate);
  grid.Cell(row, 16) = Blank0(p.DPPivot);
}

}  // namespace

// The digit after the point counts thirds of an inning, not tenths, so "6.2" is 18 + 2 = 20 outs
// and a ".0" adds nothing.
long long OutsOf(const std::string& cell) {
  std::string_view text = platform::Trimmed(cell);
  long long outs = 3 * store::Int(store::Val(text));
  if (text.ends_with(".1")) outs += 1;
  if (text.ends_with(".2")) outs += 2;
  return outs;
}

// The integer division is intended: 20 outs are 6 whole innings plus 2 / 10.0, written "6.2".
std::string InningsTotalText(long long outs) {
  return outs % 3 != 0 ? store::FormatNumber(outs / 3 + (outs % 3) / 10.0, "##0.#") : Number(outs / 3);
}

const char* ReportText(EncReport report) { return kReportTexts[static_cast<std::size_t>(report)]; }

// "*" marks a left-handed batter or, in the pitching layout, a left-handed thrower; "#" marks bats
// of "S" or "B". The other layouts get the bare name.
std::string SeasonName(const store::PlayerRecord& p, EncReport report) {
  std::string name = std::string(platform::TrimmedText(p.LastName.Str())) + "," +
                     std::string(platform::TrimmedText(p.FirstName.Str()));
  const std::string bats = p.Bats.Str();
  if (report == EncReport::Batting || report == EncReport::OffensiveRatings) {
    if (bats == "L") name += "*";
    if (bats == "S" || bats == "B") name += "#";
  } else if (report == EncReport::Pitching && p.Throws.Str() == "L") {
    name += "*";
  }
  return name;
}

// Compares the runs the opposing batting line predicts with the earned run average. With 800
// at-bats, 200 hits, 40 doubles, 20 home runs and 80 walks, total bases are 300 and runs 280 *
// 320.8 / 880 = 102.1; over 600 / 26 = 23.1 games and divided by 1.2 that is 3.69. Against an
// average of 3.00 the ratio is 3.69 / 1.075 / 3.00 = 1.14, which gives 7.
int ClutchEstimate(const store::PlayerRecord& p) {
  const store::PitchingStatLine& l = p.Pitching[1];
  // Formatting and reading back rounds the average to two decimals. No outs give 0, which skips
  // the ratio below and so also avoids a division by zero.
  const double era = l.Outs >= 1 ? store::Val(store::FormatNumber(9.0 * l.ER / (l.Outs / 3.0), "#0.00")) : 0;
  const SeasonFigures f = FiguresOf(p, 1);
  const double tb = f.AgainstH + f.AgainstDoubles + 2.0 * f.AgainstTriples + 3.0 * f.AgainstHR;
  const double d = std::max<double>(1, f.AgainstAB + f.AgainstBB + f.AgainstHBP + f.AgainstSH + f.AgainstSF);
  const double runs = (f.AgainstH + f.AgainstBB + f.AgainstHBP) *
                      (tb + 0.26 * (f.AgainstBB + f.AgainstHBP) + 0.52 * (f.AgainstSH + f.AgainstSF)) / d;
  const double games = std::max(1.0, (f.AgainstAB - f.AgainstH) / 26.0);
  const double average = runs / games / 1.2;
  int estimate = 0;
  if (era != 0) {
    const double r = average / 1.075 / era;
    // The bounds must stay in falling order because the first one met decides: 1.02 misses 1.05
    // and takes 5 from 0.95. A ratio under 0.01 meets none and leaves 0.
    static constexpr std::array<std::pair<double, int>, 9> kBands{
        {{1.2, 9}, {1.15, 8}, {1.1, 7}, {1.05, 6}, {0.95, 5}, {0.9, 4}, {0.85, 3}, {0.8, 2}, {0.01, 1}}};
    if (r > 1.25) {
      estimate = 10;
    } else {
      for (const auto& [bound, value] : kBands) {
        if (r >= bound) {
          estimate = value;
          break;
        }
      }
    }
  }
  estimate = std::clamp(estimate, 0, 10);
  // An estimate below 7 is replaced when the season has at least 21 saves: 35 saves turn a 3 into
  // a 6. Estimates of 7 and more stand.
  if (estimate < 7) {
    if (l.Sv > 40) estimate = 7;
    else if (l.Sv >= 31) estimate = 6;
    else if (l.Sv >= 21) estimate = 5;
  }
  return estimate;
}

void SetSeasonHeadings(store::GridTable& grid, EncReport report) {
  // Has to come before the column count and the heading text are looked up, as kColumns has no
  // entry for Team.
  if (report == EncReport::Team) report = EncReport::Batting;
  static constexpr std::array<int, 6> kColumns{25, 26, 14, 12, 12, 17};
  grid.SetCols(kColumns[static_cast<std::size_t>(std::min(report, EncReport::DefensiveRatings))]);
  // Headings of an earlier layout would otherwise remain in columns that get no title below, such
  // as 1 to 3.
  for (int col = 0; col < grid.Cols(); ++col) grid.Cell(0, col).clear();
  SetColumn(grid, 0, ReportText(report), 1920);
  switch (report) {
    case EncReport::Batting:
    case EncReport::Team:  // never reaches here: the player tab shows it as batting
      BattingHeadings(grid);
      break;
    case EncReport::Pitching:
      PitchingHeadings(grid);
      break;
    case EncReport::Fielding:
      for (int col = 4; col <= 13; ++col) grid.SetColWidth(col, 560);
      FixedHeadings(grid, 4, {{"    G", 560}, {"   GS", 560}, {"   PO", 560}, {"     A", 560}, {"     E", 560},
                              {"   DP", 560}, {"   TP", 560}, {"Great", 560}, {"   PB", 560}, {"    %", 560}});
      break;
    case EncReport::OffensiveRatings:
      FixedHeadings(grid, 4, {{"Type", 1000}, {"  Base Run", 1000}, {"       Jump", 1000}, {"  Bunt-Sac", 1000},
                              {"   Bunt-Hit", 1000}, {"  Hit & Run", 1000}, {"Power vs L", 1060}, {"Power vs R", 1060}});
      break;
    case EncReport::PitchingRatings:
      FixedHeadings(grid, 4, {{"Type", 1000}, {"Specialty", 1000}, {"Fastball", 800}, {"   Hold", 670},
                              {" Clutch", 670}, {"Starter", 670}, {"Relief", 670}, {"Closer", 670}});
      break;
    case EncReport::DefensiveRatings:
      for (int position = 1; position <= 9; ++position) SetColumn(grid, 3 + position, "  Pos-" + Abbreviation(position), 845);
      FixedHeadings(grid, 13, {{"  Arm-OF", 845}, {"   Arm-C", 845}, {"PB Rate", 845}, {"DP Pivot", 845}});
      break;
  }
}

// The caller needs the returned count to keep its record list in step with the grid; only the
// fielding layout can return more than 1.
int FillSeasonRow(store::GridTable& grid, int row, const store::PlayerRecord& p, EncReport report, int statSet,
                  int position, PitchingTotals& totals) {
  grid.Cell(row, 0) = SeasonName(p, report);
  grid.Cell(row, 1) = platform::Padded(p.FranchiseCode.Str(), 3);
  grid.Cell(row, 2) = Number(p.Season);
  switch (report) {
    case EncReport::Batting:
    case EncReport::Team:
      BattingRow(grid, row, p, statSet);
      return 1;
    case EncReport::Pitching:
      PitchingRow(grid, row, p, statSet, totals);
      return 1;
    case EncReport::Fielding:
      return FieldingRows(grid, row, p, statSet, position);
    case EncReport::OffensiveRatings:
      OffensiveRow(grid, row, p);
      return 1;
    case EncReport::PitchingRatings:
      PitchingRatingsRow(grid, row, p);
      return 1;
    case EncReport::DefensiveRatings:
      DefensiveRow(grid, row, p);
      return 1;
  }
  return 1;
}

// Adds up the cell texts of all rows below the heading, so it must run once, after the last season
// is filled; a second call would count the first TOT line as a season.
void AddTotLine(store::GridTable& grid, EncReport report, const PitchingTotals& totals) {
  std::vector<double> sums(static_cast<std::size_t>(grid.Cols()), 0);
  long long outs = 0;
  for (int row = 1; row < grid.Rows(); ++row) {
    for (int col = 3; col < grid.Cols(); ++col) {
      // Innings are added as outs because their decimals are thirds: 6.2 and 6.2 are 40 outs, or
      // 13.1, where plain addition would give 12.4.
      if (platform::UpperCase(platform::Trimmed(grid.Cell(0, col))) == "IP") {
        outs += OutsOf(grid.Cell(row, col));
      } else {
        sums[col] += store::Val(grid.Cell(row, col));
      }
    }
  }
  const int tot = grid.AddRow();
  grid.SetRowHeight(tot, grid.RowHeight(0));
  grid.Cell(tot, 2) = "TOT";
  const auto s = [&sums](int col) { return sums[static_cast<std::size_t>(col)]; };
  if (report == EncReport::Pitching) {
    sums[7] = static_cast<double>(outs);
    // This loop also writes the plain sums of columns 7, 20 and 23, which mean nothing as innings
    // or rates; the lines after it replace them and must stay below.
    for (int col = 4; col <= 23; ++col) grid.Cell(tot, col) = store::KeyText(s(col));
    grid.Cell(tot, 7) = InningsTotalText(outs);
    grid.Cell(tot, 20) = Rate(s(18) + s(19) > 0 ? s(18) / (s(18) + s(19)) : 0, "#.000");
    grid.Cell(tot, 23) = Rate(outs > 0 ? (s(8) + s(15)) / (outs / 3.0) : 0, "#####.000");
    grid.Cell(tot, 24) = Rate(totals.AgainstAB != 0 ? s(8) / static_cast<double>(totals.AgainstAB) : 0, "#.000");
    // Earned runs times 27 over outs is the average per nine innings: 70 runs in 600 outs give
    // 3.15. The cap holds extreme values to five digits before the point.
    grid.Cell(tot, 25) = Rate(outs > 0 ? std::min(99999.0, 27.0 * totals.ER / outs) : 0, "####0.00");
    return;
  }
  // Every report other than Pitching ends up here, with the column numbers of BattingRow: 6
  // at-bats, 7 hits, 14 walks, 16 hit by pitch, 18 sacrifice flies.
  for (int col = 4; col <= 20; ++col) grid.Cell(tot, col) = store::KeyText(s(col));
  const double ab = s(6), h = s(7);
  // Sacrifice hits in column 17 stay out of the divisor. 150 hits, 60 walks and 5 hit batsmen over
  // 500 + 60 + 5 + 5 give 215 / 570 = .377.
  const double onBaseDivisor = ab + s(14) + s(16) + s(18);
  const double onBase = onBaseDivisor >= 1 ? (h + s(14) + s(16)) / onBaseDivisor : 0;
  const double slugging = ab != 0 ? (h + s(8) + 2 * s(9) + 3 * s(10)) / ab : 0;
  grid.Cell(tot, 21) = Rate(h != 0 ? h / ab : 0, "#.000");
  grid.Cell(tot, 22) = Rate(onBase, "#.000");
  grid.Cell(tot, 23) = Rate(slugging, "#.000");
  grid.Cell(tot, 24) = Rate(store::Val(grid.Cell(tot, 22)) + store::Val(grid.Cell(tot, 23)), "#.000");
}

}  // namespace zephra::reports
