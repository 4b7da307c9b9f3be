/*
 * Estimates which part of a player's counts falls against left-handers and divides totals by it. A
 * batter's shares start from his hand and, for L and R, shift with his at-bats per game; a
 * pitcher's depend on his throwing hand alone. At-bats are meant to be divided first, because the
 * hits share is then scaled by the at-bats the lines really hold.
 */
#include "teams/stat_sheets/left_right_shares.h"

#include <algorithm>

#include "store/basics/numbers.h"
#include "store/records/players/player_record.h"

namespace zephra::teams {

namespace {

char FirstLetter(const store::FixedText<1>& text) { return text.Raw()[0]; }

// The playing-time adjustment of a platoon batter, by at-bats per game
// (adding 0 leaves a share exactly as it was).
struct TimeBand {
  // The bands run from high to low and the first match wins; the last one takes whatever is left.
  double From;  // at-bats per game from which the band applies
  double AtBatsL, HitsL, AtBatsR, HitsR;
};
constexpr TimeBand kTimeBands[] = {
    {3.5, 0.005, 0.005, 0.005, 0.005},
    {3.0, 0, 0, 0, 0},
    {2.0, -0.01, -0.015, 0.01, 0.015},
    {-1e300, -0.02, -0.025, 0.02, 0.025},
};

}  // namespace

LeftShares BatterLeftShares(const store::PlayerRecord& player) {
  LeftShares s;
  const char bats = FirstLetter(player.Bats);
  if (bats == 'L') {
    s.AtBats = 0.27 - 0.03;
    s.Hits = s.AtBats - 0.013;
  } else if (bats == 'R') {
    s.AtBats = 0.27 + 0.04;
    s.Hits = s.AtBats + 0.013;
  } else {
    // Any letter but L and R, such as S, ends here without a playing-time adjustment.
    s.AtBats = 0.27 - 0.01;
    s.Hits = s.AtBats + 0.004;
    return s;
  }
  // The added 1 avoids dividing by zero games. With 600 at-bats in 149 games the result is 4.0, so
  // a right-handed batter gets 0.31 + 0.005 of his at-bats.
  const double perGame =
      static_cast<double>(player.SeasonBatting.AB) / (static_cast<double>(player.BattingExtra[1].G) + 1);
  for (const TimeBand& band : kTimeBands) {
    if (perGame < band.From) continue;
    s.AtBats += bats == 'L' ? band.AtBatsL : band.AtBatsR;
    s.Hits += bats == 'L' ? band.HitsL : band.HitsR;
    break;
  }
  return s;
}

LeftShares PitcherLeftShares(const store::PlayerRecord& player) {
  LeftShares s;
  switch (FirstLetter(player.Throws)) {
    case 'L':
      s.AtBats = 0.3 - 0.02;
      s.Hits = s.AtBats - 0.025;
      break;
    case 'R':
      s.AtBats = 0.3 + 0.15;
      s.Hits = s.AtBats + 0.01;
      break;
    default:
      s.AtBats = 0.3;
      s.Hits = 0.3;
      break;
  }
  return s;
}

SplitCounts SplitByShare(int total, double share) {
  const auto left = static_cast<int>(std::clamp<std::int64_t>(store::Int(total * share), std::min(0, total),
                                                              std::max(0, total)));
  return {left, total - left};
}

double ScaledHitsShare(const LeftShares& shares, int leftAtBats, int rightAtBats) {
  const double left = leftAtBats;
  // With shares of 0.31 and 0.323 and at-bats of 100 and 299, this is 0.323 × 0.25 / 0.31, about
  // 0.26.
  return shares.Hits * (left / (left + rightAtBats + 1)) / shares.AtBats;
}

void StoreDividedTotal(store::BattingStatLine& left, store::BattingStatLine& right,
                       store::BattingStatLine* realTotals, LineField<store::BattingStatLine> field, int total,
                       double share) {
  if (realTotals != nullptr) field.Set(*realTotals, total);
  // Lines that already add up keep their own division instead of getting the estimated one.
  if (field.Get(left) + field.Get(right) == total) return;
  const SplitCounts split = SplitByShare(total, share);
  field.Set(left, split.Left);
  field.Set(right, split.Right);
}

}  // namespace zephra::teams
