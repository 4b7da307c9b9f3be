#pragma once

#include "platform/clock.h"

namespace zephra::test {

// A clock that always reads one date and one time of day. Installs itself while it lives.
class FixedClock : public platform::Clock {
 public:
  FixedClock(int year, int month, int day) : date_{year, month, day} { platform::InstallClock(this); }
  ~FixedClock() override { platform::InstallClock(nullptr); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;

  platform::CalendarDate Today() const override { return date_; }
  platform::ClockTime TimeOfDay() const override { return time_; }
  void SetTimeOfDay(platform::ClockTime time) { time_ = time; }

 private:
  platform::CalendarDate date_;
  platform::ClockTime time_{12, 0, 0};
};

}  // namespace zephra::test
