#include "manager/depth_ranking.h"

#include <algorithm>
#include <cstddef>
#include <utility>

#include "store/basics/numbers.h"

namespace zephra::manager {

int ByteWeight(double weight) { return store::ClampToByte(store::RoundHalfEven(weight)); }

void NormaliseWeights(SlotWeights& weights) {
  int total = 0;
  for (int w : weights) total += w;
  if (total <= 0) return;
  for (int& w : weights) w = static_cast<int>(store::Int(w * 99.0 / total + 0.5));
}

std::array<int, store::kRosterSlots> RankSlots(const SlotWeights& weights, bool swapOnTie) {
  // Weights travel with their slots, so the sort's comparisons read no table.
  struct Entry {
    int Weight;
    int Slot;
  };
  std::array<Entry, store::kRosterSlots> entries{};
  int lowest = weights[1];
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) {
    entries[static_cast<std::size_t>(slot - 1)] = {weights[slot], slot};
    lowest = std::min(lowest, weights[slot]);
  }
  // Each pass brings the highest weight left to place i, so the entries
  // above the lowest weight come first. Most slots hold no player: once only
  // the lowest weight is left, a pass over them exchanges nothing, or, with
  // `swapOnTie`, turns them round by one place, and the passes that remain
  // together reverse them.
  int aboveLowest = 0;
  for (const Entry& entry : entries) aboveLowest += entry.Weight > lowest ? 1 : 0;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    if (aboveLowest == 0) {
      if (swapOnTie) std::reverse(entries.begin() + static_cast<std::ptrdiff_t>(i), entries.end());
      break;
    }
    for (std::size_t j = i; j < entries.size(); ++j) {
      const int at = entries[j].Weight;
      const int best = entries[i].Weight;
      if (at > best || (swapOnTie && at == best)) std::swap(entries[i], entries[j]);
    }
    --aboveLowest;
  }
  std::array<int, store::kRosterSlots> order{};
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = entries[i].Slot;
  return order;
}

}  // namespace zephra::manager
