/*
 * Sets how many innings the game is scheduled for, from the league's regular or doubleheader
 * length. The second game of a day is known by its own entry, but the first needs LaterGameToday
 * to search the schedule for its partner. InningsFixed makes later calls return at once.
 */
#include "engine/step/innings/scheduled_innings.h"

#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// Another entry of today between the same two teams, played later in the day.
bool LaterGameToday(int entry) {
  const game::GameState& g = game::Game();
  const store::LeagueTables& league = store::League();
  const int visitors = store::Sides().SideTeam[1];
  const int home = store::Sides().SideTeam[2];
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& other = league.Schedule[n];
    if (n == entry || other.GameOfDay <= 1 || other.Month != g.CurrentMonth || other.Day != g.CurrentDay) continue;
    // The teams may trade home and visitor roles between the two games, so both arrangements
    // match.
    const bool sameTeams = (other.VisitorTeam == visitors && other.HomeTeam == home) ||
                           (other.VisitorTeam == home && other.HomeTeam == visitors);
    if (sameTeams) return true;
  }
  return false;
}

}  // namespace

void FixScheduledInnings() {
  game::GameState& g = game::Game();
  game::GameRules& rules = g.Rules;
  if (rules.InningsFixed) return;
  const store::LeagueTables& league = store::League();
  g.Counts.ScheduledInnings = league.LeagueRules.RulesInnings;
  const int entry = g.CurrentScheduleGame;
  // Without a schedule entry the regular length stands and InningsFixed stays down, so the next
  // call works it out again.
  if (entry < 1 || entry > league.ScheduleCount) return;
  const int gameOfDay = league.Schedule[entry].GameOfDay;
  if (gameOfDay == 2) g.Counts.ScheduledInnings = league.LeagueRules.DoubleheaderInnings;
  rules.InningsFixed = true;
  // Stays false for a second game; only the first game of a pair raises it.
  rules.DoubleHeaderFlag = false;
  if (gameOfDay == 1 && LaterGameToday(entry)) {
    rules.DoubleHeaderFlag = true;
    g.Counts.ScheduledInnings = league.LeagueRules.DoubleheaderInnings;
  }
}

}  // namespace zephra::engine
