#pragma once

#include "store/stats/batting_counts.h"

// The run estimate shared by the batting line's runs-created texts, the
// league run rates and the award score: counts in, runs out.
namespace zephra::store {

struct RunsCreatedCounts {
  double AB = 0;
  double H = 0;
  double Doubles = 0;
  double Triples = 0;
  double HR = 0;
  double Walks = 0;  // the caller decides whether intentional walks count
  double HBP = 0;
  double K = 0;
  double SH = 0;
  double SF = 0;
  double SB = 0;
  double CS = 0;
  double GIDP = 0;
};

// The counts of a batting line, its unintentional walks as the walks, with
// the running counts (which may be shares of a whole season's).
RunsCreatedCounts RunCountsOf(const BattingCounts& c, double sb, double cs, double gidp);

// Runs created; the divisor has a floor of 1.
double RunsCreated(const RunsCreatedCounts& c);

// Games' worth of outs made (AB - H + CS + GIDP) / outsPerGame, at least 1.
double GamesOfOuts(const RunsCreatedCounts& c, double outsPerGame);

}  // namespace zephra::store
