#pragma once

#include <vector>

#include "store/records/player_record.h"

namespace zephra::test {

// Batting and pitching summed over players for one stat set.
struct LeagueLine {
  double PA = 0, AB = 0, H = 0, Doubles = 0, Triples = 0, HR = 0, BB = 0, HBP = 0, SF = 0, SO = 0, R = 0;
  double Outs = 0;
  int CG = 0, Sv = 0;

  double Avg() const { return H / AB; }
  double Obp() const { return (H + BB + HBP) / (AB + BB + HBP + SF); }
  double Slg() const { return (H + Doubles + 2 * Triples + 3 * HR) / AB; }
  double Ops() const { return Obp() + Slg(); }
};

// One player's lines of stat set `set` (1 real, 2 replay).
LeagueLine PlayerLine(const store::PlayerRecord& player, int set);

// Every player's lines of stat set `set` summed.
LeagueLine SumStatSet(const std::vector<store::PlayerRecord>& players, int set);

// Turns on every file a posted game can write (films of computer games, the
// all-time record book, the ten-minute ticker, post-game injuries), plays
// computer games without a screen, and marks the open league's first `limit`
// unplayed scheduled games for a run between computer managers. Returns the
// games marked.
int MarkComputerGames(int limit);

// Pearson's correlation of xs and ys (of equal length); 0 when either does not vary.
double Correlation(const std::vector<double>& xs, const std::vector<double>& ys);

}  // namespace zephra::test
