/*
 * Puts another team from the roster screen's list on side 1: the team shown is saved first, the
 * new one is loaded, and then selection, lineups and roster date are reset for it.
 */
#include "teams/daily/roster_team_switch.h"

#include "loading/team_load.h"
#include "game/state.h"
#include "store/state/cursors.h"
#include "store/state/sides.h"
#include "teams/daily/roster_date.h"
#include "teams/roster/roster_session.h"
#include "teams/roster/roster_state.h"

namespace zephra::teams {

namespace {

void ClearGameLineups() {
  game::GameCounts& c = game::Game().Counts;
  c.Fielders = {};
  c.BattingOrder = {};
  c.BattingOrderPosition = {};
}

}  // namespace

void SwitchRosterTeam(int index) {
  RosterScreenState& screen = RosterScreen();
  if (game::Game().GameInProgress) return;
  if (index < 0 || index >= static_cast<int>(screen.TeamListTeams.size())) return;
  store::Cursors& cursor = store::Cursor();
  // Saves only when the side still holds the cursor's team, so one team's records are not written
  // under a mismatched cursor.
  if (cursor.CurrentTeam != 0 && store::Sides().SideTeam[cursor.CurrentSide] == cursor.CurrentTeam) {
    loading::SaveTeam(cursor.CurrentSide);
  }
  const int team = screen.TeamListTeams[static_cast<std::size_t>(index)];
  loading::LoadTeam(team, 1);
  // The roster screen shows it.
  store::PointCursorAt(team, 1);
  screen.RosterEventsSuspended = false;
  screen.RosterDateBusy = false;
  screen.SelectedLineupRow = 0;
  ClearGameLineups();
  PickDisplayDate();
  // Comes after the load and the date pick because availability depends on both.
  UpdateCalendarDates();
  cursor.PlayerSlot = 0;
  screen.SelectedPlayerSlot = 0;
}

}  // namespace zephra::teams
