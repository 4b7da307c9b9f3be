#include "manager/depth_ranking.h"

#include <gtest/gtest.h>

#include <random>

namespace zephra::manager {
namespace {

// The exchange sort as the charts have always ranked slots, through the
// table of weights: the order every chart's ranks come from.
std::array<int, store::kRosterSlots> ExchangeSorted(const SlotWeights& weights, bool swapOnTie) {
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

// Rosters as the charts see them: mostly slots without weight, ties among
// the rest, a few weights below zero; and rosters whose unweighted slots
// share a weight above zero, so the lowest weight is not 0.
TEST(RankSlotsTest, OrdersSlotsAsTheExchangeSortDoes) {
  std::mt19937 random(7);
  for (const int floor : {0, 3}) {
    for (const int weighted : {0, 1, 12, 30, 100}) {
      for (const int spread : {1, 3, 99}) {
        SlotWeights weights{};
        for (int& w : weights) w = floor;
        for (int slot = 1; slot <= weighted; ++slot) {
          weights[static_cast<int>(random() % store::kRosterSlots) + 1] = static_cast<int>(random() % (spread + 2)) - 1;
        }
        for (const bool swapOnTie : {false, true}) {
          EXPECT_EQ(RankSlots(weights, swapOnTie), ExchangeSorted(weights, swapOnTie))
              << weighted << " weighted slots, spread " << spread << ", floor " << floor
              << (swapOnTie ? ", ties swapped" : "");
        }
      }
    }
  }
}

TEST(RankSlotsTest, AmongEqualWeightsTheTieRuleDecidesWhichSlotLeads) {
  SlotWeights weights{};
  weights[4] = 5;
  weights[9] = 5;
  EXPECT_EQ(RankSlots(weights, false)[0], 4);
  EXPECT_EQ(RankSlots(weights, true)[0], 9);
}

}  // namespace
}  // namespace zephra::manager
