/*
 * Sums the stints of one player into a single record. The counter lists are templates that walk
 * two records and hand each pair of fields to an operation, so the same lists serve zeroing and
 * adding. AddStintCounters takes the full set and rebuilds the season totals itself;
 * AddCreationCounters takes a smaller set and leaves the totals alone, so TotalsFromSplits must
 * run before they are read.
 */
#include "tools/data/free_agents/stint_sums.h"

#include <algorithm>
#include <limits>

namespace zephra::tools::data {

namespace {

// into + add held in into's field, kept inside the field's range.
template <class T>
void Add(T& into, long add) {
  // The sum is formed in a long and then clamped, so a full counter stays at its limit instead of
  // wrapping: 250 plus 10 in a byte gives 255.
  const long sum = static_cast<long>(into) + add;
  into = static_cast<T>(std::clamp<long>(sum, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()));
}

// A counter added to this list joins the split lines' zeroing and adding as well as the season
// totals.
template <class Op>
void BattingCounters(store::BattingStatLine& a, const store::BattingStatLine& b, Op op) {
  op(a.AB, b.AB);
  op(a.HR, b.HR);
  op(a.Triples, b.Triples);
  op(a.Doubles, b.Doubles);
  op(a.H, b.H);
  op(a.BB, b.BB);
  op(a.K, b.K);
  op(a.RBI, b.RBI);
  op(a.IBB, b.IBB);
  op(a.HBP, b.HBP);
  op(a.SH, b.SH);
  op(a.SF, b.SF);
}

// The creation tool leaves out the three counters after saves and the last one.
template <class Op>
void PitchingCounters(store::PitchingStatLine& a, const store::PitchingStatLine& b, bool all, Op op) {
  op(a.G, b.G);
  op(a.GS, b.GS);
  op(a.GF, b.GF);
  op(a.CG, b.CG);
  op(a.Sv, b.Sv);
  if (all) {
    op(a.SvOpp, b.SvOpp);
    op(a.Hold, b.Hold);
    op(a.Field7, b.Field7);
    op(a.Pickoffs, b.Pickoffs);
  }
  op(a.W, b.W);
  op(a.L, b.L);
  op(a.ER, b.ER);
  op(a.R, b.R);
  op(a.ShO, b.ShO);
  op(a.WP, b.WP);
  op(a.BK, b.BK);
  op(a.BF, b.BF);
  op(a.Outs, b.Outs);
  op(a.GIDPInduced, b.GIDPInduced);
}

// The creation tool's fielding counters: games, putouts, assists, errors,
// double plays and games started.
template <class Op>
void CreationFieldingCounters(store::PlayerRecord& a, const store::PlayerRecord& b, int position, Op op) {
  store::FieldingStatLine& x = a.Fielding(position, 1);
  const store::FieldingStatLine& y = b.Fielding(position, 1);
  op(x.G, y.G);
  op(x.PO, y.PO);
  op(x.A, y.A);
  op(x.E, y.E);
  op(x.DP, y.DP);
  op(x.GS, y.GS);
}

template <class Op>
void FieldingCounters(store::PlayerRecord& a, const store::PlayerRecord& b, int position, Op op) {
  store::FieldingStatLine& x = a.Fielding(position, 1);
  const store::FieldingStatLine& y = b.Fielding(position, 1);
  op(x.G, y.G);
  op(x.PO, y.PO);
  op(x.A, y.A);
  op(x.E, y.E);
  op(x.DP, y.DP);
  op(x.TP, y.TP);
  op(x.GS, y.GS);
  op(a.InningsAtPosition[position], b.InningsAtPosition[position]);
}

// Every counter but the fielding ones; `pool` adds those the creation tool
// leaves out.
template <class Op>
void SeasonCounters(store::PlayerRecord& a, const store::PlayerRecord& b, bool pool, Op op) {
  // Both splits are summed separately, because the season totals are later derived from them.
  for (int split = 1; split <= 2; ++split) {
    BattingCounters(a.Batting(1, split), b.Batting(1, split), op);
    BattingCounters(a.Against(1, split), b.Against(1, split), op);
  }
  store::BattingExtraLine& x = a.BattingExtra[1];
  const store::BattingExtraLine& y = b.BattingExtra[1];
  op(x.G, y.G);
  op(x.R, y.R);
  op(x.SB, y.SB);
  op(x.CS, y.CS);
  op(x.GIDP, y.GIDP);
  PitchingCounters(a.Pitching[1], b.Pitching[1], pool, op);
  if (!pool) return;
  op(x.GrandSlams, y.GrandSlams);
  op(a.PassedBalls[1], b.PassedBalls[1]);
}

const auto kAdd = [](auto& a, const auto& b) { Add(a, b); };

// Starts from a copy of the left line, so a field outside BattingCounters keeps the left split's
// value.
store::BattingStatLine SplitSum(const store::BattingStatLine& left, const store::BattingStatLine& right) {
  store::BattingStatLine sum = left;
  BattingCounters(sum, right, kAdd);
  return sum;
}

constexpr int kMostRuns = 200;

}  // namespace

void ZeroStintCounters(store::PlayerRecord& p) {
  // The walkers want two records, so p is passed twice and the second value is ignored. The season
  // totals lines are not touched here; they keep their old sums until TotalsFromSplits runs.
  const auto zero = [](auto& a, const auto&) { a = 0; };
  SeasonCounters(p, p, true, zero);
  for (int position = 1; position <= 9; ++position) FieldingCounters(p, p, position, zero);
}

void AddStintCounters(store::PlayerRecord& into, const store::PlayerRecord& stint) {
  SeasonCounters(into, stint, true, kAdd);
  // Runs get a tighter limit than their field's range: 150 plus 80 is held at 200.
  into.BattingExtra[1].R = static_cast<std::uint8_t>(std::min<int>(into.BattingExtra[1].R, kMostRuns));
  for (int position = 1; position <= 9; ++position) {
    // Tested before anything is added, so a position is taken whole or not at all. With 100 games
    // held, a stint of 69 is added and one of 70 is skipped; the held games then stay at 100, so a
    // later, shorter stint can still fit.
    if (into.Fielding(position, 1).G + stint.Fielding(position, 1).G >= kMostPositionGames) continue;
    FieldingCounters(into, stint, position, kAdd);
  }
  TotalsFromSplits(into);
}

void AddCreationCounters(store::PlayerRecord& into, const store::PlayerRecord& stint) {
  // Neither the runs limit nor the limit on position games applies on this path.
  SeasonCounters(into, stint, false, kAdd);
  for (int position = 1; position <= 9; ++position) CreationFieldingCounters(into, stint, position, kAdd);
}

void TotalsFromSplits(store::PlayerRecord& p) {
  p.SeasonBatting = SplitSum(p.Batting(1, 1), p.Batting(1, 2));
  p.SeasonAgainst = SplitSum(p.Against(1, 1), p.Against(1, 2));
}

}  // namespace zephra::tools::data
