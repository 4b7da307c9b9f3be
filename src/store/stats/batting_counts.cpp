/*
 * Does the arithmetic on batting lines: CountsOf widens a stored line, the operators add or
 * subtract lines field by field, and the rate functions work on the result. StoreLineTotals and
 * AssignRateTexts then hand totals and formatted rates to their callers. A count added to
 * BattingCounts needs a line in both operators and in CountsOf, or sums lose it silently.
 */
#include "store/stats/batting_counts.h"

#include "store/stats/stat_line_results.h"

namespace zephra::store {

BattingCounts operator+(BattingCounts a, const BattingCounts& b) {
  a.AB += b.AB;
  a.H += b.H;
  a.Doubles += b.Doubles;
  a.Triples += b.Triples;
  a.HR += b.HR;
  a.BB += b.BB;
  a.IBB += b.IBB;
  a.K += b.K;
  a.RBI += b.RBI;
  a.SH += b.SH;
  a.SF += b.SF;
  a.HBP += b.HBP;
  return a;
}

// Nothing is clamped: subtracting a larger line leaves negative counts.
BattingCounts operator-(BattingCounts a, const BattingCounts& b) {
  a.AB -= b.AB;
  a.H -= b.H;
  a.Doubles -= b.Doubles;
  a.Triples -= b.Triples;
  a.HR -= b.HR;
  a.BB -= b.BB;
  a.IBB -= b.IBB;
  a.K -= b.K;
  a.RBI -= b.RBI;
  a.SH -= b.SH;
  a.SF -= b.SF;
  a.HBP -= b.HBP;
  return a;
}

BattingCounts CountsOf(const BattingStatLine& line) {
  BattingCounts c;
  c.AB = line.AB;
  c.H = line.H;
  c.Doubles = line.Doubles;
  c.Triples = line.Triples;
  c.HR = line.HR;
  c.BB = line.BB;
  c.IBB = line.IBB;
  c.K = line.K;
  c.RBI = line.RBI;
  c.SH = line.SH;
  c.SF = line.SF;
  c.HBP = line.HBP;
  return c;
}

// Each hit already counts one base in H, so extra-base hits add only the rest: 10 hits with 2
// doubles and 1 home run make 10 + 2 + 3 = 15.
std::int32_t TotalBases(const BattingCounts& c) { return c.H + c.Doubles + 2 * c.Triples + 3 * c.HR; }

double AverageOf(const BattingCounts& c) { return c.AB > 0 ? static_cast<double>(c.H) / c.AB : 0.0; }

double OnBaseOf(const BattingCounts& c) {
  // Sacrifice flies count as chances, sacrifice hits do not.
  const std::int32_t chances = c.AB + c.BB + c.HBP + c.SF;
  return chances > 0 ? static_cast<double>(c.H + c.BB + c.HBP) / chances : 0.0;
}

double SluggingOf(const BattingCounts& c) {
  return c.AB > 0 ? static_cast<double>(TotalBases(c)) / c.AB : 0.0;
}

void AssignRateTexts(const BattingCounts& c, std::string& average, std::string& onBase, std::string& slugging) {
  average = FormatRateText(AverageOf(c), RateStyle::Average);
  onBase = FormatRateText(OnBaseOf(c), RateStyle::Average);
  slugging = FormatRateText(SluggingOf(c), RateStyle::Slugging);
}

void StoreLineTotals(const BattingCounts& sum, StatLineResults& out) {
  out.SumAtBats = sum.AB;
  out.SumHits = sum.H;
  out.SumDoubles = sum.Doubles;
  out.SumTriples = sum.Triples;
  out.SumHomeRuns = sum.HR;
  out.SumWalks = sum.BB;
  out.SumStrikeouts = sum.K;
  out.SumRunsBattedIn = sum.RBI;
  out.SumSacrificeHits = sum.SH;
  out.SumSacrificeFlies = sum.SF;
  out.SumHitByPitch = sum.HBP;
  out.SumPlateAppearances = sum.AB + sum.HBP + sum.BB + sum.SH + sum.SF;
  out.SumTotalBases = TotalBases(sum);
  // Plate appearances come from `sum`, so raising the at-bats here does not add one to them.
  if (out.SumAtBats < 1) out.SumAtBats = 1;
}

}  // namespace zephra::store
