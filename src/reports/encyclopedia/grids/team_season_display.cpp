/*
 * Lists the team seasons of the current encyclopedia that meet the window's search boxes.
 * SeasonDisplayTeam resets the shared search state, builds the headings and reads the team file
 * record by record: FiguresOf gathers a record's numbers, Passes tests them and FillRow writes the
 * row. Afterwards the rows are sorted, a TOT line is added where it makes sense, and the column
 * widths are scaled to the grid. FillRow, the headings and the totals all rely on the same fixed
 * column numbers, so a change of layout has to be made in each of them.
 */
#include "reports/encyclopedia/grids/team_season_display.h"

#include <array>
#include <cmath>
#include <optional>
#include <string_view>
#include <unordered_set>

#include "narration/state.h"
#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "reports/encyclopedia/grids/grid_columns.h"
#include "reports/encyclopedia/grids/season_layouts.h"
#include "store/state/cursors.h"
#include "store/basics/line_writer.h"
#include "store/basics/numbers.h"
#include "store/records/record_file.h"
#include "store/records/teams/team_record.h"
#include "store/setup/setup_state.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

std::string Number(long long n) { return std::to_string(n); }
std::string Rate(double value, const char* pattern) { return store::FormatNumber(value, pattern); }
// A zero denominator gives 0, so a team without at bats or decisions shows a zero rate instead of
// an infinity or NaN.
double Share(double part, double whole) { return whole != 0 ? part / whole : 0; }

std::string Key(const store::GridTable& grid, int col) {
  return platform::UpperCase(platform::Trimmed(grid.Cell(0, col)));
}

void Headings(store::GridTable& grid, EncReport report, bool playoffs) {
  // The sizes have to cover the columns set below: four leading columns plus 14 for fielding make
  // 18, and four plus 12 for the team report make 16. SeasonDisplayTeam replaces reports it can't
  // show before calling this.
  static constexpr int kCols[] = {25, 25, 18, 0, 0, 0, 16};
  grid.SetCols(kCols[static_cast<int>(report)]);
  SetColumn(grid, 0, "", 530);
  SetColumn(grid, 1, ReportText(report), 1800);
  SetColumn(grid, 2, "", 530);
  // Column 3 is an empty column of width 0; the figures start at column 4 in all four reports.
  SetColumn(grid, 3, "", 0);
  const store::SetupRecord& setup = store::Setup();
  if (report == EncReport::Batting) {
    // The titles come from the layout stored in the setup, while FillRow writes its figures in a
    // fixed order to columns 4 to 20.
    for (int entry = 1; entry <= 17; ++entry) {
      SetColumn(grid, entry + 3, "   " + FittedTitle(StatColumnTitle(setup.StatColumnLayout(1, entry)), 3), 580);
    }
    // FillRow puts hit by pitch in column 16, so its heading is written out here. Only the text
    // changes; the width set by the loop stays.
    grid.Cell(0, 16) = " Hbp";
    for (int col = 21; col <= 23; ++col) SetColumn(grid, col, "  " + StatColumnTitle(col - 6), 550);
    SetColumn(grid, 24, " OPS", 575);
  } else if (report == EncReport::Pitching) {
    for (int entry = 1; entry <= 18; ++entry) {
      const std::string title = StatColumnTitle(setup.StatColumnLayout(3, entry));
      const std::string upper = platform::UpperCase(title);
      std::string heading = " " + FittedTitle(title, 4);
      int width = 560;
      if (upper == "IP") heading = "  " + heading;
      if (upper == "ERA") heading = " " + heading;
      // Width 0 hides the column but keeps its place, so the columns after it keep their numbers.
      if (upper == "GS") width = 0;
      SetColumn(grid, entry + 3, heading, width);
      // Compared again in the form the grid now holds, after fitting and trimming. AddTeamTotLine
      // later finds the innings column by this same "IP" key.
      const std::string key = Key(grid, entry + 3);
      if (key == "IP") grid.SetColWidth(entry + 3, 650);
      if (key == "ERA" || key == "PCT") grid.SetColWidth(entry + 3, 575);
    }
    SetColumn(grid, 22, " WHIP", 625);
    SetColumn(grid, 23, "  Avg", 575);
    SetColumn(grid, 24, "  ERA", 575);
  } else if (report == EncReport::Fielding) {
    static constexpr const char* kHeadings[] = {"     G", "   PO", "     A", "  OfA", "     E", "    TC", "   DP",
                                                "   TP", "Great",  "   PB", "  SB",   "  CS",  " SB%",  "    %"};
    for (int i = 0; i < 14; ++i) SetColumn(grid, 4 + i, kHeadings[i], 580);
  } else {
    static constexpr std::pair<const char*, int> kColumns[] = {
        {"    W", 550}, {"    L", 550},  {"   Pct", 550}, {"Place", 630}, {"  Avg", 550}, {"  OB", 550},
        {" Slug", 630}, {"  OPS", 650}, {"   HR", 550},  {"   SB", 550}, {" Runs", 600}, {" ERA", 575}};
    for (int i = 0; i < 12; ++i) SetColumn(grid, 4 + i, kColumns[i].first, kColumns[i].second);
    // Playoff seasons don't show the "Place" column. It is hidden and not removed, so FillRow can
    // write the same columns in both cases.
    if (playoffs) grid.SetColWidth(7, 0);
  }
}

