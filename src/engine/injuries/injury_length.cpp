/*
 * Turns a player's prepared injury length into days out and a return date, using months of equal
 * length in place of a real calendar. The player comes from the cursor, and the results go to the
 * shared injury fields.
 */
#include "engine/injuries/injury_length.h"

#include <algorithm>

#include "engine/state.h"
#include "store/cursors.h"
#include "store/formulas/side_injury_tables.h"
#include "store/league/league_tables.h"
#include "store/numbers.h"
#include "store/sides.h"

namespace zephra::engine {

namespace {

constexpr double kMonthDays = 30.5;
constexpr double kLengthFactor = 1.2;

}  // namespace

// July 20 plus 15 days is 7 * 30.5 + 35 = 248.5: month 8 with 4.5 left over, so the day can be
// fractional.
CalendarDate DaysAfter(int month, int day, int days) {
  const double t = month * kMonthDays + day + days;
  CalendarDate date;
  date.Month = static_cast<int>(store::Int(t / kMonthDays));
  date.Day = t - kMonthDays * date.Month;
  return date;
}

void CalcInjuryDays() {
  GameState& g = Game();
  GameInjuries& injury = g.Injuries;
  const store::Cursors& cursor = store::Cursor();
  const int side = cursor.CurrentSide;
  const int slot = cursor.PlayerSlot;
  const double prepared = store::InjuryTables().InjuryLengthDays(side, slot);
  // A prepared length of 10 becomes 12.
  injury.InjuryDays = static_cast<int>(store::RoundHalfEven(prepared * kLengthFactor));
  const int maximum = store::League().LeagueRules.MaximumInjury;
  // A maximum of 0 means no cap.
  if (maximum > 0 && maximum < injury.InjuryDays) injury.InjuryDays = maximum;
  CalendarDate back = DaysAfter(g.CurrentMonth, g.CurrentDay, injury.InjuryDays);
  // Zero days from July 10 lands on July 10 again, so the return moves to the 11th.
  if (back.Month == g.CurrentMonth && back.Day <= g.CurrentDay) {
    if (g.CurrentDay == 31) {
      ++back.Month;
      back.Day = 1;
    } else {
      back.Day += 1;
    }
  }
  store::Sides().SidePlayers2(side, slot).Suspended = 0;
  injury.ComputedReturnMonth = std::min(back.Month, 12);
  // June 30 plus 1 day comes out as July 0.5, hence the lower bound.
  injury.ComputedReturnDay = std::max(std::min(back.Day, 30.0), 1.0);
}

}  // namespace zephra::engine
