#pragma once

#include "platform/clock.h"

namespace zephra::test {

// A clock that always reads one date. Installs itself while it lives.
class FixedClock : public platform::Clock {
 public:
  FixedClock(int year, int month, int day) : date_{year, month, day} { platform::InstallClock(this); }
  ~FixedClock() override { platform::InstallClock(nullptr); }
  FixedClock(const FixedClock&) = delete;
  FixedClock& operator=(const FixedClock&) = delete;

  platform::CalendarDate Today() const override { return date_; }

 private:
  platform::CalendarDate date_;
};

}  // namespace zephra::test
