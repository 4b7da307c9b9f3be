/*
 * Holds the daily pages' single shared state and resets it together with the opponent cache.
 */
#include "teams/daily/daily_state.h"

#include "teams/daily/opponent_cache.h"

namespace zephra::teams {

DailyState& Daily() {
  static DailyState state;
  return state;
}

void ResetDailyState() {
  Daily() = DailyState{};
  ForgetOpponents();
}

}  // namespace zephra::teams
