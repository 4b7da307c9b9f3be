/*
 * Lists the careers of the current encyclopedia that pass the filter boxes. CareerDisplay reads
 * the career file into the shared CareerTable, runs each career through Passes unless a combo
 * search already kept it, and has FillRows write its grid rows in one of three layouts. Headings
 * and FillRows must agree on column positions, since nothing ties them together but the numbers.
 * FoundRecords gets one career number per grid row, which lets a row be traced back to its career.
 */
#include "reports/encyclopedia/grids/career_display.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/encyclopedia/encyclopedia_state.h"
#include "reports/encyclopedia/grids/grid_columns.h"
#include "reports/encyclopedia/grids/season_layouts.h"
#include "store/state/cursors.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"
#include "store/records/players/career_record.h"
#include "store/records/record_file.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/career_file.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

constexpr std::uint8_t kCareerCheckByte = 99;

std::string Number(long long n) { return std::to_string(n); }
// A zero becomes an empty cell, where Number would show "0".
std::string Blank0(long long n) { return n == 0 ? std::string() : Number(n); }
std::string Rate(double value, const char* pattern) { return store::FormatNumber(value, pattern); }
// An empty denominator gives 0 instead of a division by zero, so a career without at-bats shows a
// zero rate.
double Share(double part, double whole) { return whole != 0 ? part / whole : 0; }

// The layout a report choice shows: pitching and fielding, else batting.
EncReport LayoutOf(EncReport report) {
  return report == EncReport::Pitching || report == EncReport::Fielding ? report : EncReport::Batting;
}

// SetCols comes first in each branch because the column calls after it need the columns to exist.
// Column 1 keeps a blank heading over the team code, and entries 1..18 of the stored layout go to
// columns 2..19.
void Headings(store::GridTable& grid, EncReport report, EncReport layout) {
  const store::SetupRecord& setup = store::Setup();
  if (layout == EncReport::Batting) {
    grid.SetCols(24);
    for (int col = 1; col <= 19; ++col) SetColumn(grid, col, "", 575);
    for (int entry = 1; entry <= 18; ++entry) grid.Cell(0, entry + 1) = "  " + FittedTitle(StatColumnTitle(setup.StatColumnLayout(1, entry)), 3);
    // Columns 20..22 take titles 15..17, for example column 20 takes title 20 - 5 = 15.
    for (int col = 20; col <= 22; ++col) SetColumn(grid, col, " " + StatColumnTitle(col - 5), 525);
    SetColumn(grid, 23, " OPS", 550);
    for (int col = 1; col <= 19; ++col) {
      // FillRows writes HitByPitch among the batting counts and has no figure for "IB", so a title
      // of that name is replaced.
      if (platform::Trimmed(grid.Cell(0, col)) == "IB") grid.Cell(0, col) = "  Hbp";
    }
  } else if (layout == EncReport::Pitching) {
    grid.SetCols(23);
    for (int col = 1; col <= 19; ++col) SetColumn(grid, col, "", 575);
    for (int entry = 1; entry <= 18; ++entry) {
      const std::string title = StatColumnTitle(setup.StatColumnLayout(3, entry));
      // Innings need a wider column than the counts because their text has a decimal part.
      const bool innings = platform::UpperCase(title) == "IP";
      SetColumn(grid, entry + 1, (innings ? "  " : "") + FittedTitle(title, 4), innings ? 700 : 575);
    }
    SetColumn(grid, 20, " WHIP", 650);
    SetColumn(grid, 21, " Avg", 600);
    SetColumn(grid, 22, " ERA", 600);
  } else {
    grid.SetCols(13);
    SetColumn(grid, 1, "", 450);
    static constexpr const char* kHeadings[] = {"",      "   G",  "  GS", "   PO", "     A", "     E",
                                                "   DP", "   TP", "Great", "   PB", "    %"};
    for (int i = 0; i < 11; ++i) SetColumn(grid, 2 + i, kHeadings[i], 550);
  }
  SetColumn(grid, 0, ReportText(report), 1950);
}

long long PlateAppearances(const store::CareerRecord& c) {
  // The first term is widened so that the whole sum is done in long long. 500 at-bats, 60 walks, 5
  // hit by pitch, 3 sacrifice hits and 4 sacrifice flies give 572.
  return static_cast<long long>(c.AtBats) + c.Walks + c.HitByPitch + c.SacrificeHits + c.SacrificeFlies;
}

int FieldingGames(const store::CareerRecord& c) {
  int games = 0;
  for (int position = 1; position <= 9; ++position) games += c.FieldingGames[position];
  return games;
}

