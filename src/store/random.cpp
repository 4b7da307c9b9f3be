/*
 * Makes random draws from one shared generator, offering each public draw first to the installed
 * DrawSource. A draw the source answers does not advance the generator. Until it is seeded, the
 * generator starts from fixed values and so repeats the same sequence in each run.
 */
#include "store/random.h"

#include <chrono>
#include <cmath>

namespace zephra::store {

namespace {

// PCG32: small, fast, and statistically sound for a game's draws.
struct Generator {
  std::uint64_t state = 0x853c49e6748fea9bULL;
  std::uint64_t increment = 0xda3e39cb94b95bdbULL;

  std::uint32_t Next() {
    const std::uint64_t old = state;
    state = old * 6364136223846793005ULL + increment;
    const auto xorshifted = static_cast<std::uint32_t>(((old >> 18u) ^ old) >> 27u);
    const auto rotation = static_cast<std::uint32_t>(old >> 59u);
    // The mask turns a left shift of 32 into 0 when rotation is 0, since shifting a 32-bit value
    // by 32 is undefined.
    return (xorshifted >> rotation) | (xorshifted << ((32u - rotation) & 31u));
  }
};

Generator& TheGenerator() {
  static Generator generator;
  return generator;
}

DrawSource*& Source() {
  static DrawSource* source = nullptr;
  return source;
}

float GeneratorUniform() {
  // 24 random bits fill a float's mantissa exactly, so r < 1 always.
  return static_cast<float>(TheGenerator().Next() >> 8) * (1.0f / 16777216.0f);
}

int GeneratorInt(int n) {
  if (n < 1) n = 1;
  if (n > 32767) n = 32767;
  const float r = GeneratorUniform();
  const int value = static_cast<int>(std::floor(r * static_cast<float>(n) + 1.0f));
  // In single precision r * n + 1 can round up to n + 1 when r is just below 1.
  return value > n ? n : value;
}

}  // namespace

void SeedRandom(std::uint64_t seed) {
  Generator& g = TheGenerator();
  g.state = 0;
  // The low bit is set because the increment must be odd for the generator's full period.
  g.increment = (seed << 1u) | 1u;
  g.Next();
  g.state += seed ^ 0x9e3779b97f4a7c15ULL;
  g.Next();
}

void SeedRandomFromClock() {
  SeedRandom(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

float NextRandom() {
  if (DrawSource* source = Source()) {
    if (const std::optional<float> r = source->OfferNextRandom()) return *r;
  }
  return GeneratorUniform();
}

int RandomInt(int n) {
  if (DrawSource* source = Source()) {
    if (const std::optional<int> value = source->OfferRandomInt(n)) return *value;
  }
  return GeneratorInt(n);
}

int PickPhraseVariant(int /*count*/) {
  if (DrawSource* source = Source()) {
    if (const std::optional<int> variant = source->OfferPhraseVariant()) return *variant;
  }
  const int x = static_cast<int>(std::floor(GeneratorUniform() * 100.0f + 1.0f));
  if (x <= 31) return 1;
  // The 65 values 32 to 96 are shared by five variants, 13 each. GeneratorInt is called directly
  // so that one pick is offered to the source only once.
  if (x <= 96) return 1 + GeneratorInt(5);
  return 6 + GeneratorInt(4);
}

// Only the pointer is kept, so the source must live until another or nullptr replaces it.
void SetDrawSource(DrawSource* source) { Source() = source; }

}  // namespace zephra::store
