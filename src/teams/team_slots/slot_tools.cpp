/*
 * Keeps a single state object, built on the first call and shared by its callers.
 */
#include "teams/team_slots/slot_tools.h"

namespace zephra::teams {

SlotToolState& SlotTools() {
  static SlotToolState state;
  return state;
}

}  // namespace zephra::teams