// Outs become innings by dividing by 3: 70 earned runs in 600 outs are 9 * 70 / 200 = 3.15. No
// outs gives 0, which callers must not take for a perfect figure.
double Era(const store::CareerRecord& c) { return c.Outs > 0 ? 9.0 * c.EarnedRuns / (c.Outs / 3.0) : 0; }

// Tests run from the record's own state to the box minimums, and the first failure ends the work.
// It may change both arguments: the career's CheckByte and TeamCode, and the text of the average
// box.
bool Passes(store::CareerRecord& c, EncyclopediaBoxes& boxes, EncReport layout) {
  // A record without the check byte has its team code blanked before the code is tested below.
  // Reversing the two steps would refuse such a record for its old code.
  if (c.CheckByte != kCareerCheckByte) {
    c.CheckByte = kCareerCheckByte;
    c.TeamCode = "";
  }
  if (c.LastName.Str().empty() || !c.TeamCode.Str().empty()) return false;
  // Both sides must agree: a playoff career is refused outside the playoff choice, and other
  // careers are refused within it.
  if ((c.PlayoffMark == store::kPlayoffCopyMark) != (boxes.Statistics == kPlayoffStatistics)) return false;
  if (layout == EncReport::Batting && PlateAppearances(c) == 0) return false;
  if (layout == EncReport::Pitching && c.PitchingGames == 0) return false;
  if (layout == EncReport::Fielding && FieldingGames(c) == 0) return false;
  if (!BoxBlank(boxes.FirstText) && !BeginsWithBox(c.FirstName.Str(), boxes.FirstText)) return false;
  if (!BoxBlank(boxes.LastText) && !BeginsWithBox(c.LastName.Str(), boxes.LastText)) return false;
  const int position = boxes.Position;
  // The fielding boxes are compared with the one chosen position. With position 0, "All", they
  // have no effect.
  if (position >= 1 && position <= 9) {
    if (BelowMinimum(boxes.FldGText, c.FieldingGames[position])) return false;
    if (BelowMinimum(boxes.FldEText, c.FieldingErrors[position])) return false;
    if (layout == EncReport::Fielding && c.FieldingGames[position] == 0) return false;
  }
  NormaliseAverageBox(boxes.AvgText);
  const double average = store::Val(boxes.AvgText);
  // A box value of 0 or less switches the test off. Otherwise 120 hits in 400 at-bats, .300, fails
  // a box of .310, and a career without at-bats fails outright.
  if (average > 0 && (c.AtBats == 0 || Share(c.Hits, c.AtBats) < average)) return false;
  const double maxEra = store::Val(boxes.ERAText);
  // This is an upper limit, unlike the other figures. Careers without outs are refused by name
  // because Era gives them 0, which would pass.
  if (maxEra > 0 && (c.Outs == 0 || Era(c) > maxEra)) return false;
  // The pairs refer to the box texts instead of copying them. Innings are compared as true thirds,
  // so 299 outs count as 99.67 and miss a minimum of 100.
  const std::pair<const std::string&, double> minimums[] = {
      {boxes.ABText, c.AtBats},       {boxes.Htext, c.Hits},          {boxes.DText, c.Doubles},
      {boxes.TText, c.Triples},       {boxes.HRText, c.HomeRuns},     {boxes.RBItext, c.RunsBattedIn},
      {boxes.SBtext, c.StolenBases},  {boxes.Rtext, c.Runs},          {boxes.IPText, c.Outs / 3.0},
      {boxes.WINText, c.Wins},        {boxes.LOSSText, c.Losses},     {boxes.SAVEText, c.Saves},
      {boxes.BBtext, c.WalksAllowed}, {boxes.KText, c.StrikeoutsPitching}, {boxes.CGtext, c.CompleteGames},
      {boxes.Gtext, c.PitchingGames},
  };
  for (const auto& [box, figure] : minimums) {
    if (BelowMinimum(box, figure)) return false;
  }
  return true;
}

std::string Name(const store::CareerRecord& c, EncReport layout) {
  std::string name = c.LastName.Str() + "," + c.FirstName.Str();
  if (layout == EncReport::Batting) {
    if (c.Bats.Raw() == "L") name += "*";
    if (c.Bats.Raw() == "S") name += "#";
  } else if (layout == EncReport::Pitching && c.Throws.Raw() == "L") {
    name += "*";
  }
  return name;
}