// A team season's stat-set-2 figures, both splits added.
struct TeamFigures {
  // Bat and Opp are copies, because two splits are added into them, but the pointers lead into the
  // team record. The figures are therefore valid only as long as that record, and Innings and Era
  // need Pitch to have been set by FiguresOf.
  store::TeamBattingLine Bat, Opp;
  const store::TeamBattingTotals* Run = nullptr;
  const store::TeamPitchingTotals* Pitch = nullptr;
  const store::TeamFieldingTotals* Field = nullptr;
  int Games = 0;
  double Average() const { return Share(Bat.H, Bat.AB); }
  double OnBase() const {
    const double divisor = Bat.AB + Bat.BB + Bat.HBP + Bat.SF;
    return Share(Bat.BB + Bat.HBP + Bat.H, divisor);
  }
  // A double adds one base to the hit already counted, a triple two and a home run three. The LL
  // factors make those products 64-bit.
  long long TotalBases() const { return Bat.H + Bat.Doubles + 2LL * Bat.Triples + 3LL * Bat.HR; }
  double Slugging() const { return Share(static_cast<double>(TotalBases()), Bat.AB); }
  double Innings() const { return Pitch->Outs / 3.0; }
  // A team with no outs gets 0, which looks like a perfect average; callers that compare it have
  // to check Outs as well.
  double Era() const { return Pitch->Outs > 0 ? 9.0 * Pitch->ER / Innings() : 0; }
};

void Add(store::TeamBattingLine& sum, const store::TeamBattingLine& l) {
  sum.AB += l.AB, sum.HR += l.HR, sum.Triples += l.Triples, sum.Doubles += l.Doubles, sum.H += l.H;
  sum.BB += l.BB, sum.K += l.K, sum.RBI += l.RBI, sum.IBB += l.IBB, sum.HBP += l.HBP, sum.SH += l.SH;
  sum.SF += l.SF;
}

// The batting and opponent lines are stored per split, 1 and 2, and have to be added, whereas run,
// pitching and fielding totals are read directly from entry 2. Games are wins plus losses, so a
// record with neither counts as unplayed.
TeamFigures FiguresOf(const store::TeamRecord& t) {
  TeamFigures f;
  for (int hand = 1; hand <= 2; ++hand) {
    Add(f.Bat, store::TeamBatting(t, hand, 2));
    Add(f.Opp, store::TeamOpponentBatting(t, hand, 2));
  }
  f.Run = &t.BattingTotals[2];
  f.Pitch = &t.PitchingTotals[2];
  f.Field = &t.FieldingTotals[2];
  f.Games = t.Wins + t.Losses;
  return f;
}

