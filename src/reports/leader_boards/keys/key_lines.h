#pragma once

#include "store/records/players/stat_lines.h"

// The batting counters a key reads, as whole numbers that may go negative
// (a road line is the season less the home line), and the rates and
// roundings every key part shares.
namespace zephra::reports {

struct KeyLine {
  int AB = 0;
  int H = 0;
  int Doubles = 0;
  int Triples = 0;
  int HR = 0;
  int BB = 0;
  int K = 0;
  int RBI = 0;
  int IBB = 0;
  int HBP = 0;
  int SH = 0;
  int SF = 0;
};

KeyLine LineOf(const store::BattingStatLine& b);
KeyLine operator+(const KeyLine& a, const KeyLine& b);
KeyLine operator-(const KeyLine& a, const KeyLine& b);

int TotalBases(const KeyLine& l);
int PlateAppearances(const KeyLine& l);
// The rates, 0 when their denominator is 0 or less.
double Average(const KeyLine& l);
double OnBase(const KeyLine& l);
double Slugging(const KeyLine& l);
double Ratio(double numerator, double denominator);

// Stolen bases `sb` and runners caught `cs` against a pitcher or catcher:
// the steals, the runners caught, the steal percentage ("##0.0", 0 without a
// steal) or the inverted steal percentage ("###.##", 1000 without an attempt).
enum Stealing { kSteals, kCaught, kStealPct, kStealPctAllowed };
double StealingValue(int which, int sb, int cs);

// A value rounded as its pattern shows it, a half away from zero.
double Rounded(double value, int decimals);

}  // namespace zephra::reports
