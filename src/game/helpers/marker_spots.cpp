/*
 * Keeps one shared spot table, built on first use and alive until exit.
 */
#include "game/helpers/marker_spots.h"

namespace zephra::game {

MarkerSpotTable& MarkerSpots() {
  static MarkerSpotTable spots;
  return spots;
}

}  // namespace zephra::game
