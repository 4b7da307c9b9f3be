#pragma once

#include <cstdint>

#include "store/basics/numbers.h"

namespace zephra::tools::data {

// A rating averaged over stints with their playing time as weights, the
// average rounded half up.
class WeightedRating {
 public:
  void Add(int rating, int weight) {
    sum_ += static_cast<double>(rating) * weight;
    weight_ += weight;
  }
  bool Weighed() const { return weight_ > 0; }
  std::uint8_t Average() const { return store::ClampToByte(store::Int(sum_ / weight_ + 0.5)); }
  // Sets rating to the average when any stint had weight.
  void PutInto(std::uint8_t& rating) const {
    if (Weighed()) rating = Average();
  }

 private:
  double sum_ = 0;
  long weight_ = 0;
};

}  // namespace zephra::tools::data
