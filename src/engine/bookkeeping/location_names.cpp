/*
 * Names the field locations for the play-by-play: each pair of phrase and location draws its own
 * wording variant, and the text goes into the game records under the location number.
 */
#include "engine/bookkeeping/location_names.h"

#include <array>

#include "game/state.h"
#include "narration/state.h"
#include "store/basics/random.h"

namespace zephra::engine {

namespace {

struct LocationPhrase {
  int phrase;
  int location;
};

constexpr std::array<LocationPhrase, 17> kEveryPitch = {{
    {1, 1}, {10, 50}, {5, 5}, {11, 56}, {6, 6}, {12, 64}, {4, 4}, {13, 43}, {3, 3},
    {14, 30}, {15, 70}, {7, 7}, {16, 78}, {8, 8}, {17, 89}, {9, 9}, {18, 90},
}};

constexpr std::array<LocationPhrase, 5> kEveryOtherPitch = {{{128, 2}, {127, 1}, {10, 50}, {126, 5}, {125, 3}}};

template <std::size_t N>
void DrawNames(const std::array<LocationPhrase, N>& pairs) {
  auto& names = game::Game().Records.LocationNames;
  const auto& table = narration::Phrases().Table;
  for (const LocationPhrase& p : pairs) {
    const int variant = store::PickPhraseVariant();
    names[p.location] = table.Text(p.phrase, variant);
  }
}

}  // namespace

void DrawLocationNames() {
  DrawNames(kEveryPitch);
  // Runs second so that its phrases win: location 3 gets phrase 3 first, then phrase 125. Location
  // 2 is in this table alone and otherwise keeps its last name.
  if (store::RandomInt(2) == 1) DrawNames(kEveryOtherPitch);
}

}  // namespace zephra::engine
