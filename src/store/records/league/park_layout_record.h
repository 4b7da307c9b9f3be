/*
 * Describes where the game screen's labels sit on a park picture and how those positions are laid
 * out on disk. ParkLayoutRecord holds the values, and Fields passes them on in the order that
 * fixes their byte positions, so the struct and that list have to be changed together.
 */
#pragma once

#include <cstdint>

#include "store/records/fixed_text.h"
#include "store/records/indexed_array.h"

namespace zephra::store {

inline constexpr char kParkLayoutsFile[] = "ParkLayouts";
// The fields add up to 183 bytes, offsets 0 to 182, so a field appended at the end fits the slot
// without moving an older one.
inline constexpr int kParkLayoutRecordLength = 1000;
inline constexpr int kParkLayoutSlots = 1000;

// Where the game screen's labels sit on one park picture; positions are
// percentages of the picture's width or height.
struct ParkLayoutRecord {
  FixedText<100> PictureName;
  Array1<std::uint8_t, 1, 9> FielderLabelLeft;
  Array1<std::uint8_t, 1, 9> FielderLabelTop;
  Array1<std::uint8_t, 1, 3> RunnerLabelLeft;
  Array1<std::uint8_t, 1, 3> RunnerLabelTop;
  // Tops come before lefts for the batter, the reverse of the other label pairs.
  Array1<std::uint8_t, 1, 2> BatterLabelTop;  // left-handed, right-handed
  Array1<std::uint8_t, 1, 2> BatterLabelLeft;
  Array1<std::uint8_t, 1, 5> FenceTopLabelLeft;
  Array1<std::uint8_t, 1, 5> FenceTopLabelTop;
  Array1<std::uint8_t, 1, 5> FenceBottomLabelLeft;
  Array1<std::uint8_t, 1, 5> FenceBottomLabelTop;
  SpareBytes<9> SpareBlock;
  std::uint8_t FielderSwapMarker = 0;
  // Offset 158: 100 bytes of name, 48 of labels, 9 spare and the swap marker come first, so the
  // next array's indexes start at 159.
  std::uint8_t DerivedMarker = 0;
  // Grandstand, scoreboard and catcher spots, indexed by their byte offset.
  Array1<std::uint8_t, 159, 168> DerivedPositions;
  std::uint8_t SpotMarker = 0;
  Array1<std::uint8_t, 1, 2> SpotPositions;  // defaults 31 and 0
  std::uint8_t OptionsMarker = 0;
  Array1<std::uint8_t, 1, 3> LayoutOptions;
  std::uint8_t ExtraOptionMarker = 0;
  std::uint8_t ExtraOption = 0;
  std::uint8_t OnDeckMarker = 0;
  Array1<std::uint8_t, 1, 2> OnDeckLabelLeft;  // road, home
  Array1<std::uint8_t, 1, 2> OnDeckLabelTop;
};

template <class Io>
void Fields(Io& io, ParkLayoutRecord& r) {
  io(r.PictureName, r.FielderLabelLeft, r.FielderLabelTop, r.RunnerLabelLeft, r.RunnerLabelTop, r.BatterLabelTop,
     r.BatterLabelLeft, r.FenceTopLabelLeft, r.FenceTopLabelTop, r.FenceBottomLabelLeft, r.FenceBottomLabelTop,
     r.SpareBlock, r.FielderSwapMarker, r.DerivedMarker, r.DerivedPositions, r.SpotMarker, r.SpotPositions,
     r.OptionsMarker, r.LayoutOptions, r.ExtraOptionMarker, r.ExtraOption, r.OnDeckMarker, r.OnDeckLabelLeft,
     r.OnDeckLabelTop);
}

}  // namespace zephra::store
