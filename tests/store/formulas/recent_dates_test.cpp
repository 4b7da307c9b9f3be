/*
 * Checks the four month and day pairs counted back from a game date, across month ends, year ends
 * and leap days. The year isn't part of the result and matters only for the length of February.
 */
#include <gtest/gtest.h>

#include "store/formulas/fatigue/recent_dates.h"

namespace zephra::store {
namespace {

TEST(RecentDatesTest, FourDatesBackFromTheGameDate) {
  struct Case {
    int year, month, day;
    bool playedToday;
    std::array<MonthDay, 4> dates;
  };
  // When he has played today the window starts on the game date itself, otherwise on the day
  // before. Dates that don't exist still give real ones: month 13 counts as January, and February
  // 30 of a common year steps back to the 28th.
  const Case cases[] = {
      {2023, 6, 10, false, {{{6, 9}, {6, 8}, {6, 7}, {6, 6}}}},
      {2023, 6, 10, true, {{{6, 10}, {6, 9}, {6, 8}, {6, 7}}}},
      {2023, 3, 1, false, {{{2, 28}, {2, 27}, {2, 26}, {2, 25}}}},
      // A leap year's February 29 is a date like any other.
      {2024, 3, 1, false, {{{2, 29}, {2, 28}, {2, 27}, {2, 26}}}},
      {2024, 3, 2, false, {{{3, 1}, {2, 29}, {2, 28}, {2, 27}}}},
      {1900, 3, 1, false, {{{2, 28}, {2, 27}, {2, 26}, {2, 25}}}},
      {2000, 3, 1, false, {{{2, 29}, {2, 28}, {2, 27}, {2, 26}}}},
      {2023, 5, 2, false, {{{5, 1}, {4, 30}, {4, 29}, {4, 28}}}},
      {2023, 1, 2, false, {{{1, 1}, {12, 31}, {12, 30}, {12, 29}}}},
      // No date yet: count back from April 1; an unknown year is a common year.
      {2024, 0, 0, false, {{{3, 31}, {3, 30}, {3, 29}, {3, 28}}}},
      {0, 3, 1, false, {{{2, 28}, {2, 27}, {2, 26}, {2, 25}}}},
      {2023, 13, 3, false, {{{1, 2}, {1, 1}, {12, 31}, {12, 30}}}},
      {2023, 2, 30, false, {{{2, 28}, {2, 27}, {2, 26}, {2, 25}}}},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(RecentGameDates(c.year, c.month, c.day, c.playedToday), c.dates)
        << c.year << "-" << c.month << "-" << c.day << (c.playedToday ? " played today" : "");
  }
}

}  // namespace
}  // namespace zephra::store