// Tests run from the record itself to the boxes, and the first failure rejects the season. Blank
// text and year boxes set no limit, and both year limits are inclusive.
bool Passes(const store::TeamRecord& t, const TeamFigures& f, EncyclopediaBoxes& boxes,
            const std::array<std::string, 6>& abbreviations) {
  if (t.City.Str().empty() || t.Season <= 1879) return false;
  // Playoff records carry a mark. The two sides must agree, so marked records appear only in the
  // playoff display and unmarked ones only outside it.
  if ((t.Field88 == store::kPlayoffCopyMark) != (boxes.Statistics == kPlayoffStatistics)) return false;
  if (f.Games == 0) return false;
  if (boxes.Report == EncReport::Batting && f.Bat.AB == 0) return false;
  if (!BoxBlank(boxes.FirstText) && !BeginsWithBox(t.City.Str(), boxes.FirstText)) return false;
  if (!AbbreviationPasses(t.Abbreviation.Str(), abbreviations)) return false;
  if (!BoxBlank(boxes.FirstYearText) && t.Season < store::Val(boxes.FirstYearText)) return false;
  if (!BoxBlank(boxes.LastYearText) && t.Season > store::Val(boxes.LastYearText)) return false;
  // Has to run before the box is read as a number on the next line.
  NormaliseAverageBox(boxes.AvgText);
  const double average = store::Val(boxes.AvgText);
  if (average > 0 && (f.Bat.AB == 0 || f.Average() < average)) return false;
  const double maxEra = store::Val(boxes.ERAText);
  // Without the test for outs, a team that never pitched would pass every maximum with its average
  // of 0.
  if (maxEra > 0 && (f.Pitch->Outs == 0 || f.Era() > maxEra)) return false;
  // The BB and K boxes are compared with the opponents' batting, that is, with what the team's
  // pitchers allowed and struck out, while hits, home runs and runs batted in are the team's own.
  // The pairs hold references to the box texts and are used only within this call.
  const std::pair<const std::string&, double> minimums[] = {
      {boxes.HRText, f.Bat.HR},         {boxes.Htext, f.Bat.H},          {boxes.DText, f.Bat.Doubles},
      {boxes.TText, f.Bat.Triples},     {boxes.RBItext, f.Bat.RBI},      {boxes.SBtext, f.Run->SB},
      {boxes.Rtext, f.Run->R},          {boxes.ABText, f.Bat.AB},        {boxes.WINText, t.Wins},
      {boxes.SAVEText, f.Pitch->Sv},    {boxes.BBtext, f.Opp.BB},        {boxes.KText, f.Opp.K},
      {boxes.CGtext, f.Pitch->CG},      {boxes.LOSSText, f.Pitch->L},    {boxes.IPText, f.Innings()},
  };
  for (const auto& [box, figure] : minimums) {
    if (BelowMinimum(box, figure)) return false;
  }
  return true;
}

// Innings as whole innings and a tenths digit of the extra outs.
std::string InningsCell(int outs, const char* pattern) { return Rate(outs / 3 + (outs % 3) / 10.0, pattern); }

