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
  std::array<int, store::kRosterSlots> order{};
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i) + 1;
  for (std::size_t i = 0; i < order.size(); ++i) {
    for (std::size_t j = i; j < order.size(); ++j) {
      const int at = weights[order[j]];
      const int best = weights[order[i]];
      if (at > best || (swapOnTie && at == best)) std::swap(order[i], order[j]);
    }
  }
  return order;
}

}  // namespace zephra::manager
