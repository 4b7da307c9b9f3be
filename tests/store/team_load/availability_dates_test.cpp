/*
 * Checks the calendar arithmetic behind player availability: stepping a day forward or back,
 * testing whether a date falls in a period, and repairing impossible active dates. Dates are month
 * and day pairs without a year, so February has 28 days throughout and a period cannot run over
 * New Year.
 */
#include "store/team_load/upkeep/availability_dates.h"

#include <gtest/gtest.h>

namespace zephra::store {
namespace {

TEST(AvailabilityDates, DaysInMonth) {
  // Month 0 is accepted and has 31 days, so a date with no month set still gets a length.
  const int expected[13] = {31, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  for (int month = 0; month <= 12; ++month) EXPECT_EQ(DaysInMonth(month), expected[month]) << month;
}

TEST(AvailabilityDates, DayAfterAPeriodRollsIntoTheNextMonth) {
  struct Case {
    SeasonDay end;
    SeasonDay next;
  };
  const Case cases[] = {
      {{4, 30}, {5, 1}}, {{2, 28}, {3, 1}}, {{6, 14}, {6, 15}}, {{1, 31}, {2, 1}}, {{2, 27}, {2, 28}},
  };
  for (const Case& c : cases) EXPECT_EQ(DayAfter(c.end), c.next) << c.end.Month << "/" << c.end.Day;
}

TEST(AvailabilityDates, InactivePeriodsCountBothEnds) {
  struct Case {
    SeasonDay today;
    SeasonDay from;
    SeasonDay to;
    bool inside;
  };
  const Case cases[] = {
      {{6, 15}, {6, 1}, {6, 15}, true},    // last day still held out
      {{6, 16}, {6, 1}, {6, 15}, false},   // the day after he is back
      {{6, 1}, {6, 1}, {6, 15}, true},     // first day
      {{5, 31}, {6, 1}, {6, 15}, false},   // day before
      {{8, 15}, {8, 20}, {8, 10}, false},  // start after end never holds out
      {{8, 20}, {8, 20}, {8, 10}, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(InInactivePeriod(c.today, c.from, c.to), c.inside) << c.today.Month << "/" << c.today.Day;
  }
}

TEST(AvailabilityDates, ActiveSpanAndReturnDate) {
  // Both ends of the active span belong to it: the player is out on 1 April and again on 1
  // October, but not on 2 April or 30 September.
  EXPECT_TRUE(OutsideActiveDates({4, 1}, {4, 2}, {9, 30}));
  EXPECT_FALSE(OutsideActiveDates({4, 2}, {4, 2}, {9, 30}));
  EXPECT_FALSE(OutsideActiveDates({9, 30}, {4, 2}, {9, 30}));
  EXPECT_TRUE(OutsideActiveDates({10, 1}, {4, 2}, {9, 30}));
  EXPECT_FALSE(ReturnDateReached({7, 11}, {7, 12}));
  EXPECT_TRUE(ReturnDateReached({7, 12}, {7, 12}));
  EXPECT_TRUE(ReturnDateReached({8, 1}, {7, 12}));
}

TEST(AvailabilityDates, DayBeforeFollowsTheLoadersCalendar) {
  struct Case {
    SeasonDay today;
    SeasonDay yesterday;
  };
  // Stepping back from 1 January does not wrap to December; it gives month 0, day 30.
  const Case cases[] = {
      {{3, 1}, {2, 28}}, {{5, 1}, {4, 30}}, {{8, 1}, {7, 31}}, {{1, 1}, {0, 30}}, {{6, 15}, {6, 14}},
  };
  for (const Case& c : cases) EXPECT_EQ(DayBefore(c.today), c.yesterday) << c.today.Month << "/" << c.today.Day;
}

TEST(AvailabilityDates, RepairActiveDates) {
  struct Case {
    SeasonDay from, to;
    SeasonDay fixedFrom, fixedTo;
  };
  // A month out of range takes its day with it: 0/5 becomes 1/1 and 13/2 becomes 12/31. Otherwise
  // only the day moves, down to the month's length (9/31 to 9/30) or, for day 30 of October and
  // December, up to 31.
  const Case cases[] = {
      {{0, 5}, {13, 2}, {1, 1}, {12, 31}},
      {{4, 0}, {9, 0}, {4, 1}, {9, 1}},
      {{4, 1}, {9, 31}, {4, 1}, {9, 30}},
      {{2, 30}, {2, 30}, {2, 28}, {2, 28}},
      {{10, 30}, {12, 30}, {10, 31}, {12, 31}},
      {{12, 30}, {10, 30}, {12, 31}, {10, 31}},
      {{5, 1}, {9, 15}, {5, 1}, {9, 15}},
  };
  for (const Case& c : cases) {
    // The repair edits its arguments in place, so copies keep the original dates for the failure
    // message.
    SeasonDay from = c.from;
    SeasonDay to = c.to;
    RepairActiveDates(from, to);
    EXPECT_EQ(from, c.fixedFrom) << c.from.Month << "/" << c.from.Day;
    EXPECT_EQ(to, c.fixedTo) << c.to.Month << "/" << c.to.Day;
  }
}

}  // namespace
}  // namespace zephra::store
