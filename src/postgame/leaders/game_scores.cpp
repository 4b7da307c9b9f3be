/*
 * Scores one game from the stat lines passed in, with no shared state.
 */
#include "postgame/leaders/game_scores.h"

#include "store/basics/numbers.h"

namespace zephra::postgame {

// With 4 AB, a single, a homer, 1 run and 1 strikeout: 1 + 5 + 4 = 10, 9.8 rounds back to 10, and
// 2 off for the at-bats leaves 8.
int BatterGameScore(const store::BattingStatLine& b, const store::BattingExtraLine& x, int errors) {
  const int singles = b.H - b.Doubles - b.Triples - b.HR;
  double score = 0;
  if (singles >= 1 && b.Doubles >= 1 && b.Triples >= 1 && b.HR >= 1) score += 40;
  if (b.HR == 2) score += 10;
  if (b.HR >= 3) score += 30;
  score += x.R + x.SB + b.Doubles + b.BB + b.HBP;
  // Each step is rounded as it is taken: the running score is a whole number.
  score = static_cast<double>(store::RoundHalfEven(score + 2.5 * b.H));
  score += 3.0 * b.Triples + 4.0 * b.HR;
  score -= x.CS;
  score -= 2.0 * errors;
  score = static_cast<double>(store::RoundHalfEven(score - 0.2 * b.K));
  score = static_cast<double>(store::RoundHalfEven(score - 0.5 * b.AB));
  score -= x.GIDP;
  return static_cast<int>(score);
}

int PitcherGameScore(const store::PitchingStatLine& p, const store::BattingStatLine& against) {
  int score = 50 + p.Outs;
  // Adds 2 points for each full inning after the fourth: 20 outs are 6 full innings, so 4 points.
  if (p.Outs > 14) score += 2 * (p.Outs / 3 - 4);
  score += against.K;
  score -= 2 * against.H;
  score -= 4 * p.ER;
  // An unearned run costs 2 points, an earned one 4.
  score -= 2 * (p.R - p.ER);
  score -= against.BB;
  return score;
}

}  // namespace zephra::postgame
