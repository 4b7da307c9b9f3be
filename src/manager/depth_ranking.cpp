#include "manager/depth_ranking.h"

#include <utility>

#include "store/numbers.h"

namespace zephra::manager {

int ByteWeight(double weight) { return store::ClampToByte(store::RoundHalfEven(weight)); }

void NormaliseWeights(SlotWeights& weights) {
  int total = 0;
  for (int w : weights) total += w;
  if (total <= 0) return;
  for (int& w : weights) w = static_cast<int>(store::Int(w * 99.0 / total + 0.5));
}

std::array<int, store::kRosterSlots> RankSlots(const SlotWeights& weights, bool swapOnTie) {
  // Weights travel with their slots, so the sort's five thousand comparisons
  // a call read no table.
  struct Entry {
    int Weight;
    int Slot;
  };
  std::array<Entry, store::kRosterSlots> entries{};
  for (int slot = 1; slot <= store::kRosterSlots; ++slot) entries[static_cast<std::size_t>(slot - 1)] = {weights[slot], slot};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    for (std::size_t j = i; j < entries.size(); ++j) {
      const int at = entries[j].Weight;
      const int best = entries[i].Weight;
      if (at > best || (swapOnTie && at == best)) std::swap(entries[i], entries[j]);
    }
  }
  std::array<int, store::kRosterSlots> order{};
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = entries[i].Slot;
  return order;
}

}  // namespace zephra::manager