// Writes the counts into neighbouring columns from `first` on, so the order of a caller's list
// decides which heading each figure stands under.
void Put(store::GridTable& grid, int row, int first, std::initializer_list<long long> counts) {
  for (const long long n : counts) grid.Cell(row, first++) = Number(n);
}

// Fills the career's rows from `row` on; returns how many it made.
int FillRows(store::GridTable& grid, int row, const store::CareerRecord& c, EncReport layout, int chosen) {
  const std::string name = Name(c, layout);
  const std::string code = store::LeftPadded(c.TeamCode.Str(), 3);
  if (layout == EncReport::Batting) {
    grid.Cell(row, 0) = name, grid.Cell(row, 1) = code;
    // Hits already count each extra-base hit once, so doubles add 1, triples 2 and home runs 3.
    // 150 hits with 30 doubles, 5 triples and 20 home runs make 150 + 30 + 10 + 60 = 250.
    const long long tb = c.Hits + c.Doubles + 2LL * c.Triples + 3LL * c.HomeRuns;
    Put(grid, row, 2,
        {c.Games, PlateAppearances(c), c.AtBats, c.Hits, c.Doubles, c.Triples, c.HomeRuns, tb, c.Runs, c.RunsBattedIn,
         c.Walks, c.Strikeouts, c.HitByPitch, c.SacrificeHits, c.SacrificeFlies, c.StolenBases, c.CaughtStealing,
         c.GroundedIntoDoublePlays});
    // Sacrifice hits are left out here although PlateAppearances counts them, so the two totals
    // are not interchangeable.
    const double divisor = static_cast<double>(c.AtBats) + c.Walks + c.HitByPitch + c.SacrificeFlies;
    grid.Cell(row, 20) = Rate(Share(c.Hits, c.AtBats), "#.000");
    grid.Cell(row, 21) = Rate(Share(static_cast<double>(c.Hits) + c.Walks + c.HitByPitch, divisor), "#.000");
    grid.Cell(row, 22) = Rate(Share(static_cast<double>(tb), c.AtBats), "#.000");
    // Adds the two texts just written, so columns 21 and 22 must be filled first. The sum then
    // matches what is shown: .3454 and .4554 appear as .345 and .455 and give .800, where the
    // unrounded sum would give .801.
    grid.Cell(row, 23) = Rate(store::Val(grid.Cell(row, 21)) + store::Val(grid.Cell(row, 22)), "#.000");
    return 1;
  }
  if (layout == EncReport::Pitching) {
    grid.Cell(row, 0) = name, grid.Cell(row, 1) = code;
    Put(grid, row, 2, {c.PitchingGames, c.GamesStarted, c.CompleteGames});
    // The digit after the point counts outs, not tenths: 200 outs are 66 whole innings and 2 outs,
    // written 66.2.
    grid.Cell(row, 5) = Rate(c.Outs / 3 + (c.Outs % 3) / 10.0, "#######.0");
    Put(grid, row, 6,
        {c.HitsAllowed, c.RunsAllowed, c.EarnedRuns, c.HomeRunsAllowed, c.SacrificeHitsAllowed,
         c.SacrificeFliesAllowed, c.HitBatsmen, c.WalksAllowed, c.StrikeoutsPitching, c.IntentionalWalksAllowed,
         c.Wins, c.Losses});
    grid.Cell(row, 18) = Rate(Share(c.Wins, c.Wins + c.Losses), "#.000");
    grid.Cell(row, 19) = Number(c.Saves);
    // The rate needs true innings, 66.667 for 200 outs, not the 66.2 shown in column 5.
    const double innings = c.Outs / 3.0;
    grid.Cell(row, 20) = Rate(Share(static_cast<double>(c.WalksAllowed) + c.HitsAllowed, innings), "#####.000");
    grid.Cell(row, 21) = Rate(Share(c.HitsAllowed, c.AtBatsAgainst), "#.000");
    grid.Cell(row, 22) = Rate(std::round(Era(c) * 100) / 100, "##0.00") + " ";
    return 1;
  }
  int made = 0;
  for (int position = 1; position <= 9; ++position) {
    if (c.FieldingGames[position] == 0) continue;
    if (chosen >= 1 && chosen <= 9 && position != chosen) continue;
    // The first position uses the row the caller added, and later ones add their own. A career
    // with games at three positions thus adds two rows here.
    const int r = made == 0 ? row : grid.AddRow();
    grid.SetRowHeight(r, grid.RowHeight(0));
    grid.Cell(r, 0) = name, grid.Cell(r, 1) = code;
    grid.Cell(r, 2) = "  " + narration::Names().PositionAbbreviations[position];
    grid.Cell(r, 3) = Number(c.FieldingGames[position]);
    grid.Cell(r, 4) = Blank0(c.FieldingStarts[position]);
    Put(grid, r, 5,
        {c.Putouts[position], c.Assists[position], c.FieldingErrors[position], c.DoublePlays[position],
         c.TriplePlays[position], c.GreatPlays[position]});
    // Passed balls are kept per career, not per position, so the same figure appears in each of
    // the career's rows.
    grid.Cell(r, 11) = Blank0(c.PassedBalls);
    const double sure = static_cast<double>(c.Putouts[position]) + c.Assists[position];
    const double chances = sure + c.FieldingErrors[position];
    // A divisor below 1 becomes 1, which gives a zero rate when there were no chances. 200
    // putouts, 50 assists and 10 errors give 250 / 260 = .962.
    grid.Cell(r, 12) = Rate(sure / (chances < 1 ? 1 : chances), "#.000");
    ++made;
  }
  // The caller's row exists even if no position filled it, as can happen to a career kept by a
  // combo search. Counting it as 1 keeps FoundRecords in step with the grid.
  return std::max(made, 1);
}

}  // namespace

