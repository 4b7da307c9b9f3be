/*
 * Keeps the shared state in one object, built on the first call.
 */
#include "reports/encyclopedia/encyclopedia_state.h"

namespace zephra::reports {

EncyclopediaState& Encyclopedia() {
  static EncyclopediaState state;
  return state;
}

}  // namespace zephra::reports
