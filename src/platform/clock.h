#pragma once

// Today's date and the time of day as the computer's clock gives them. The
// installed clock is the machine's own until a test installs a fixed one.
namespace zephra::platform {

struct CalendarDate {
  int Year = 0;
  int Month = 0;  // 1..12
  int Day = 0;    // 1..31
};

struct ClockTime {
  int Hour = 0;  // 0..23
  int Minute = 0;
  int Second = 0;
};

class Clock {
 public:
  virtual ~Clock() = default;
  virtual CalendarDate Today() const = 0;
  virtual ClockTime TimeOfDay() const = 0;
};

// The installed clock; the system clock while none is installed.
Clock& CurrentClock();
void InstallClock(Clock* clock);

}  // namespace zephra::platform