void CareerDisplay(EncyclopediaSearch& search, EncyclopediaBoxes& boxes) {
  // A combo search waits for the refresh button; until then the grid and the found list stay
  // untouched.
  if (boxes.ComboSearch && !search.RefreshPressed) return;
  if (boxes.ComboSearch) {
    // The last result must be saved before FoundRecords is cleared below, as it is the base a
    // combo search adds to.
    search.PreviousFoundRecords = search.FoundRecords;
  } else {
    search.PreviousFoundRecords.clear();
  }
  search.TotalsAllowed = false;
  search.FoundRecords.clear();
  search.FoundPlayerSeasons = false;
  store::GridTable& grid = search.Grid;
  grid = store::GridTable(1, 1, 1);
  const EncReport layout = LayoutOf(boxes.Report);
  Headings(grid, boxes.Report, layout);
  grid.SetColAlignment(3, search.LoadedNameAlignment);
  store::Cursor().StatSet = 2;

  std::vector<store::CareerRecord>& table = Encyclopedia().CareerTable;
  // Emptied before the file is looked up, so without encyclopedia files the table does not keep
  // the careers of an earlier read.
  table.clear();
  if (const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles()) {
    const store::RecordFile file(paths->Career, store::kCareerRecordLength);
    file.ReadAll(std::min(store::EncyclopediaRecordCount(file), store::kMaxEncyclopediaCareers), table);
  }
  const std::unordered_set<std::int32_t> kept(search.PreviousFoundRecords.begin(), search.PreviousFoundRecords.end());
  for (std::size_t i = 0; i < table.size(); ++i) {
    const std::int32_t number = static_cast<std::int32_t>(i + 1);
    store::CareerRecord c = table[i];
    // A kept career is listed without being tested, so a combo search widens the earlier result
    // rather than narrowing it. Passes does not run for it, and its check byte and team code stay
    // as read.
    const bool listed = kept.contains(number) || Passes(c, boxes, layout);
    // Passes worked on a copy. These two fields are carried back even for a career that is not
    // listed, so CareerTable holds the result of the check.
    table[i].CheckByte = c.CheckByte;
    table[i].TeamCode = c.TeamCode;
    if (!listed) continue;
    const int row = grid.AddRow();
    grid.SetRowHeight(row, grid.RowHeight(0));
    const int rows = FillRows(grid, row, table[i], layout, boxes.Position);
    // One entry per row made: a career with three fielding rows has its number here three times.
    search.FoundRecords.insert(search.FoundRecords.end(), static_cast<std::size_t>(rows), number);
    // The limit counts rows and is tested after a whole career, so 13,998 rows and a career of
    // four end at 14,002. Careers after that stay in the table untested.
    if (static_cast<int>(search.FoundRecords.size()) >= kMaxFoundCareers) break;
  }
  const int found = static_cast<int>(search.FoundRecords.size());
  search.RecordsFoundRed = false;
  // Reaching the limit exactly also shows the limit text, even if no further career would have
  // passed.
  search.RecordsFoundCaption = found >= kMaxFoundCareers
                                   ? " Display Is Limited To 14,000 Records. Please Refine Your Search. "
                                   : " " + Number(found) + " Records Found ";
}

}  // namespace zephra::reports
