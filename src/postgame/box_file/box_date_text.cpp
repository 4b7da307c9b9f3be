#include "postgame/box_file/box_date_text.h"

#include <cstdio>

#include "platform/clock.h"

namespace zephra::postgame {

std::string TodayDateText() {
  const platform::CalendarDate today = platform::CurrentClock().Today();
  char text[32];
  std::snprintf(text, sizeof text, "%02d/%02d/%04d", today.Month, today.Day, today.Year);
  return text;
}

}  // namespace zephra::postgame
