/*
 * Seeds and resets two generators, one for the game's draws and one for the display's, and gives
 * each its own optional source that is asked before the generator. The sources are held as plain
 * pointers, so one must stay alive until it is replaced or set to nullptr.
 */
#include "store/basics/random.h"

#include <chrono>
#include <cmath>

#include "store/basics/display_random.h"

namespace zephra::store {

using random_detail::generator;
using random_detail::GeneratorInt;
using random_detail::GeneratorUniform;
using random_detail::source;

namespace {

void Seed(random_detail::Generator& g, std::uint64_t seed) {
  g.state = 0;
  // The increment must be odd for the generator to run through its full period; the shift loses
  // the seed's top bit, which still enters through the state below.
  g.increment = (seed << 1u) | 1u;
  g.Next();
  g.state += seed ^ 0x9e3779b97f4a7c15ULL;
  g.Next();
}

// The display draws' own generator: its stream never lines up with the game's.
random_detail::Generator displayGenerator;
DrawSource* displaySource = nullptr;

}  // namespace

void SeedRandom(std::uint64_t seed) {
  Seed(generator, seed);
  Seed(displayGenerator, seed ^ 0x5bd1e9955bd1e995ULL);
}

void ResetRandom() {
  generator = random_detail::Generator{};
  displayGenerator = random_detail::Generator{};
}

void SetDisplayDrawSource(DrawSource* source) { displaySource = source; }

float DisplayRandomFraction() {
  if (displaySource != nullptr) {
    if (const std::optional<float> r = displaySource->OfferNextRandom()) return *r;
  }
  return static_cast<float>(displayGenerator.Next() >> 8) * (1.0f / 16777216.0f);
}

int DisplayRandomInt(int n) {
  if (n < 1) n = 1;
  if (n > 32767) n = 32767;
  if (displaySource != nullptr) {
    if (const std::optional<int> value = displaySource->OfferRandomInt(n)) return *value;
  }
  // A draw the source declined as a whole number is offered to it once more here, as a fraction.
  const float r = DisplayRandomFraction();
  const int value = static_cast<int>(std::floor(r * static_cast<float>(n) + 1.0f));
  return value > n ? n : value;
}

void SeedRandomFromClock() {
  SeedRandom(static_cast<std::uint64_t>(std::chrono::system_clock::now().time_since_epoch().count()));
}

float random_detail::OfferedNextRandom() {
  // Reached from the inline draws only after they found source set, so it is not tested again.
  if (const std::optional<float> r = source->OfferNextRandom()) return *r;
  return GeneratorUniform();
}

int random_detail::OfferedRandomInt(int n) {
  if (const std::optional<int> value = source->OfferRandomInt(n)) return *value;
  return GeneratorInt(n);
}

int PickPhraseVariant(int /*count*/) {
  if (source != nullptr) {
    if (const std::optional<int> variant = source->OfferPhraseVariant()) return *variant;
  }
  // x is 1..100. Up to 31 gives variant 1; the next 65 values share 2..6, 13 each; the last 4
  // share 7..10. The second draw goes straight to the generator, so a source is asked once per
  // pick.
  const int x = static_cast<int>(GeneratorUniform() * 100.0f + 1.0f);
  if (x <= 31) return 1;
  if (x <= 96) return 1 + GeneratorInt(5);
  return 6 + GeneratorInt(4);
}

void SetDrawSource(DrawSource* stand_in) { source = stand_in; }

}  // namespace zephra::store
