/*
 * Keeps the league operations' flags and resets them together with the team information state.
 */
#include "teams/state.h"

#include "teams/team_info/team_info_form.h"

namespace zephra::teams {

LeagueOpsState& LeagueOps() {
  static LeagueOpsState state;
  return state;
}

void ResetTeamsState() {
  LeagueOps() = LeagueOpsState{};
  TeamInfo() = TeamInfoState{};
}

}  // namespace zephra::teams
