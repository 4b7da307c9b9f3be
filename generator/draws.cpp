#include "generator/draws.h"

#include <cmath>
#include <numbers>

#include "store/random.h"

namespace zephra::generator {

double Gaussian(double mean, double deviation) {
  // Box-Muller; 1 - r keeps the logarithm away from zero.
  const double u1 = 1.0 - static_cast<double>(store::NextRandom());
  const double u2 = static_cast<double>(store::NextRandom());
  return mean + deviation * std::sqrt(-2.0 * std::log(u1)) * std::cos(2.0 * std::numbers::pi * u2);
}

int UniformInt(int low, int high) { return low - 1 + store::RandomInt(high - low + 1); }

double UniformReal(double low, double high) { return low + (high - low) * static_cast<double>(store::NextRandom()); }

}  // namespace zephra::generator
