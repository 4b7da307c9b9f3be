#pragma once

#include <string>

namespace zephra::store {

// The counts of one batting pass of the runs-created rate, intentional
// walks within the walks. Stolen bases,
// caught stealing and double plays may be shares of a whole line.
struct RunPassCounts {
  double AB = 0;
  double H = 0;
  double Doubles = 0;
  double Triples = 0;
  double HR = 0;
  double BB = 0;  // intentional walks included
  double IBB = 0;
  double K = 0;
  double RBI = 0;  // carried for the caller's totals
  double HBP = 0;
  double SH = 0;
  double SF = 0;
  double SB = 0;
  double CS = 0;
  double GIDP = 0;
};

// Runs created per 26 outs (a game's outs less the last one).
double RunsCreatedRate(const RunPassCounts& c);

// The rate as the leader boards show it: one decimal, four characters, no
// zero before the point (" 0.0" for none, empty for a negative rate).
std::string RunRateText(double rate);

}  // namespace zephra::store
