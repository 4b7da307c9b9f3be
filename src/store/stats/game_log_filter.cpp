/*
 * Keeps one shared set of limits, built at the first call and edited through the returned
 * reference.
 */
#include "store/stats/game_log_filter.h"

namespace zephra::store {

GameLogLimits& GameLogFilter() {
  static GameLogLimits limits;
  return limits;
}

}  // namespace zephra::store
