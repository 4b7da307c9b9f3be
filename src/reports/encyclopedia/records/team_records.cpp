/*
 * Builds the team record book in one pass over the club seasons of the current encyclopedia. For
 * each club the two lines split by hand are added up, the filter boxes are tested against the
 * sums, and the clubs that pass offer their marks to the book, batting at places from 1 and
 * pitching at places from 101. Only after the pass are grids 3 and 4 filled from the book. The
 * caller's boxes are changed on the way: the statistics choice is set, and the average box may be
 * rewritten.
 */
#include "reports/encyclopedia/records/team_records.h"

#include <optional>

#include "platform/text_helpers.h"
#include "store/basics/numbers.h"
#include "store/records/teams/team_record.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

// A stat set index, not a statistics list index: SearchStatSet turns kReplayStatistics, 1, into
// this same 2.
constexpr int kReplay = 2;

// One club season with both hands added together. The Against figures are what opponents batted,
// so they serve as the club's pitching marks for hits, walks and strikeouts.
struct ClubFigures {
  int AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, K = 0, RBI = 0, IBB = 0, HBP = 0, SH = 0, SF = 0;
  int AgainstH = 0, AgainstDoubles = 0, AgainstTriples = 0, AgainstHR = 0, AgainstBB = 0, AgainstK = 0,
      AgainstHBP = 0;
  int PA() const { return AB + BB + HBP + SH + SF; }
};

ClubFigures FiguresOf(const store::TeamRecord& t) {
  ClubFigures f;
  // The store keeps a line for each hand, 1 and 2; neither alone is the club's total.
  for (int hand = 1; hand <= 2; ++hand) {
    const store::TeamBattingLine& b = store::TeamBatting(t, hand, kReplay);
    f.AB += b.AB, f.H += b.H, f.Doubles += b.Doubles, f.Triples += b.Triples, f.HR += b.HR, f.BB += b.BB;
    f.K += b.K, f.RBI += b.RBI, f.IBB += b.IBB, f.HBP += b.HBP, f.SH += b.SH, f.SF += b.SF;
    const store::TeamBattingLine& a = store::TeamOpponentBatting(t, hand, kReplay);
    f.AgainstH += a.H, f.AgainstDoubles += a.Doubles, f.AgainstTriples += a.Triples, f.AgainstHR += a.HR;
    f.AgainstBB += a.BB, f.AgainstK += a.K, f.AgainstHBP += a.HBP;
  }
  return f;
}

// Sacrifice flies count in the divisor but sacrifice hits do not, unlike PA(), which counts both.
// A line with no such appearances gives 0.
double OnBase(const store::TeamBattingLine& b) { return RecordRatio(b.H + b.BB + b.HBP, b.AB + b.BB + b.HBP + b.SF); }
double Slugging(const store::TeamBattingLine& b) {
  // H already counts each hit once, so a double adds 1 more base, a triple 2 and a home run 3. Ten
  // hits with 2 doubles, 1 triple and 1 home run make 10 + 2 + 2 + 3 = 17 bases, .500 in 34
  // at-bats.
  return RecordRatio(b.H + b.Doubles + 2 * b.Triples + 3 * b.HR, b.AB);
}

