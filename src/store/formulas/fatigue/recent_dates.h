#pragma once

#include <array>

namespace zephra::store {

// A month and day of the league calendar.
struct MonthDay {
  int Month = 0;
  int Day = 0;
  bool operator==(const MonthDay&) const = default;
};

// The four calendar dates before a game date, the most recent first. When
// the side already played on the game date (the second game of a day), the
// game date itself is the most recent. A month or day of 0 or less starts from
// April 1, and a month above 12 counts as January. The calendar is that of `year`, so a leap year has February 29;
// a year outside 1..9999 counts as a common year.
std::array<MonthDay, 4> RecentGameDates(int year, int month, int day, bool playedToday);

}  // namespace zephra::store
