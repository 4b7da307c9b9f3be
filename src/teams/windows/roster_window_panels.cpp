/*
 * Passes BBROSTER's requests to redraw its manager, team, games and history pages on to helper
 * functions and page objects, handing each of them the window itself and keeping no state of its
 * own.
 */
#include "teams/roster/roster_state.h"
#include "teams/windows/roster_lineups/roster_daily_pages.h"
#include "teams/windows/roster_manager_install.h"
#include "teams/windows/roster_manager/roster_manager_panels.h"
#include "teams/windows/roster_manager/roster_manager_tab.h"
#include "teams/windows/roster_team_header.h"
#include "teams/windows/roster_team_pages.h"
#include "teams/windows/roster_window.h"

// The panels outside the roster grid: each refreshes its page from the
// side's tables.
namespace zephra::teams {

void BBROSTER::DisplayManagerSettings() {
  const RosterScreenState& screen = RosterScreen();
  // Any one of these flags turns the call into a no-op, so the manager settings and the daily
  // pages are refreshed together or not at all.
  if (screen.RosterScreenLoading || screen.RosterEventsSuspended || screen.RosterDateBusy) return;
  ManagerPagesOf(*this).Panels->DisplayManagerSettings();
  DailyPagesOf(*this).Refresh();
}

void BBROSTER::DisplayManagerTab() {
  ManagerPagesOf(*this).Tab->DisplayManagerTab();
  ShowRosterCountLabel();
}

void BBROSTER::DisplayTeam() { ShowTeamHeader(*this); }

void BBROSTER::DisplayGames() { ShowTeamGames(*this); }

void BBROSTER::DisplayTeamTab() { ShowTeamTab(*this); }

void BBROSTER::DisplayTeamHistory() { ShowTeamHistory(*this); }

}  // namespace zephra::teams