// Tests one club season and stops at the first failure. The boxes are shared with the player
// search, so FirstText is matched against the city here. They are not const because the average
// box is normalised in place.
bool PassesTeamFilter(const store::TeamRecord& t, EncyclopediaBoxes& boxes, const ClubFigures& f) {
  if (t.City.Str().empty() || t.Season < 1880 || t.InLeague == 0) return false;
  // Playoff copies are left out because this book holds replay seasons only.
  if (t.Field88 == store::kPlayoffCopyMark) return false;
  if (!BoxBlank(boxes.FirstText) && !BeginsWithBox(t.City.Str(), boxes.FirstText)) return false;
  if (!AbbreviationPasses(t.Abbreviation.Str(), boxes.AbbrevText)) return false;
  if (!BoxBlank(boxes.FirstYearText) && store::Val(boxes.FirstYearText) > t.Season) return false;
  if (!BoxBlank(boxes.LastYearText) && store::Val(boxes.LastYearText) < t.Season) return false;
  // Must run before the value is read: "300" would otherwise ask for an average of 300. Once
  // rewritten to ".300" the box is not above 1, so the next club leaves it alone.
  NormaliseAverageBox(boxes.AvgText);
  const double average = store::Val(boxes.AvgText);
  // The at-bats test comes first to keep the division from a zero divisor; a club without at-bats
  // fails once an average is asked for.
  if (average > 0 && (f.AB < 1 || static_cast<double>(f.H) / f.AB < average)) return false;
  const store::TeamPitchingTotals& pitching = t.PitchingTotals[kReplay];
  const double maxEra = store::Val(boxes.ERAText);
  // Earned runs per nine innings, with outs / 3 as innings: 70 earned runs in 630 outs are 630 /
  // 210 = 3.00. This box is a maximum, and 0 sets no limit.
  if (maxEra > 0 && (pitching.Outs < 1 || 9.0 * pitching.ER / (pitching.Outs / 3.0) > maxEra)) return false;
  const store::TeamBattingTotals& batting = t.BattingTotals[kReplay];
  // Each box is paired with the figure it sets a minimum for. The walk and strikeout boxes test
  // the pitching side, through the opponents' figures. Innings are true thirds here, not the shown
  // digit: 200 outs count as 66.67 and pass a box of 66.5.
  const std::pair<const std::string&, double> minimums[] = {
      {boxes.HRText, f.HR},          {boxes.Htext, f.H},          {boxes.DText, f.Doubles},
      {boxes.TText, f.Triples},      {boxes.RBItext, f.RBI},      {boxes.SBtext, batting.SB},
      {boxes.Rtext, batting.R},      {boxes.ABText, f.AB},        {boxes.WINText, pitching.W},
      {boxes.SAVEText, pitching.Sv}, {boxes.BBtext, f.AgainstBB}, {boxes.KText, f.AgainstK},
      {boxes.CGtext, pitching.CG},   {boxes.LOSSText, pitching.L}, {boxes.IPText, pitching.Outs / 3.0}};
  for (const auto& [box, figure] : minimums) {
    if (BelowMinimum(box, figure)) return false;
  }
  // A club with no plate appearances in the replay set has nothing to offer.
  return f.PA() != 0;
}

// Turns one club's figures into marks. Whole-number totals are mostly offered as they are, while
// rates carry a qualifying test, so a club with few appearances cannot take a slot with an extreme
// rate.
void OfferClub(RecordBook& book, const store::TeamRecord& t, const ClubFigures& f, bool abBoxFilled,
               const SlotTextsFn& texts) {
  const double gp = t.Wins + t.Losses;
  // 3.1 plate appearances per decided game: 162 games need 502.2, so 503 qualify and 502 do not.
  // The half threshold, used for the home and road averages, is 251.1, so 252.
  const bool rated = f.PA() >= 3.1 * gp;
  const bool halfRated = f.PA() >= 0.5 * 3.1 * gp;
  const double obp = RecordRatio(f.H + f.BB + f.HBP, f.AB + f.BB + f.HBP + f.SF);
  const double slg = RecordRatio(f.H + f.Doubles + 2 * f.Triples + 3 * f.HR, f.AB);
  const store::TeamBattingLine& left = store::TeamBatting(t, 1, kReplay);
  const store::TeamBattingLine& right = store::TeamBatting(t, 2, kReplay);
  const bool leftRated = left.AB * 1 > gp;
  const bool rightRated = right.AB * 2 > gp;
  const store::TeamBattingTotals& batting = t.BattingTotals[kReplay];
  // Road at-bats are not read but derived, as the total less the home part; road hits are found
  // the same way below.
  const int homeAB = t.HomeBatting.AB, homeH = t.HomeBatting.H, roadAB = f.AB - homeAB;
  // With the at-bats box filled, place 1 drops the plate-appearance threshold, as the filter has
  // already applied the box; the other rates keep theirs. Places left out, such as 14 and 34, keep
  // their cleared slots and get no heading in the grid.
  OfferMarks(book,
             {{1, RecordRatio(f.H, f.AB), kAveragePattern, f.AB > 0 && (abBoxFilled || rated)},
              {2, double(f.Doubles), kWholePattern},
              {3, double(f.Triples), kWholePattern},
              {4, double(f.HR), kWholePattern},
              {5, double(f.H), kWholePattern},
              {6, double(f.H + f.Doubles + 2 * f.Triples + 3 * f.HR), kWholePattern},
              {7, double(f.RBI), kWholePattern},
              {8, double(batting.R), kWholePattern},
              {9, double(f.BB), kWholePattern},
              {10, double(f.K), kWholePattern},
              {11, double(batting.SB), kWholePattern},
              {12, obp, kAveragePattern, rated},
              {13, slg, kAveragePattern, rated},
              {15, double(f.AB), kWholePattern},
              {16, double(f.PA()), kWholePattern},
              {17, double(f.SH), kWholePattern},
              {18, double(f.SF), kWholePattern},
              {19, double(f.IBB), kWholePattern},
              {20, RecordRatio(left.H, left.AB), kAveragePattern, leftRated},
              {21, RecordRatio(right.H, right.AB), kAveragePattern, rightRated},
              {22, OnBase(left), kAveragePattern, leftRated},
              {23, OnBase(right), kAveragePattern, rightRated},
              {24, Slugging(left), kAveragePattern, leftRated},
              {25, Slugging(right), kAveragePattern, rightRated},
              {26, obp + slg, kOpsPattern, rated},
              {27, OnBase(left) + Slugging(left), kOpsPattern, leftRated},
              {28, OnBase(right) + Slugging(right), kOpsPattern, rightRated},
              {29, RecordRatio(homeH, homeAB), kAveragePattern, homeAB > 0 && halfRated},
              {30, RecordRatio(f.H - homeH, roadAB), kAveragePattern, roadAB > 0 && halfRated},
              {31, double(f.HBP), kWholePattern},
              {32, double(f.H - f.Doubles - f.Triples - f.HR), kWholePattern},
              {33, double(batting.GIDP), kWholePattern},
              {35, RecordRatio(t.PinchBatting.H, t.PinchBatting.AB), kAveragePattern, t.PinchBatting.AB > 9}},
             texts);
  const store::TeamPitchingTotals& p = t.PitchingTotals[kReplay];
  // ER * 27 / Outs equals nine times the earned runs over innings. The rate needs more than one
  // inning per game: with 162 games, 486 outs are exactly 162 innings and fail, 487 pass. The save
  // percentage needs 10 chances, so 30 saves in 40 show as 75.0.
  OfferMarks(book,
             {{101, RecordRatio(p.ER * 27.0, p.Outs), kEraPattern, p.Outs > 0 && p.Outs / 3.0 > gp},
              {104, double(p.CG), kWholePattern},
              {105, double(p.W), kWholePattern},
              {106, double(p.L), kWholePattern},
              {107, double(p.Sv), kWholePattern},
              {108, double(p.ShO), kWholePattern},
              {109, double(f.AgainstK), kWholePattern},
              {110, double(f.AgainstBB), kWholePattern},
              {111, double(f.AgainstHR), kWholePattern},
              {113, double(f.AgainstH), kWholePattern},
              {115, double(f.AgainstDoubles), kWholePattern},
              {116, double(f.AgainstTriples), kWholePattern},
              {117, double(f.AgainstHBP), kWholePattern},
              {119, double(p.WP), kWholePattern},
              {120, double(p.R), kWholePattern},
              {121, double(p.ER), kWholePattern},
              {126, double(p.BF), kWholePattern},
              {127, double(p.Hold), kWholePattern},
              {128, double(p.SvOpp), kWholePattern},
              {129, double(p.SvOpp - p.Sv), kWholePattern, p.SvOpp >= p.Sv},
              {130, RecordRatio(p.Sv * 100.0, p.SvOpp), kTenthsPattern, p.SvOpp > 9},
              {135, double(p.BK), kWholePattern}},
             texts);
}

}  // namespace

