#pragma once

#include <string>

#include "store/basics/numbers.h"
#include "store/records/players/stat_lines.h"

// A batting line's counts as whole numbers, so lines add without the byte
// fields overflowing, and the rates every family of cells derives from it.
namespace zephra::reports {

struct LineCounts {
  int AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, K = 0, RBI = 0, IBB = 0, HBP = 0, SH = 0, SF = 0;
};

inline LineCounts CountsOf(const store::BattingStatLine& l) {
  return {l.AB, l.H, l.Doubles, l.Triples, l.HR, l.BB, l.K, l.RBI, l.IBB, l.HBP, l.SH, l.SF};
}

inline LineCounts operator+(const LineCounts& a, const LineCounts& b) {
  return {a.AB + b.AB, a.H + b.H,     a.Doubles + b.Doubles, a.Triples + b.Triples, a.HR + b.HR, a.BB + b.BB,
          a.K + b.K,   a.RBI + b.RBI, a.IBB + b.IBB,         a.HBP + b.HBP,         a.SH + b.SH, a.SF + b.SF};
}

inline LineCounts operator-(const LineCounts& a, const LineCounts& b) {
  return {a.AB - b.AB, a.H - b.H,     a.Doubles - b.Doubles, a.Triples - b.Triples, a.HR - b.HR, a.BB - b.BB,
          a.K - b.K,   a.RBI - b.RBI, a.IBB - b.IBB,         a.HBP - b.HBP,         a.SH - b.SH, a.SF - b.SF};
}

// A rate over a denominator that is not above zero is 0; nothing is divided.
inline double CellRatio(double top, double bottom) { return bottom > 0 ? top / bottom : 0.0; }
inline int LineTotalBases(const LineCounts& c) { return c.H + c.Doubles + 2 * c.Triples + 3 * c.HR; }
inline double LineAverage(const LineCounts& c) { return CellRatio(c.H, c.AB); }
inline double LineOnBase(const LineCounts& c) { return CellRatio(c.H + c.BB + c.HBP, c.AB + c.BB + c.HBP + c.SF); }
inline double LineSlugging(const LineCounts& c) { return CellRatio(LineTotalBases(c), c.AB); }

inline std::string CountCell(int value) { return std::to_string(value); }
inline std::string RateCell(double value) { return store::FormatNumber(value, "#.000"); }
// Whole innings and a digit for the extra outs: 562 outs show 187.1.
inline std::string InningsCell(int outs) {
  const std::int64_t whole = store::Int(outs / 3.0);
  return store::FormatNumber(static_cast<double>(whole) + (outs - 3 * whole) / 10.0, "##0.0");
}

}  // namespace zephra::reports
