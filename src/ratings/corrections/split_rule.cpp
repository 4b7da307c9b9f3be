#include "ratings/corrections/split_rule.h"

#include <cmath>
#include <limits>

#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"

namespace zephra::ratings {

namespace {

using store::BattingStatLine;

template <class T>
void Divide(store::PlayerRecord& player, T BattingStatLine::* field, double share) {
  const SplitCounts split = SplitByShare(player.SeasonAgainst.*field, share);
  StoreIfFits(player.Against(1, 1).*field, split.Left);
  StoreIfFits(player.Against(1, 2).*field, split.Right);
}

}  // namespace

SplitCounts SplitByShare(std::int64_t total, double share) {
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
  double estimate = p.Outs / 3.0 * 2.77 + a.H;
  if (reestimate) {
    estimate = p.Outs / 3.0 * 2.7 + a.H + a.BB + a.HBP + a.SH + a.SF;
    StoreIfFits(p.BF, store::RoundHalfEven(estimate));
  }
  if (p.BF > 0) estimate = static_cast<double>(p.BF) - a.SH - a.SF - a.HBP - a.BB;
  StoreIfFits(player.SeasonAgainst.AB, store::RoundHalfEven(estimate));
}

void DivideAgainstTotals(store::PlayerRecord& player, const SplitShares& shares) {
  Divide(player, &BattingStatLine::AB, shares.AtBats);
  Divide(player, &BattingStatLine::H, shares.Hits);
  Divide(player, &BattingStatLine::Doubles, shares.Hits);
  Divide(player, &BattingStatLine::Triples, shares.Hits);
  Divide(player, &BattingStatLine::HR, shares.Hits);
  Divide(player, &BattingStatLine::RBI, shares.Hits);
  Divide(player, &BattingStatLine::BB, shares.Hits);
  Divide(player, &BattingStatLine::K, shares.AtBats);
  Divide(player, &BattingStatLine::SH, shares.AtBats);
  Divide(player, &BattingStatLine::SF, shares.AtBats);
  Divide(player, &BattingStatLine::HBP, shares.AtBats);
}

}  // namespace zephra::ratings
