/*
 * Computes a runs-created rate from batting counts and formats such a rate as short text for a
 * report column.
 */
#include "store/run_rate_formula.h"

#include <cstdio>

#include "store/numbers.h"

namespace zephra::store {

namespace {

// A number written plainly: up to 15 significant digits, no trailing zeros,
// no zero before the point.
std::string PlainNumber(double value) {
  char buffer[40];
  std::snprintf(buffer, sizeof buffer, "%.15g", value);
  std::string text = buffer;
  if (text.rfind("0.", 0) == 0) text.erase(0, 1);
  return text;
}

}  // namespace

double RunsCreatedRate(const RunsCreatedCounts& c) {
  const double unintentional = c.BB - c.IBB;
  const double singles = c.H - c.Doubles - c.Triples - c.HR;
  const double a = c.H + unintentional + c.HBP - c.CS - c.GIDP;
  const double b = 1.125 * singles + 1.69 * c.Doubles + 3.02 * c.Triples + 3.73 * c.HR +
                   0.29 * (unintentional + c.HBP) + 0.492 * (c.SB + c.SH + c.SF);
  double chances = c.AB + unintentional + c.HBP + c.SH + c.SF;
  // The floors here and on games keep both divisions away from zero, so empty counts give a rate
  // of 0.
  if (chances < 1) chances = 1;
  const double runs = (a * b - 0.04 * c.K) / chances;
  double games = (c.AB - c.H + c.CS + c.GIDP) / 26;
  if (games < 1) games = 1;
  return runs / games;
}

std::string RunRateText(double rate) {
  // Rounding comes before the zero test, so 0.04 becomes 0 and prints as 0.0, while 4.567 becomes
  // 4.6.
  if (rate > 0 && rate < 100) rate = static_cast<double>(RoundHalfEven(rate * 10)) / 10;
  if (rate < 0) return std::string();
  if (rate == 0) return " 0.0";
  const std::string plain = PlainNumber(rate);
  // Two digits, the point and one decimal fill four characters, as in 12.3; below 10 a trailing
  // space takes the fourth place.
  if (rate >= 10) return plain.substr(0, 4);
  return plain.substr(0, 3) + " ";
}

}  // namespace zephra::store
