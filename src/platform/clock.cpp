/*
 * Gives the local date and time from the machine's clock unless another clock has been installed.
 * The choice is made at every CurrentClock() call, so installing null brings the system clock
 * back.
 */
#include "platform/clock.h"

#include <ctime>

namespace zephra::platform {

namespace {

class SystemClock : public Clock {
 public:
  CalendarDate Today() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // tm counts years from 1900 and months from 0: tm_year 124 with tm_mon 0 becomes year 2024,
    // month 1.
    return CalendarDate{local.tm_year + 1900, local.tm_mon + 1, local.tm_mday};
  }
  ClockTime TimeOfDay() const override {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return ClockTime{local.tm_hour, local.tm_min, local.tm_sec};
  }
};

SystemClock& Fallback() {
  static SystemClock fallback;
  return fallback;
}

Clock*& Installed() {
  static Clock* installed = nullptr;
  return installed;
}

}  // namespace

Clock& CurrentClock() { return Installed() != nullptr ? *Installed() : Fallback(); }

void InstallClock(Clock* clock) { Installed() = clock; }

}  // namespace zephra::platform