void TeamRecords(RecordBook& book, EncyclopediaBoxes& boxes, int n, int nf, RecordGrids& grids,
                 const EncyclopediaProgress& progress) {
  // Stays set after the call, so the window's choice agrees with the statistics the book shows.
  boxes.Statistics = kReplayStatistics;
  if (progress) progress(" Building Record Book.. ");
  book.Reset(n, nf);
  const bool abBoxFilled = !BoxBlank(boxes.ABText);
  // Without a current encyclopedia the pass is skipped, but the grids below are still refilled
  // from the cleared book, so no earlier marks stay on view.
  if (const std::optional<store::EncyclopediaPaths> files = store::CurrentEncyclopediaFiles()) {
    const store::RecordFile file(files->Teams, store::kTeamRecordLength);
    store::ForEachRecordInBlocks<store::TeamRecord>(
        file, store::EncyclopediaRecordCount(file), [&](int, const store::TeamRecord& t) {
          const ClubFigures f = FiguresOf(t);
          if (!PassesTeamFilter(t, boxes, f)) return;
          // Declared per record, so no club inherits another's texts, and outside the inner
          // lambda, so both OfferMarks calls share one set and the returned reference stays valid
          // while OfferClub runs.
          std::optional<SlotTexts> made;
          const SlotTextsFn texts = [&made, &t]() -> const SlotTexts& {
            if (!made) made = SlotTexts{t.City.Str(), t.Abbreviation.Str(), std::to_string(t.Season)};
            return *made;
          };
          OfferClub(book, t, f, abBoxFilled, texts);
        });
  }
  RecordGridStyle style;
  // City in column 1 and season in column 2, the abbreviation hidden; ViewPrintTeamRecords prints
  // just these two columns after column 0, so the two must change together.
  style.TextColumns = {1, -1, 2};
  FillRecordGrid(grids[3], book, 1, kFirstPitchingPlace - 1, "Team Batting", style);
  FillRecordGrid(grids[4], book, kFirstPitchingPlace, kFirstFieldingPlace - 1, "Team Pitching", style);
  if (progress) progress("");
}

}  // namespace zephra::reports
