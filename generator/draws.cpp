/*
 * Shapes the store's uniform random numbers into normal, integer and real draws, and can put a
 * private sequence behind them for the life of one object.
 */
#include "generator/draws.h"

#include <cmath>
#include <numbers>

namespace zephra::generator {

double Gaussian(double mean, double deviation) {
  // Box-Muller; 1 - r keeps the logarithm away from zero.
  const double u1 = 1.0 - static_cast<double>(store::NextRandom());
  const double u2 = static_cast<double>(store::NextRandom());
  return mean + deviation * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

// RandomInt counts from 1, so 21 to 25 asks for 1 to 5 and adds 20.
int UniformInt(int low, int high) { return low - 1 + store::RandomInt(high - low + 1); }

double UniformReal(double low, double high) { return low + (high - low) * static_cast<double>(store::NextRandom()); }

// The source in force is remembered before this one replaces it, so nested objects must end in
// reverse order.
SeparateDraws::SeparateDraws(std::uint32_t seed) : sequence_(seed), previous_(store::random_detail::source) {
  store::SetDrawSource(this);
}

SeparateDraws::~SeparateDraws() { store::SetDrawSource(previous_); }

std::optional<float> SeparateDraws::OfferNextRandom() {
  // 24 bits fill a float's mantissa exactly, so the fraction stays below 1.
  return static_cast<float>(sequence_() >> 8) * (1.0f / 16777216.0f);
}

std::optional<int> SeparateDraws::OfferRandomInt(int n) {
  if (n < 1) n = 1;
  const int value = static_cast<int>(*OfferNextRandom() * static_cast<float>(n) + 1.0f);
  // Float rounding can lift the sum to n + 1.
  return value > n ? n : value;
}

}  // namespace zephra::generator
