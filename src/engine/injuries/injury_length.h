#pragma once

namespace zephra::engine {

// A date `days` after (month, day) on the injury calendar of 30.5-day
// months; the day may end in .5 and is 0.5 or more.
struct CalendarDate {
  int Month = 0;
  double Day = 0;
};
CalendarDate DaysAfter(int month, int day, int days);

// For the player at `CurrentSide` and `PlayerSlot`: the length of his
// injury (his prepared length x 1.2, within the rules' maximum) into
// `InjuryDays`, and the date he returns into `ComputedReturnMonth` and
// `ComputedReturnDay` (never before tomorrow, at most December 30).
void CalcInjuryDays();

}  // namespace zephra::engine
