#pragma once

#include "store/records/indexed_array.h"

namespace zephra::game {

inline constexpr int kMarkerSpots = 20;

// Screen coordinates of the numbered spots of the park picture, filled when
// the park is drawn; spots 1..4 are first, second, third and home. The
// play lines' ball ends and path points are taken from them.
struct MarkerSpotTable {
  store::Array1<int, 1, kMarkerSpots> MarkerSpotLeft{};
  store::Array1<int, 1, kMarkerSpots> MarkerSpotTop{};
};

MarkerSpotTable& MarkerSpots();

}  // namespace zephra::game
