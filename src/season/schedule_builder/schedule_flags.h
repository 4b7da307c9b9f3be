#pragma once

namespace zephra::season {

// The answers the schedule windows pass to their openers: a caller clears
// or sets a flag before it shows a window and reads it after it closes.
struct ScheduleWindowFlags {
  int ScheduleApproved = 0;          // 1: the analysis window was closed with "Approve"
  int SchedulerDefaultsPending = 0;  // 1: the scheduler applies its defaults on its next activation
  int CalendarFocusPending = 0;      // a date was just clicked in a month calendar
};

inline ScheduleWindowFlags& ScheduleFlags() {
  static ScheduleWindowFlags flags;
  return flags;
}

}  // namespace zephra::season
