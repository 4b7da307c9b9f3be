#include "teams/state.h"

#include "teams/league_services.h"

namespace zephra::teams {

LeagueOpsState& LeagueOps() {
  static LeagueOpsState state;
  return state;
}

RosterScreenServices& RosterScreenServiceTable() {
  static RosterScreenServices table;
  return table;
}

bool RosterWindowVisible() { return RosterScreenServiceTable().RosterWindowVisible(); }
bool RosterComputerLineupActive() { return RosterScreenServiceTable().RosterComputerLineupActive(); }

void ResetTeamsState() { LeagueOps() = LeagueOpsState{}; }

}  // namespace zephra::teams
