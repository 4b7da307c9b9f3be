/*
 * Turns a prepared injury length into days out and a return date by counting in days on a calendar
 * of equal months.
 */
#include "postgame/injuries/injury_days.h"

#include <algorithm>

#include "game/state.h"
#include "store/formulas/side_injury_tables.h"
#include "store/league/league_tables.h"
#include "store/basics/numbers.h"
#include "store/state/sides.h"

namespace zephra::postgame {

namespace {

constexpr double kMonthLength = 30.5;
constexpr double kLengthFactor = 1.2;

}  // namespace

// April 20 plus 15 days: 4 x 30.5 + 20 + 15 = 157, which is month 5 with 4.5 days left over.
CalendarDate DaysAfter(int month, int day, int days) {
  const double t = month * kMonthLength + day + days;
  CalendarDate date;
  date.Month = static_cast<int>(store::Int(t / kMonthLength));
  date.Day = t - kMonthLength * date.Month;
  return date;
}

InjuryLength CalcInjuryDays(int side, int slot) {
  InjuryLength out;
  if (!store::PerSlot<int>::Contains(side, slot)) return out;
  const game::GameState& g = game::Game();
  out.Days = static_cast<int>(store::RoundHalfEven(store::InjuryTables().InjuryLengthDays(side, slot) * kLengthFactor));
  const int maximum = store::League().LeagueRules.MaximumInjury;
  // A league maximum of 0 or less means no limit.
  if (maximum > 0 && maximum < out.Days) out.Days = maximum;
  const CalendarDate back = DaysAfter(g.CurrentMonth, g.CurrentDay, out.Days);
  int month = back.Month;
  double day = back.Day;
  // A length of 0 days lands on today, so the return moves on by a day.
  if (month == g.CurrentMonth && day <= g.CurrentDay) {
    if (g.CurrentDay == 31) {
      ++month;
      day = 1;
    } else {
      day += 1;
    }
  }
  store::Sides().SidePlayers2(side, slot).Suspended = 0;
  out.ReturnMonth = std::min(month, 12);
  // Half days round to the even number: 4.5 becomes 4.
  out.ReturnDay = static_cast<int>(store::RoundHalfEven(std::clamp(day, 1.0, 30.0)));
  return out;
}

}  // namespace zephra::postgame
