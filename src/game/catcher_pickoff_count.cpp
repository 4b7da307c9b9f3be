/*
 * Hands out a reference through which callers change one shared counter.
 */
#include "game/catcher_pickoff_count.h"

namespace zephra::game {

int& CatcherPickoffCount() {
  static int count = 0;
  return count;
}

}  // namespace zephra::game
