#pragma once

#include <cstdint>

namespace zephra::store {
struct PlayerRecord;
}

// The rules the split estimates share: a total divided between the rows
// against left- and right-handers by a share, the at-bats against rebuilt
// from the batters faced, and the rows against divided from their totals.
namespace zephra::ratings {

// The part of a total that falls in the row against left-handers: the
// at-bat share for at-bats, strikeouts, sacrifices and hit batsmen, the hit
// share for hits, extra-base hits, runs batted in and walks.
struct SplitShares {
  double AtBats = 0;
  double Hits = 0;
};

struct SplitCounts {
  std::int64_t Left = 0;
  std::int64_t Right = 0;
  bool operator==(const SplitCounts&) const = default;
};

// The left row takes total x share floored (toward minus infinity), the
// right row the rest, so the two always add up to the total.
SplitCounts SplitByShare(std::int64_t total, double share);

// Stores a result in its field only when it fits there; a value that does
// not fit leaves the field as it was.
bool StoreIfFits(std::int16_t& field, std::int64_t value);
bool StoreIfFits(std::uint8_t& field, std::int64_t value);

// Whether the batters faced must be estimated from the innings: fewer than
// the hits and walks against, or, past 50 outs, fewer than the outs and hits.
bool BattersFacedImplausible(const store::PlayerRecord& player);

// The at-bats against of the real season from the batters faced, after
// estimating the batters faced from the innings when `reestimate` holds.
void RebuildAtBatsAgainst(store::PlayerRecord& player, bool reestimate);

// Each counter of the real season's totals against divided into the two
// rows against (intentional walks are left alone).
void DivideAgainstTotals(store::PlayerRecord& player, const SplitShares& shares);

// The same for the real season's batting totals into the two batting rows.
void DivideBattingTotals(store::PlayerRecord& player, const SplitShares& shares);

}  // namespace zephra::ratings
