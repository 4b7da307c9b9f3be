/*
 * Turns season totals into the rows against left- and right-handers. Each public divider binds a
 * total line and two split rows of the same player as references, and DivideTotals then runs the
 * counters through SplitByShare and StoreIfFits, writing straight into the record.
 * RebuildAtBatsAgainst changes the at-bat total that DivideAgainstTotals reads, so a caller that
 * needs both has to rebuild first.
 */
#include "ratings/corrections/split_rule.h"

#include <cmath>
#include <limits>

#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"

namespace zephra::ratings {

namespace {

using store::BattingStatLine;

// One counter of a season total divided into the rows against left- and
// right-handers.
struct HandRows {
  const BattingStatLine& Total;
  BattingStatLine& Left;
  BattingStatLine& Right;
};

// T is the counter's own type, so the matching StoreIfFits overload applies its range. The two
// halves are stored independently: one that does not fit keeps its old value while the other is
// still written.
template <class T>
void Divide(const HandRows& rows, T BattingStatLine::* field, double share) {
  const SplitCounts split = SplitByShare(rows.Total.*field, share);
  StoreIfFits(rows.Left.*field, split.Left);
  StoreIfFits(rows.Right.*field, split.Right);
}

void DivideTotals(const HandRows& rows, const SplitShares& shares) {
  Divide(rows, &BattingStatLine::AB, shares.AtBats);
  Divide(rows, &BattingStatLine::H, shares.Hits);
  // Extra-base hits take the same share as hits, so with a share within 0..1 neither row gets more
  // doubles than hits unless the total already had them.
  Divide(rows, &BattingStatLine::Doubles, shares.Hits);
  Divide(rows, &BattingStatLine::Triples, shares.Hits);
  Divide(rows, &BattingStatLine::HR, shares.Hits);
  Divide(rows, &BattingStatLine::RBI, shares.Hits);
  Divide(rows, &BattingStatLine::BB, shares.Hits);
  Divide(rows, &BattingStatLine::K, shares.AtBats);
  Divide(rows, &BattingStatLine::SH, shares.AtBats);
  Divide(rows, &BattingStatLine::SF, shares.AtBats);
  Divide(rows, &BattingStatLine::HBP, shares.AtBats);
}

}  // namespace

SplitCounts SplitByShare(std::int64_t total, double share) {
  // A total of 7 at a share of .3 gives 2.1, so 2 go left and 5 right; taking the right side by
  // subtraction loses nothing to rounding.
  const auto left = static_cast<std::int64_t>(std::floor(static_cast<double>(total) * share));
  return {left, total - left};
}

bool StoreIfFits(std::int16_t& field, std::int64_t value) {
  if (value < std::numeric_limits<std::int16_t>::min() || value > std::numeric_limits<std::int16_t>::max()) {
    return false;
  }
  field = static_cast<std::int16_t>(value);
  return true;
}

bool StoreIfFits(std::uint8_t& field, std::int64_t value) {
  if (value < 0 || value > 255) return false;
  field = static_cast<std::uint8_t>(value);
  return true;
}

bool BattersFacedImplausible(const store::PlayerRecord& player) {
  const store::PitchingStatLine& p = player.Pitching[1];
  const BattingStatLine& a = player.SeasonAgainst;
  return p.BF < a.H + a.BB || (p.Outs > 50 && p.BF < p.Outs + a.H);
}

void RebuildAtBatsAgainst(store::PlayerRecord& player, bool reestimate) {
  store::PitchingStatLine& p = player.Pitching[1];
  const BattingStatLine& a = player.SeasonAgainst;
  // This estimate survives only when BF is not positive. With 300 outs and 90 hits it gives 277 +
  // 90 = 367 at-bats.
  double estimate = p.Outs / 3.0 * 2.77 + a.H;
  if (reestimate) {
    estimate = p.Outs / 3.0 * 2.7 + a.H + a.BB + a.HBP + a.SH + a.SF;
    StoreIfFits(p.BF, store::RoundHalfEven(estimate));
  }
  // After a re-estimate this takes the walks, hit batsmen and sacrifices off again: 300 outs, 90
  // hits and 30 walks give 390 batters faced and 360 at-bats.
  if (p.BF > 0) estimate = static_cast<double>(p.BF) - a.SH - a.SF - a.HBP - a.BB;
  StoreIfFits(player.SeasonAgainst.AB, store::RoundHalfEven(estimate));
}

void DivideAgainstTotals(store::PlayerRecord& player, const SplitShares& shares) {
  DivideTotals({player.SeasonAgainst, player.Against(1, 1), player.Against(1, 2)}, shares);
}

void DivideBattingTotals(store::PlayerRecord& player, const SplitShares& shares) {
  DivideTotals({player.SeasonBatting, player.Batting(1, 1), player.Batting(1, 2)}, shares);
}

}  // namespace zephra::ratings
