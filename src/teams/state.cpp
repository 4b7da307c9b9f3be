#include "teams/state.h"

#include "teams/lineup_card/card_state.h"

namespace zephra::teams {

LeagueOpsState& LeagueOps() {
  static LeagueOpsState state;
  return state;
}

void ResetTeamsState() {
  LeagueOps() = LeagueOpsState{};
  ResetCardState();
}

}  // namespace zephra::teams
