#pragma once

// Calendar rules of player availability: dates are month and day of the
// league season, compared as month * 100 + day.

namespace zephra::store {

struct SeasonDay {
  int Month = 0;
  int Day = 0;
  bool operator==(const SeasonDay&) const = default;
};

constexpr int DateKey(SeasonDay date) { return date.Month * 100 + date.Day; }

// February 28; April, June, September and November 30; every other month 31.
int DaysInMonth(int month);

// The first day after an inactive period that ended on `end`: the next day,
// or day 1 of the next month when that day is past the end of its month.
SeasonDay DayAfter(SeasonDay end);

// True when today lies before the active start or after the active end.
bool OutsideActiveDates(SeasonDay today, SeasonDay from, SeasonDay to);

// True when today lies within an inactive period from..to (both ends
// counted); a period that starts after it ends never holds a player out.
bool InInactivePeriod(SeasonDay today, SeasonDay from, SeasonDay to);

// True when a player whose return date is `back` may play today.
bool ReturnDateReached(SeasonDay today, SeasonDay back);

// The day before today as the consecutive-days check looks for it: the day
// before day 1 is the last day of the month before (day 30 for month 0).
SeasonDay DayBefore(SeasonDay today);

// Makes an active span valid: months outside 1..12 give 1/1 and 12/31,
// day 0 gives day 1, a day past the end of its month gives the month's last
// day, and the 30th of October and December become the 31st.
void RepairActiveDates(SeasonDay& from, SeasonDay& to);

}  // namespace zephra::store
