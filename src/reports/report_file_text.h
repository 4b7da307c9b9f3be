#pragma once

#include <string>
#include <vector>

// The report file "ZVQ.txt" of the league folder as lines.
namespace zephra::reports {

// Replaces the report file with `lines`, each ended CR LF.
void WriteReportFile(const std::vector<std::string>& lines);
// Adds `lines` at the end of the report file.
void AppendReportFile(const std::vector<std::string>& lines);
// The report file's lines without their line ends; none when it is missing.
std::vector<std::string> ReadReportFileLines();

}  // namespace zephra::reports
