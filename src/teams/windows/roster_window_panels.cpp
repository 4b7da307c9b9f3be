#include "teams/roster/roster_panels.h"
#include "teams/roster/roster_state.h"
#include "teams/windows/roster_window.h"

// The panels outside the roster grid: each refreshes its page from the
// side's tables.
namespace zephra::teams {

void BBROSTER::DisplayManagerSettings() {
  if (RosterScreen().RosterScreenLoading) return;
  teams::DisplayManagerSettings();
}

void BBROSTER::DisplayManagerTab() { teams::DisplayManagerTab(); }

void BBROSTER::DisplayTeam() { teams::DisplayTeam(); }

void BBROSTER::DisplayGames() { teams::DisplayGames(); }

void BBROSTER::DisplayTeamTab() { teams::DisplayTeamTab(); }

void BBROSTER::DisplayTeamHistory() { teams::DisplayTeamHistory(); }

}  // namespace zephra::teams
