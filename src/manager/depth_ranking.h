#pragma once

#include <array>
#include <cstdint>

#include "store/records/indexed_array.h"
#include "store/state/sides.h"

// The steps the default depth charts share: a role's weights per roster
// slot are evened out across the roster, then the slots are ordered by them.
namespace zephra::manager {

// A whole-number weight 0..255 per roster slot 1..100.
using SlotWeights = store::Array1<int, 1, store::kRosterSlots>;

// A weight worked out as a real number, kept as the byte it is stored in:
// rounded half to even and held within 0..255, never wrapped.
int ByteWeight(double weight);

// Every weight becomes w x 99 / T rounded half up, T the sum of the weights;
// nothing changes when T is 0.
void NormaliseWeights(SlotWeights& weights);

// Slots 1..100 by weight, highest first, by an exchange sort: entries i and
// j (j from i on) change places when the weight at j is greater, or, with
// `swapOnTie`, equal, which puts the highest slot first among equals.
std::array<int, store::kRosterSlots> RankSlots(const SlotWeights& weights, bool swapOnTie);

// Gives each slot of `order` the rank `rankOf`(place) of its place 1..100
// when its weight is above 0, and 0 otherwise.
template <class RankOf, class SetRank>
void AssignRanks(const std::array<int, store::kRosterSlots>& order, const SlotWeights& weights, RankOf&& rankOf,
                 SetRank&& setRank) {
  for (int place = 1; place <= store::kRosterSlots; ++place) {
    const int slot = order[static_cast<std::size_t>(place - 1)];
    setRank(slot, static_cast<std::uint8_t>(weights[slot] > 0 ? rankOf(place) : 0));
  }
}

// The rank of the first `places` places of a list: `places` for the first,
// down to 1; 0 after them.
inline int CountdownRank(int place, int places) { return place <= places ? places + 1 - place : 0; }

}  // namespace zephra::manager
