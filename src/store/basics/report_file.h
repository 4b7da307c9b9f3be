#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zephra::store {

// The report text every report writer replaces in the league folder and the
// report viewer shows: plain text, one report line per line.
inline constexpr char kReportFile[] = "ZVQ.txt";

// Every writer of the report file counts its write, so the report viewer
// knows the file changed even when its size and time did not.
void NoteReportWritten();

// A text file's lines without their line ends (a last line without one
// counts too); appended to `lines`. A missing file adds none.
void AppendTextFileLines(const std::filesystem::path& path, std::vector<std::string>& lines);
unsigned ReportWriteCount();

}  // namespace zephra::store
