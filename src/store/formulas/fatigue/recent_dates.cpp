#include "store/formulas/fatigue/recent_dates.h"

#include <chrono>

namespace zephra::store {

namespace {

// A common year stands in when the league's calendar year is unknown.
constexpr int kCommonYear = 2001;

}  // namespace

std::array<MonthDay, 4> RecentGameDates(int year, int month, int day, bool playedToday) {
  using namespace std::chrono;
  if (month <= 0 || day <= 0) {
    month = 4;
    day = 1;
  }
  if (month > 12) month = 1;
  if (year < 1 || year > 9999) year = kCommonYear;
  // A day past the end of its month (a stored February 30) steps back from the
  // month's last day, as counting days back from it would.
  const year_month ym{std::chrono::year{year}, std::chrono::month{static_cast<unsigned>(month)}};
  const unsigned lastDay = static_cast<unsigned>(year_month_day_last{ym / last}.day());
  year_month_day date{ym / std::chrono::day{std::min(static_cast<unsigned>(day), lastDay + 1)}};
  sys_days current = date.ok() ? sys_days{date} : sys_days{ym / last} + days{1};

  std::array<MonthDay, 4> dates{};
  for (int i = 0; i < 4; ++i) {
    if (!(i == 0 && playedToday)) current -= days{1};
    const year_month_day d{current};
    dates[static_cast<std::size_t>(i)] = {static_cast<int>(static_cast<unsigned>(d.month())),
                                          static_cast<int>(static_cast<unsigned>(d.day()))};
  }
  return dates;
}

}  // namespace zephra::store
