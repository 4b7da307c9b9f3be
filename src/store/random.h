#pragma once

#include <cstdint>
#include <optional>

// The one random generator of the program and the draws built on it. It is
// seeded once at start-up; tests seed it to make a run reproducible.
namespace zephra::store {

void SeedRandom(std::uint64_t seed);
void SeedRandomFromClock();

// The next value r of the generator, 0 <= r < 1, single precision.
float NextRandom();

// A whole number 1..n, each with chance 1/n; n of 0 or 1 gives 1. n is kept
// within 1..32767 as callers' 16-bit counts are.
int RandomInt(int n);

// A phrase variant 1..10: 1 with 31 %, each of 2..6 with 13 %, each of 7..10
// with 1 %. The count is not read: every phrase has ten variants.
int PickPhraseVariant(int count = 10);

// A stand-in that answers draws in place of the generator, as tests script
// them. Each draw is offered to it first; a draw it declines (nullopt) is
// made by the generator as usual.
class DrawSource {
 public:
  virtual ~DrawSource() = default;
  virtual std::optional<int> OfferRandomInt(int n) = 0;
  virtual std::optional<float> OfferNextRandom() = 0;
  virtual std::optional<int> OfferPhraseVariant() = 0;
};

// Installs the stand-in; nullptr leaves every draw to the generator.
void SetDrawSource(DrawSource* source);

}  // namespace zephra::store
