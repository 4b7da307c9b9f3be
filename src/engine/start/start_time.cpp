/*
 * Works out the clock time at which the current game starts from the day or night record, the home
 * team's time zone and the game's place in the schedule.
 */
#include "engine/start/start_time.h"

#include "game/state.h"
#include "store/league/league_tables.h"
#include "store/league/teams/league_teams.h"
#include "store/state/sides.h"

namespace zephra::engine {

namespace {

// Today's second game between the same visitors and home team.
bool SecondGameToday(int entry) {
  // Schedule entries count from 1, and the entry asked about is skipped so that it cannot match
  // itself.
  const store::LeagueTables& league = store::League();
  const store::ScheduleRecord& game = league.Schedule[entry];
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& other = league.Schedule[n];
    if (n != entry && other.Month == game.Month && other.Day == game.Day && other.VisitorTeam == game.VisitorTeam &&
        other.HomeTeam == game.HomeTeam && other.GameOfDay == 2) {
      return true;
    }
  }
  return false;
}

}  // namespace

int GameStartTime(bool autoPlayActive) {
  const game::GameState& g = game::Game();
  const bool night = g.Records.DayNight == 'N';
  // A night game with TimeZone 2 gives 1900 + 200 = 2100; the first of two then starts at 2000.
  int start = (night ? 1900 : 1300) + 100 * store::Managers(store::Sides().SideTeam[2]).TimeZone;
  const int entry = g.CurrentScheduleGame;
  if (!autoPlayActive || entry < 1 || entry > store::League().ScheduleCount) return start;
  const int gameOfDay = store::League().Schedule[entry].GameOfDay;
  if (gameOfDay == 1 && night && SecondGameToday(entry)) start -= 100;
  if (gameOfDay == 2) start += 300;
  return start;
}

}  // namespace zephra::engine
