#pragma once

#include <filesystem>
#include <string_view>

namespace zephra::reports {

// The report file of the league folder.
std::filesystem::path ReportFilePath();

// Reads the report file's lines into `ReportLines` 1..`ReportLineCount`. A
// file of more than 9999 lines keeps its first 9998, its last line in entry
// 9999 and the number left out in `LinesLeftOut`. A missing file is an
// empty report. Reads nothing when the file's size, time and the count of
// report writes are those of the last read.
void ReadReportLines();
// The same, whether or not the file changed.
void ReloadReportLines();

// "2001 lines left out before the last line", empty when none were.
std::string LeftOutNotice();

}  // namespace zephra::reports
