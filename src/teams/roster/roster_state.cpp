/*
 * Keeps one roster screen state for the whole program, built on first use.
 */
#include "teams/roster/roster_state.h"

namespace zephra::teams {

RosterScreenState& RosterScreen() {
  static RosterScreenState state;
  return state;
}

}  // namespace zephra::teams
