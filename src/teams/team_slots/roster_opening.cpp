/*
 * Readies side 1 and the shared cursor, game and league state for working on one team's roster.
 * The game flags are lowered and the leftover lineup counts cleared around a fresh load of the
 * team. A manager record without a date then gets one from a search of the schedule, and the
 * league's selected date follows it.
 */
#include "teams/team_slots/roster_opening.h"

#include "loading/team_load.h"
#include "game/state.h"
#include "platform/dialogs.h"
#include "store/state/cursors.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::teams {

int EarliestUnplayedDate(int team) {
  const store::LeagueTables& league = store::League();
  int earliest = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& g = league.Schedule[n];
    if (!store::HasStatus(g, 'U') || (g.VisitorTeam != team && g.HomeTeam != team)) continue;
    // Month and day packed into one number compare in calendar order: April 5 is 405 and October 1
    // is 1001, so the smaller is earlier whatever the order of the schedule.
    const int date = g.Month * 100 + g.Day;
    if (earliest == 0 || date < earliest) earliest = date;
  }
  return earliest;
}

bool PrepareRosterOpening(int team) {
  store::Cursors& cursor = store::Cursor();
  game::GameState& g = game::Game();
  cursor.CurrentSide = 1;
  store::Sides().SideTeam[1] = team;
  g.GameUnderWay = false;
  g.GameInProgress = false;
  if (!store::IsTeamNumber(team) || store::Teams(team).InLeague != 1) {
    platform::Tell("You must right-click a team to work with!", "No team here!");
    return false;
  }
  if (g.CurrentMonth == 0) {
    g.CurrentMonth = 4;
    g.CurrentDay = 1;
  }
  store::Sides().UsedInGame = {};
  g.Counts.Fielders = {};
  g.Counts.BattingOrder = {};
  g.Counts.BattingOrderPosition = {};
  loading::LoadTeam(team, 1);
  // The roster screen opens on it.
  store::PointCursorAt(team, 1);
  store::ManagerRecord& manager = store::Managers(team);
  if (manager.CurrentMonth == 0) {
    // A date of 405 splits into month 4 and day 5. With no unplayed game the 0 leaves the month at
    // 0, so the next opening searches again.
    const int date = EarliestUnplayedDate(team);
    store::League().SelectedMonth = date / 100;
    store::League().SelectedDay = date % 100;
    manager.CurrentMonth = static_cast<std::uint8_t>(date / 100);
    manager.CurrentDay = static_cast<std::uint8_t>(date % 100);
  }
  return true;
}

}  // namespace zephra::teams
