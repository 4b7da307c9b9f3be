/*
 * Holds one marker spot table, built on first use and shared.
 */
#include "gamescreen/marker_spots.h"

namespace zephra::gamescreen {

MarkerSpotTable& MarkerSpots() {
  static MarkerSpotTable spots;
  return spots;
}

}  // namespace zephra::gamescreen
