#pragma once

#include <filesystem>

namespace zephra::season {

// The answers the schedule windows pass to their openers: a caller clears
// or sets a flag before it shows a window and reads it after it closes.
// The two import dialogs' folders outlive the editor, so the next import
// starts where the last one looked.
struct ScheduleWindowFlags {
  int ScheduleApproved = 0;          // 1: the analysis window was closed with "Approve"
  int SchedulerDefaultsPending = 0;  // 1: the scheduler applies its defaults on its next activation
  int CalendarFocusPending = 0;      // a date was just clicked in a month calendar
  std::filesystem::path CsvImportFolder;       // empty: the league folder
  std::filesystem::path TemplateImportFolder;  // empty: the program folder
};

inline ScheduleWindowFlags& ScheduleFlags() {
  static ScheduleWindowFlags flags;
  return flags;
}

}  // namespace zephra::season