// Writes one season's cells and, for the pitching report, adds to totals the at bats against and
// the earned runs that AddTeamTotLine needs for its rates; at bats against have no column of their
// own.
void FillRow(store::GridTable& grid, int row, const store::TeamRecord& t, const TeamFigures& f, EncReport report,
             PitchingTotals& totals) {
  grid.Cell(row, 0) = Number(t.Season);
  grid.Cell(row, 1) = t.City.Str();
  grid.Cell(row, 2) = std::string(t.Abbreviation.Raw());
  // Fills neighbouring columns from first on, so the order of the list is the order of the
  // columns: the 17 batting counts starting at 4 end at column 20, just before the rates.
  const auto put = [&](int first, std::initializer_list<long long> counts) {
    for (const long long n : counts) grid.Cell(row, first++) = Number(n);
  };
  const store::TeamBattingLine& b = f.Bat;
  const store::TeamBattingLine& o = f.Opp;
  const store::TeamPitchingTotals& p = *f.Pitch;
  switch (report) {
    case EncReport::Batting:
      put(4, {f.Games, b.AB + b.BB + b.HBP + b.SH + b.SF, b.AB, b.H, b.Doubles, b.Triples, b.HR, f.TotalBases(),
              f.Run->R, b.RBI, b.BB, b.K, b.HBP, b.SH, b.SF, f.Run->SB, f.Run->CS});
      grid.Cell(row, 21) = Rate(f.Average(), "#.000");
      grid.Cell(row, 22) = Rate(f.OnBase(), "#.000");
      grid.Cell(row, 23) = Rate(f.Slugging(), "###.000");
      grid.Cell(row, 24) = Rate(f.OnBase() + f.Slugging(), "#.000");
      break;
    case EncReport::Pitching:
      put(4, {f.Games, p.Field2, p.CG});
      // The decimal is a count of outs: 17 outs are 5 innings and 2 outs, shown as 5.2.
      grid.Cell(row, 7) = InningsCell(p.Outs, "#####.0");
      put(8, {o.H, p.R, p.ER, o.HR, o.SH, o.SF, o.HBP, o.BB, o.K, o.IBB, t.Wins, t.Losses});
      grid.Cell(row, 20) = Rate(Share(p.W, p.W + p.L), "#.000");
      grid.Cell(row, 21) = Number(p.Sv);
      grid.Cell(row, 22) = Rate(p.Outs > 0 ? (o.BB + o.H) / f.Innings() : 0, "#####.000");
      grid.Cell(row, 23) = Rate(Share(o.H, o.AB), "#.000");
      grid.Cell(row, 24) = Rate(f.Era(), "####0.00");
      totals.AgainstAB += o.AB;
      totals.ER += p.ER;
      break;
    case EncReport::Fielding: {
      const store::TeamFieldingTotals& d = *f.Field;
      const long long chances = d.PO + d.A + d.E;
      const int sb = t.StolenBasesAllowed[2], cs = t.CaughtStealing[2];
      put(4, {f.Games, d.PO, d.A, t.OutfieldAssists[2], d.E, chances, t.DoublePlays[2], t.TriplePlays[2],
              d.GreatPlays, t.PassedBalls[2], sb, cs});
      // Bases stolen against the team as a percentage of attempts: 30 stolen and 10 caught give
      // 75.0.
      grid.Cell(row, 16) = Rate(Share(100.0 * sb, sb + cs), "###.0");
      // Chances handled without an error: 5,000 chances with 100 errors give 4,900 / 5,000 = .980.
      grid.Cell(row, 17) = Rate(Share(static_cast<double>(chances - d.E), static_cast<double>(chances)), "#.000");
      break;
    }
    default:
      put(4, {t.Wins, t.Losses});
      grid.Cell(row, 6) = Rate(Share(t.Wins, f.Games), "#.000");
      grid.Cell(row, 7) = Number(t.RealWins);
      grid.Cell(row, 8) = Rate(f.Average(), "#.000");
      grid.Cell(row, 9) = Rate(f.OnBase(), "#.000");
      grid.Cell(row, 10) = Rate(f.Slugging(), "###.000");
      grid.Cell(row, 11) = Rate(f.OnBase() + f.Slugging(), "#.000");
      put(12, {b.HR, f.Run->SB});
      grid.Cell(row, 14) = Rate(Share(f.Run->R, f.Games), "#0.00");
      grid.Cell(row, 15) = Rate(f.Era(), "####0.00") + " ";
      break;
  }
}

