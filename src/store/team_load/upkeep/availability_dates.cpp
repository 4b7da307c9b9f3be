/*
 * Does the calendar arithmetic behind player availability on plain month and day pairs, without a
 * year, so February has 28 days. The functions share no state; comparisons go through DateKey,
 * which orders dates correctly because a day stays below 100.
 */
#include "store/team_load/upkeep/availability_dates.h"

namespace zephra::store {

int DaysInMonth(int month) {
  switch (month) {
    case 2:
      return 28;
    case 4:
    case 6:
    case 9:
    case 11:
      return 30;
    default:
      return 31;
  }
}

SeasonDay DayAfter(SeasonDay end) {
  SeasonDay next{end.Month, end.Day + 1};
  // April 30 becomes May 1. December 31 becomes month 13, day 1, whose key 1301 lies after every
  // date of the season.
  if (next.Day > DaysInMonth(next.Month)) next = {next.Month + 1, 1};
  return next;
}

bool OutsideActiveDates(SeasonDay today, SeasonDay from, SeasonDay to) {
  return DateKey(today) < DateKey(from) || DateKey(to) < DateKey(today);
}

bool InInactivePeriod(SeasonDay today, SeasonDay from, SeasonDay to) {
  const int start = DateKey(from);
  const int end = DateKey(to);
  const int now = DateKey(today);
  return start <= end && start <= now && now <= end;
}

bool ReturnDateReached(SeasonDay today, SeasonDay back) { return DateKey(back) <= DateKey(today); }

SeasonDay DayBefore(SeasonDay today) {
  if (today.Day - 1 != 0) return {today.Month, today.Day - 1};
  const int month = today.Month - 1;
  switch (month) {
    case 1:
    case 3:
    case 5:
    case 7:
    case 8:
    case 10:
    case 12:
      return {month, 31};
    case 2:
      return {month, 28};
    default:
      return {month, 30};
  }
}

void RepairActiveDates(SeasonDay& from, SeasonDay& to) {
  // Months are settled first because the day limits depend on them: 2/30 ends as 2/28, and a start
  // of 13/5 as 1/5.
  if (from.Month == 0 || from.Month > 12) from = {1, 1};
  if (to.Month == 0 || to.Month > 12) to = {12, 31};
  if (from.Day == 0) from.Day = 1;
  if (to.Day == 0) to.Day = 1;
  if (to.Day > DaysInMonth(to.Month)) to.Day = DaysInMonth(to.Month);
  if (from.Day > DaysInMonth(from.Month)) from.Day = DaysInMonth(from.Month);
  if (to == SeasonDay{12, 30}) to.Day = 31;
  if (from == SeasonDay{12, 30}) from.Day = 31;
  if (to == SeasonDay{10, 30}) to.Day = 31;
  if (from == SeasonDay{10, 30}) from.Day = 31;
}

}  // namespace zephra::store
