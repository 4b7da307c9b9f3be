#include "teams/state.h"

namespace zephra::teams {

LeagueOpsState& LeagueOps() {
  static LeagueOpsState state;
  return state;
}

void ResetTeamsState() { LeagueOps() = LeagueOpsState{}; }

}  // namespace zephra::teams
