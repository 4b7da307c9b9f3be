#pragma once

#include <cstddef>
#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::game {

// A game's film: one page per play in a ".flm" file of the league folder,
// record n = page n.
inline constexpr std::size_t kFilmRecordLength = 2000;
inline constexpr int kFilmPageCapacity = 300;
inline constexpr int kFilmPlayLines = 30;  // of the page's 34 lines, those a play fills
inline constexpr std::size_t kFilmPageCountOffset = 1925;

// One page: the situation of the play, its lines, and the number of pages
// of the film (the same in every page).
struct GameFilmRecord {
  store::FixedText<55> Heading;
  store::Array1<store::FixedText<55>, 1, 34> Lines;
  std::int16_t PageCount = 0;
  bool operator==(const GameFilmRecord&) const = default;
};

template <class Io>
void Fields(Io& io, GameFilmRecord& r) {
  io(r.Heading, r.Lines, r.PageCount);
}

}  // namespace zephra::game
