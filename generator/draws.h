#pragma once

#include <cstdint>
#include <optional>
#include <random>

#include "store/basics/random.h"

// Draws of the generator, all from the program's one seeded generator, so a
// given seed always builds the same league.
namespace zephra::generator {

double Gaussian(double mean, double deviation);
int UniformInt(int low, int high);
double UniformReal(double low, double high);

// While one lives, the draws above come from a sequence of its own, seeded
// with `seed`: what is drawn then leaves the program generator, and so every
// later draw, as it would be without it.
class SeparateDraws : public store::DrawSource {
 public:
  explicit SeparateDraws(std::uint32_t seed);
  ~SeparateDraws() override;
  SeparateDraws(const SeparateDraws&) = delete;
  SeparateDraws& operator=(const SeparateDraws&) = delete;

  std::optional<int> OfferRandomInt(int n) override;
  std::optional<float> OfferNextRandom() override;
  std::optional<int> OfferPhraseVariant() override { return std::nullopt; }

 private:
  std::mt19937 sequence_;
  store::DrawSource* previous_;
};

}  // namespace zephra::generator