// Sums are taken before the TOT row is added, so it can't count itself. Innings are summed as
// outs, and the rates come from the summed counts, not from the rows' rates.
void AddTeamTotLine(store::GridTable& grid, EncReport report, const PitchingTotals& totals) {
  std::vector<double> sums(static_cast<std::size_t>(grid.Cols()), 0);
  long long outs = 0;
  for (int row = 1; row < grid.Rows(); ++row) {
    for (int col = 3; col < grid.Cols(); ++col) {
      if (Key(grid, col) == "IP") {
        outs += OutsOf(grid.Cell(row, col));
      } else {
        sums[static_cast<std::size_t>(col)] += store::Val(grid.Cell(row, col));
      }
    }
  }
  const auto s = [&sums](int col) { return sums[static_cast<std::size_t>(col)]; };
  const int tot = grid.AddRow();
  grid.SetRowHeight(tot, grid.RowHeight(0));
  grid.Cell(tot, 2) = "TOT";
  if (report == EncReport::Pitching) {
    // Copies the plain sums first; the lines below then overwrite the columns where a sum is
    // meaningless: 7 for innings, 20 for the percentage and 22 for WHIP. They have to stay after
    // this loop.
    for (int col = 4; col <= 22; ++col) grid.Cell(tot, col) = store::KeyText(s(col));
    grid.Cell(tot, 7) = InningsTotalText(outs);
    grid.Cell(tot, 20) = Rate(Share(s(18), s(18) + s(19)), "#.000");
    // Hits plus walks per inning: 1,400 hits and 500 walks in 4,350 outs, or 1,450 innings, give
    // 1.310.
    grid.Cell(tot, 22) = Rate(outs > 0 ? (s(8) + s(15)) / (outs / 3.0) : 0, "#####.000");
    grid.Cell(tot, 23) = Rate(Share(s(8), static_cast<double>(totals.AgainstAB)), "#.000");
    grid.Cell(tot, 24) = Rate(outs > 0 ? std::min(99999.0, 27.0 * totals.ER / outs) : 0, "####0.00");
    return;
  }
  for (int col = 4; col <= 20; ++col) grid.Cell(tot, col) = store::KeyText(s(col));
  const double ab = s(6), h = s(7);
  // At bats, walks, hit by pitch and sacrifice flies, from columns 6, 14, 16 and 18. Sacrifice
  // hits in column 17 stay out.
  const double divisor = ab + s(14) + s(16) + s(18);
  const double onBase = divisor >= 1 ? (s(14) + s(16) + h) / divisor : 0;
  const double slugging = Share(h + s(8) + 2 * s(9) + 3 * s(10), ab);
  grid.Cell(tot, 21) = Rate(Share(h, ab), "#.000");
  grid.Cell(tot, 22) = Rate(onBase, "#.000");
  grid.Cell(tot, 23) = Rate(slugging, "#.000");
  grid.Cell(tot, 24) = Rate(onBase + slugging, "#.000");
}

}  // namespace

