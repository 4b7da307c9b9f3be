/*
 * Formats the clock's current date with zero-padded month and day, so 4 July 2024 gives 07/04/2024
 * with the default separator.
 */
#include "postgame/box_file/box_date_text.h"

#include <cstdio>

#include "platform/clock.h"

namespace zephra::postgame {

std::string TodayDateText(char separator) {
  const platform::CalendarDate today = platform::CurrentClock().Today();
  char text[32];
  std::snprintf(text, sizeof text, "%02d%c%02d%c%04d", today.Month, separator, today.Day, separator, today.Year);
  return text;
}

}  // namespace zephra::postgame
