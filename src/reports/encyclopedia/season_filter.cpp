/*
 * Decides whether one player season matches the encyclopedia window's boxes, and supplies the
 * small box tests that the team filter uses too. PassesSeasonFilter first drops unlistable
 * records, picks the stat set, adds up the figures with FiguresOf and then goes from the report
 * and position tests to the text, rate and minimum boxes. RaisedMinimumOf and RaisedFigure let a
 * caller apply the one minimum that skipRaised leaves out.
 */
#include "reports/encyclopedia/season_filter.h"

#include <algorithm>
#include <cctype>
#include <string_view>

#include "platform/text_helpers.h"
#include "platform/upper_case.h"
#include "store/basics/numbers.h"
#include "store/stats/careers/encyclopedia_files.h"

namespace zephra::reports {

namespace {

int FieldingGames(const store::PlayerRecord& p, int statSet) {
  int games = 0;
  for (int position = 1; position <= 9; ++position) games += p.Fielding(position, statSet).G;
  return games;
}

// Keeps seasons with nothing to show out of the three statistics reports; the remaining reports
// accept any season at this point.
bool LayoutActive(const store::PlayerRecord& p, const SeasonFigures& f, EncReport report, int statSet) {
  switch (report) {
    case EncReport::Batting:
      return f.AB != 0;
    case EncReport::Pitching:
      return p.Pitching[statSet].G != 0;
    case EncReport::Fielding:
      return FieldingGames(p, statSet) != 0;
    default:
      return true;
  }
}

}  // namespace

bool BoxBlank(const std::string& box) { return platform::Trimmed(box).empty(); }

// Both sides are trimmed and upper-cased, so "sm" finds "Smith". A blank box would match every
// name.
bool BeginsWithBox(std::string_view name, const std::string& box) {
  const std::string wanted = platform::UpperCase(platform::Trimmed(box));
  return platform::UpperCase(platform::TrimmedText(name)).starts_with(wanted);
}

// A figure equal to the minimum passes, and a box worth 0 or less sets no minimum.
bool BelowMinimum(const std::string& box, double figure) {
  const double value = store::Val(box);
  return value > 0 && value > figure;
}

// Compares the whole code, not its beginning as the name boxes do; one matching box is enough.
bool AbbreviationPasses(std::string_view code, const std::array<std::string, 6>& boxes) {
  const bool any = std::ranges::any_of(boxes, [](const std::string& box) { return !BoxBlank(box); });
  if (!any) return true;
  const std::string abbreviation = platform::UpperCase(platform::TrimmedText(code));
  return std::ranges::any_of(boxes, [&](const std::string& box) { return !BoxBlank(box) && platform::UpperCase(box) == abbreviation; });
}

void NormaliseAverageBox(std::string& box) {
  // A box of exactly 1 stays as it is, a perfect average. Results up to 1 are not divided again on
  // a later call, which matters because the filter calls this season after season.
  if (store::Val(box) > 1) box = store::FormatNumber(store::Val(box) / 1000, "#.000");
}

// Index 0 gives set 1, and 1 and 2 both give set 2; -1, no choice, is clamped up to set 1.
int SearchStatSet(int statistics) { return std::clamp(statistics + 1, 1, 2); }

SeasonFigures FiguresOf(const store::PlayerRecord& p, int statSet) {
  SeasonFigures f;
  // Batting and opponents' lines are both split by hand, so each figure is the sum of two.
  for (int hand = 1; hand <= 2; ++hand) {
    const store::BattingStatLine& b = p.Batting(statSet, hand);
    f.AB += b.AB, f.H += b.H, f.Doubles += b.Doubles, f.Triples += b.Triples, f.HR += b.HR, f.RBI += b.RBI;
    f.BB += b.BB, f.K += b.K, f.HBP += b.HBP, f.SH += b.SH, f.SF += b.SF, f.IBB += b.IBB;
    const store::BattingStatLine& a = p.Against(statSet, hand);
    f.AgainstAB += a.AB, f.AgainstH += a.H, f.AgainstDoubles += a.Doubles, f.AgainstTriples += a.Triples;
    f.AgainstHR += a.HR, f.AgainstBB += a.BB, f.AgainstK += a.K, f.AgainstHBP += a.HBP, f.AgainstSH += a.SH;
    f.AgainstSF += a.SF, f.AgainstIBB += a.IBB;
  }
  return f;
}

RaisedMinimum RaisedMinimumOf(EncReport report) {
  if (report == EncReport::Batting || report == EncReport::Fielding) return RaisedMinimum::AtBats;
  if (report == EncReport::Pitching) return RaisedMinimum::Innings;
  return RaisedMinimum::None;
}

// The outs are divided by 3.0, not 3, to keep partial innings: 200 outs are 66.67. It must match
// the figure the filter tests, or counts made with skipRaised would disagree with a full search.
double RaisedFigure(const store::PlayerRecord& p, RaisedMinimum raised, int statSet) {
  if (raised == RaisedMinimum::AtBats) return FiguresOf(p, statSet).AB;
  if (raised == RaisedMinimum::Innings) return p.Pitching[statSet].Outs / 3.0;
  return 0;
}

bool IsListableSeason(store::PlayerRecord& p) {
  // Runs before Team is read below, since the upgrade may change it; this is why the record is not
  // const.
  store::ApplyTeamNumberUpgrade(p);
  if (platform::TrimmedText(p.LastName.Str()).empty()) return false;
  return p.Team != 0 && p.Team != 99;
}

bool PassesSeasonFilter(store::PlayerRecord& p, EncyclopediaBoxes& boxes, bool skipRaised) {
  if (!IsListableSeason(p)) return false;
  if (boxes.Statistics >= 0) {
    const bool playoffCopy = p.VelocityMarker == store::kPlayoffCopyMark;
    // Playoff statistics accept only playoff copies, and the other two choices only ordinary
    // seasons. With no choice, -1, both kinds go on.
    if (playoffCopy != (boxes.Statistics == kPlayoffStatistics)) return false;
  }
  const int set = SearchStatSet(boxes.Statistics);
  const SeasonFigures f = FiguresOf(p, set);
  if (!LayoutActive(p, f, boxes.Report, set)) return false;
  const int position = boxes.Position;
  // Position 0 stands for all positions and skips the fielding tests; the range check also keeps
  // other values from being used as a position.
  const bool positionChosen = position >= 1 && position <= 9;
  if (positionChosen && p.Fielding(position, set).G == 0) return false;
  if (!BoxBlank(boxes.LastText) && !BeginsWithBox(p.LastName.Str(), boxes.LastText)) return false;
  if (!BoxBlank(boxes.FirstText) && !BeginsWithBox(p.FirstName.Str(), boxes.FirstText)) return false;
  if (!AbbreviationPasses(p.FranchiseCode.Str(), boxes.AbbrevText)) return false;
  if (!BoxBlank(boxes.FirstYearText) && p.Season < store::Val(boxes.FirstYearText)) return false;
  if (!BoxBlank(boxes.LastYearText) && p.Season > store::Val(boxes.LastYearText)) return false;
  if (positionChosen) {
    // Written back to the caller's box, so it shows the minimum of one game that a chosen position
    // implies.
    if (store::Val(boxes.FldGText) < 1) boxes.FldGText.assign(1, '1');
    const store::FieldingStatLine& line = p.Fielding(position, set);
    if (store::Val(boxes.FldGText) > line.G) return false;
    if (BelowMinimum(boxes.FldEText, line.E)) return false;
  }
  NormaliseAverageBox(boxes.AvgText);
  const double average = store::Val(boxes.AvgText);
  // A season without at-bats fails as soon as an average is asked for, before the division is
  // reached.
  if (average > 0 && (f.AB == 0 || static_cast<double>(f.H) / f.AB < average)) return false;
  const store::PitchingStatLine& pitching = p.Pitching[set];
  const double maxEra = store::Val(boxes.ERAText);
  if (maxEra > 0 && (pitching.Outs < 1 || 9.0 * pitching.ER / (pitching.Outs / 3.0) > maxEra)) return false;
  const store::BattingExtraLine& running = p.BattingExtra[set];
  const RaisedMinimum raised = skipRaised ? RaisedMinimumOf(boxes.Report) : RaisedMinimum::None;
  // The entries refer to the caller's box strings, so nothing is copied for each season. Walks and
  // strikeouts are those of opposing batters, a pitcher's figures.
  const struct {
    const std::string& box;
    double figure;
  } minimums[] = {
      {boxes.HRText, double(f.HR)},        {boxes.Htext, double(f.H)},
      {boxes.DText, double(f.Doubles)},    {boxes.TText, double(f.Triples)},
      {boxes.RBItext, double(f.RBI)},      {boxes.SBtext, double(running.SB)},
      {boxes.Rtext, double(running.R)},    {boxes.WINText, double(pitching.W)},
      {boxes.SAVEText, double(pitching.Sv)}, {boxes.BBtext, double(f.AgainstBB)},
      {boxes.KText, double(f.AgainstK)},   {boxes.Gtext, double(pitching.G)},
      {boxes.CGtext, double(pitching.CG)}, {boxes.LOSSText, double(pitching.L)},
  };
  for (const auto& m : minimums) {
    if (BelowMinimum(m.box, m.figure)) return false;
  }
  // At-bats and innings stand outside the table because either may be the raised minimum. With
  // skipRaised, a batting or fielding report leaves out the at-bats box and a pitching report the
  // innings box; the other one still applies.
  if (raised != RaisedMinimum::AtBats && BelowMinimum(boxes.ABText, f.AB)) return false;
  if (raised != RaisedMinimum::Innings && BelowMinimum(boxes.IPText, pitching.Outs / 3.0)) return false;
  return true;
}

}  // namespace zephra::reports
