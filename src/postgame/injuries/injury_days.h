#pragma once

namespace zephra::postgame {

// The length of an injury and the day the player is back.
struct InjuryLength {
  int Days = 0;
  int ReturnMonth = 0;
  int ReturnDay = 0;
};

// A date `days` after (month, day) on the injury calendar of 30.5-day
// months; the day may end in .5 and is 0.5 or more.
struct CalendarDate {
  int Month = 0;
  double Day = 0;
};
CalendarDate DaysAfter(int month, int day, int days);

// The injury of the player at (side, slot) starting today: 1.2 times the
// length prepared for him, at most the league's maximum; his return on a
// calendar of 30.5-day months, never today or earlier, within month 12 and
// days 1..30. Clears his suspension mark: the absence is an injury.
InjuryLength CalcInjuryDays(int side, int slot);

}  // namespace zephra::postgame