void SeasonDisplayTeam(EncyclopediaSearch& search, store::GridTable& grid, EncyclopediaBoxes& boxes, int gridWidth) {
  // In a combined search a changed box does nothing until refresh is pressed, and the earlier
  // results stay as they are.
  if (boxes.ComboSearch && !search.RefreshPressed) return;
  if (boxes.ComboSearch) {
    // Has to be copied before FoundRecords is cleared below. These records are listed again
    // without being tested, so each combined search adds to the one before.
    search.PreviousFoundRecords = search.FoundRecords;
  } else {
    search.PreviousFoundRecords.clear();
  }
  // This display has no real statistics, so the choice itself is changed to replay, and the
  // window's boxes hold the new value afterwards. An unsupported report is replaced by Team in the
  // same way.
  if (boxes.Statistics == kRealStatistics) boxes.Statistics = kReplayStatistics;
  if (!platform::OneOf(boxes.Report, {EncReport::Batting, EncReport::Pitching, EncReport::Fielding, EncReport::Team})) {
    boxes.Report = EncReport::Team;
  }
  store::Cursor().StatSet = 2;
  search.FoundRecords.clear();
  search.FoundPlayerSeasons = false;
  // Starts again with nothing but the heading row, so Rows() - 1 is the number of teams later on.
  grid = store::GridTable(1, 1, 1);
  const bool playoffs = boxes.Statistics == kPlayoffStatistics;
  Headings(grid, boxes.Report, playoffs);

  const std::unordered_set<std::int32_t> kept(search.PreviousFoundRecords.begin(), search.PreviousFoundRecords.end());
  // A team season matches each abbreviation box trimmed; a player season
  // compares the box as typed.
  std::array<std::string, 6> abbreviations;
  for (std::size_t i = 0; i < abbreviations.size(); ++i) abbreviations[i] = platform::Trimmed(boxes.AbbrevText[i]);
  PitchingTotals totals;
  // Without a current encyclopedia no rows are added, and the code below ends with headings and a
  // count of 0.
  if (const std::optional<store::EncyclopediaPaths> paths = store::CurrentEncyclopediaFiles()) {
    const store::RecordFile file(paths->Teams, store::kTeamRecordLength);
    const int count = store::EncyclopediaRecordCount(file);
    bool full = false;
    store::ForEachRecordInBlocks<store::TeamRecord>(file, count, [&](int n, const store::TeamRecord& t) {
      // The callback has no way to end the reading, so once the limit is reached it ignores the
      // remaining records.
      if (full) return;
      const TeamFigures f = FiguresOf(t);
      if (!kept.contains(n) && !Passes(t, f, boxes, abbreviations)) return;
      search.FoundRecords.push_back(n);
      const int row = grid.AddRow();
      grid.SetRowHeight(row, grid.RowHeight(0));
      FillRow(grid, row, t, f, boxes.Report, totals);
      full = static_cast<int>(search.FoundRecords.size()) >= kMaxFoundTeams;
    });
  }
  // Sorted by abbreviation while the grid holds only team rows; the season sort follows after the
  // TOT line is in place.
  grid.SortAscending(2);
  const int teams = grid.Rows() - 1;
  search.TotalsAllowed = teams >= 2;
  // Totals need at least two teams, all of one season: 1987, 1987, 1988 fails at the third row and
  // ends the loop.
  for (int row = 2; row <= teams && search.TotalsAllowed; ++row) {
    if (grid.Cell(row, 0) != grid.Cell(1, 0)) search.TotalsAllowed = false;
  }
  if (teams <= 48 && search.TotalsAllowed && boxes.Statistics == kReplayStatistics &&
      (boxes.Report == EncReport::Batting || boxes.Report == EncReport::Pitching)) {
    AddTeamTotLine(grid, boxes.Report, totals);
  }
  const int last = grid.Rows() - 1;
  const bool blankSeason = last >= 1 && grid.Cell(last, 0).empty();
  if (blankSeason) grid.Cell(last, 0) = "99999";
  grid.SortAscending(0);
  if (blankSeason && grid.Cell(last, 0) == "99999") grid.Cell(last, 0).clear();

  const int found = static_cast<int>(search.FoundRecords.size());
  search.RecordsFoundRed = false;
  search.RecordsFoundCaption = found >= kMaxFoundTeams
                                   ? " Display Is Limited To 10,000 Records. Please Refine Your Search. "
                                   : " " + Number(found) + " Records Found ";
  for (int col = 0; col < grid.Cols(); ++col) {
    // The widths set so far are proportions: with a gridWidth of 10,000 the factor is 0.6, so 1800
    // becomes 1080 and 530 becomes 318. Hidden columns stay at 0.
    grid.SetColWidth(col, static_cast<int>(std::lround(grid.ColWidth(col) * gridWidth * 0.00006)));
  }
}

}  // namespace zephra::reports
