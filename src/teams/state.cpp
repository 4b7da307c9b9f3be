#include "teams/state.h"

#include "teams/daily/daily_state.h"
#include "teams/league_services.h"
#include "teams/lineup_card/card_state.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

LeagueOpsState& LeagueOps() {
  static LeagueOpsState state;
  return state;
}

RosterScreenState& RosterScreen() {
  static RosterScreenState state;
  return state;
}

bool RosterWindowVisible() { return RosterScreen().WindowVisible; }

void ResetTeamsState() {
  LeagueOps() = LeagueOpsState{};
  RosterScreen() = RosterScreenState{};
  ResetCardState();
  ResetDailyState();
}

}  // namespace zephra::teams
