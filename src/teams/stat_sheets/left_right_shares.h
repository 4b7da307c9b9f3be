#pragma once

#include "store/records/players/stat_lines.h"
#include "teams/stat_sheets/line_fields.h"

namespace zephra::store {
struct PlayerRecord;
}

// The expected shares of a player's at-bats and hits that come against
// left-handers, and the division of a count between the two hands' lines.
// All in double precision and in this order of operations: the shares
// multiply counts that are then rounded down.
namespace zephra::teams {

struct LeftShares {
  double AtBats = 0;
  double Hits = 0;
};

// A batter by his bats letter and real playing time (at-bats per game).
LeftShares BatterLeftShares(const store::PlayerRecord& player);
// A pitcher by his throws letter; one throwing neither hand gets 0.30 for both.
LeftShares PitcherLeftShares(const store::PlayerRecord& player);

// The line against left-handers receives total × share rounded down, kept
// within 0..total, the line against right-handers the rest.
struct SplitCounts {
  int Left = 0;
  int Right = 0;
  bool operator==(const SplitCounts&) const = default;
};
SplitCounts SplitByShare(int total, double share);

// The hits share once the at-bats are divided: the expected hits share
// scaled by how far the lines' at-bats stray from the expected one.
double ScaledHitsShare(const LeftShares& shares, int leftAtBats, int rightAtBats);

// A total typed for a field of two hands' lines: stored in `realTotals`
// when given; the lines are divided anew by `share` only when they do not
// already add up to it.
void StoreDividedTotal(store::BattingStatLine& left, store::BattingStatLine& right,
                       store::BattingStatLine* realTotals, LineField<store::BattingStatLine> field, int total,
                       double share);

}  // namespace zephra::teams
