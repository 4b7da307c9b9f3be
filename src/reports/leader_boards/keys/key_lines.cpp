/*
 * Provides the arithmetic under the keys: stat lines are copied into KeyLine, added or subtracted
 * field by field, and then turned into rates through Ratio.
 */
#include "reports/leader_boards/keys/key_lines.h"

#include "store/basics/numbers.h"

namespace zephra::reports {

KeyLine LineOf(const store::BattingStatLine& b) {
  // The values are matched by position, so they must follow the field order of KeyLine, here and
  // in both operators.
  return {b.AB, b.H, b.Doubles, b.Triples, b.HR, b.BB, b.K, b.RBI, b.IBB, b.HBP, b.SH, b.SF};
}

KeyLine operator+(const KeyLine& a, const KeyLine& b) {
  return {a.AB + b.AB, a.H + b.H,     a.Doubles + b.Doubles, a.Triples + b.Triples, a.HR + b.HR, a.BB + b.BB,
          a.K + b.K,   a.RBI + b.RBI, a.IBB + b.IBB,         a.HBP + b.HBP,         a.SH + b.SH, a.SF + b.SF};
}

KeyLine operator-(const KeyLine& a, const KeyLine& b) {
  return {a.AB - b.AB, a.H - b.H,     a.Doubles - b.Doubles, a.Triples - b.Triples, a.HR - b.HR, a.BB - b.BB,
          a.K - b.K,   a.RBI - b.RBI, a.IBB - b.IBB,         a.HBP - b.HBP,         a.SH - b.SH, a.SF - b.SF};
}

// With 150 hits, 30 doubles, 5 triples and 20 home runs: 150 + 30 + 10 + 60 = 250.
int TotalBases(const KeyLine& l) { return l.H + l.Doubles + 2 * l.Triples + 3 * l.HR; }
int PlateAppearances(const KeyLine& l) { return l.AB + l.BB + l.HBP + l.SH + l.SF; }
// Testing for more than 0 also covers negative divisors, which a subtracted line can produce.
double Ratio(double numerator, double denominator) { return denominator > 0 ? numerator / denominator : 0; }
double Average(const KeyLine& l) { return Ratio(l.H, l.AB); }
double OnBase(const KeyLine& l) { return Ratio(l.H + l.BB + l.HBP, l.AB + l.BB + l.HBP + l.SF); }
double Slugging(const KeyLine& l) { return Ratio(TotalBases(l), l.AB); }

double StealingValue(int which, int sb, int cs) {
  switch (which) {
    case kSteals: return sb;
    case kCaught: return cs;
    case kStealPct: return sb == 0 ? 0 : Rounded(100.0 * sb / (sb + cs), 1);
    // Without an attempt Ratio gives 0, which leaves the full 1000.
    default: return 1000 - Rounded(100 * Ratio(sb, sb + cs), 2);
  }
}

double Rounded(double value, int decimals) { return store::ShownValue(value, decimals); }

}  // namespace zephra::reports
