#pragma once

#include <cstdint>
#include <optional>

// The one random generator of the program and the draws built on it. It is
// seeded once at start-up; tests seed it to make a run reproducible.
namespace zephra::store {

void SeedRandom(std::uint64_t seed);
void SeedRandomFromClock();
// Puts the game's and the display's generators back to their state before
// any seed, so a run after a reset draws as the first run did.
void ResetRandom();

// The next value r of the generator, 0 <= r < 1, single precision.
inline float NextRandom();

// A whole number 1..n, each with chance 1/n; n of 0 or 1 gives 1. n is kept
// within 1..32767 as callers' 16-bit counts are.
inline int RandomInt(int n);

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

namespace random_detail {

// PCG32: small, fast, and statistically sound for a game's draws.
struct Generator {
  std::uint64_t state = 0x853c49e6748fea9bULL;
  std::uint64_t increment = 0xda3e39cb94b95bdbULL;

  std::uint32_t Next() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
  }
};

// Plain globals, so the draws a game makes by the ten thousand stay inline.
inline Generator generator;
inline DrawSource* source = nullptr;

inline float GeneratorUniform() {
  // 24 random bits fill a float's mantissa exactly, so r < 1 always.
  return static_cast<float>(generator.Next() >> 8) * (1.0f / 16777216.0f);
}

inline int GeneratorInt(int n) {
  if (n < 1) n = 1;
  if (n > 32767) n = 32767;
  const float r = GeneratorUniform();
  // r * n + 1 is at least 1, so dropping the fraction is its floor, with no
  // library call.
  const int value = static_cast<int>(r * static_cast<float>(n) + 1.0f);
  // In single precision r * n + 1 can round up to n + 1 when r is just below 1.
  return value > n ? n : value;
}

// The draws when a stand-in is installed; out of line to keep the common path small.
int OfferedRandomInt(int n);
float OfferedNextRandom();

}  // namespace random_detail

inline float NextRandom() {
  if (random_detail::source != nullptr) return random_detail::OfferedNextRandom();
  return random_detail::GeneratorUniform();
}

inline int RandomInt(int n) {
  if (random_detail::source != nullptr) return random_detail::OfferedRandomInt(n);
  return random_detail::GeneratorInt(n);
}

}  // namespace zephra::store
