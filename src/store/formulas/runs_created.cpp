/*
 * Estimates the runs a set of batting counts is worth, as times on base multiplied by weighted
 * advancement over chances, and the games' worth of outs it used up. RunCountsOf builds the counts
 * that both calculations read.
 */
#include "store/formulas/runs_created.h"

namespace zephra::store {

RunsCreatedCounts RunCountsOf(const BattingCounts& c, double sb, double cs, double gidp) {
  RunsCreatedCounts r;
  r.AB = c.AB;
  r.H = c.H;
  r.Doubles = c.Doubles;
  r.Triples = c.Triples;
  r.HR = c.HR;
  r.Walks = c.BB - c.IBB;
  r.HBP = c.HBP;
  r.K = c.K;
  r.SH = c.SH;
  r.SF = c.SF;
  r.SB = sb;
  r.CS = cs;
  r.GIDP = gidp;
  return r;
}

double RunsCreated(const RunsCreatedCounts& c) {
  const double singles = c.H - c.Doubles - c.Triples - c.HR;
  const double onBase = c.H + c.Walks + c.HBP - c.CS - c.GIDP;
  const double advance = 1.125 * singles + 1.69 * c.Doubles + 3.02 * c.Triples + 3.73 * c.HR +
                         0.29 * (c.Walks + c.HBP) + 0.492 * (c.SB + c.SH + c.SF);
  // The floor lets an empty line come out as 0 runs instead of dividing by zero.
  double chances = c.AB + c.Walks + c.HBP + c.SH + c.SF;
  if (chances < 1) chances = 1;
  // The strikeout term comes off the product, not off the advancement factor.
  return (onBase * advance - 0.04 * c.K) / chances;
}

double GamesOfOuts(const RunsCreatedCounts& c, double outsPerGame) {
  const double games = (c.AB - c.H + c.CS + c.GIDP) / outsPerGame;
  // Six outs at 27 a game would be 0.22 and come back as 1.
  return games < 1 ? 1 : games;
}

}  // namespace zephra::store
