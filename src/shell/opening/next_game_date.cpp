/*
 * Scans the whole schedule once for the unplayed game with the lowest date and turns that date
 * into caption text.
 */
#include "shell/opening/next_game_date.h"

#include "narration/state.h"
#include "store/league/league_tables.h"
#include "store/records/league/schedule_record.h"

namespace zephra::shell {

NextGameDate FindNextGameDate() {
  const store::LeagueTables& league = store::League();
  bool found = false;
  int best = 0;
  int month = 0;
  int day = 0;
  for (int n = 1; n <= league.ScheduleCount; ++n) {
    const store::ScheduleRecord& game = league.Schedule[n];
    if (!store::HasStatus(game, 'U') && !store::HasStatus(game, 'N')) continue;
    // Month and day make one sortable number: April 5 is 405 and October 1 is 1001. Skipping equal
    // keys keeps the first game found.
    const int key = game.Month * 100 + game.Day;
    if (found && key >= best) continue;
    found = true;
    best = key;
    month = game.Month;
    day = game.Day;
  }
  // The month indexes the name tables below, so one outside 1 to 12 must leave here.
  if (!found || month < 1 || month > 12) return {"Final", "Final"};
  // The day as a number's text, with the blank a positive number leads with.
  const std::string dayText = " " + std::to_string(day);
  const narration::NameTables& names = narration::Names();
  return {names.MonthAbbreviations[month] + dayText, names.MonthNames[month] + dayText};
}

}  // namespace zephra::shell
