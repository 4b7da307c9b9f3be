/*
 * Collects report items into lines, with one line open at a time, and writes finished lines to the
 * report file.
 */
#include "teams/roster_reports/report_lines.h"

#include "store/files/file_names.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"

namespace zephra::teams {

// With 12 characters on the line, Tab(20) pads it to 19; with 25 it closes that line and starts
// one of 19 blanks.
void ReportLines::Tab(int column) {
  const std::size_t start = column > 1 ? static_cast<std::size_t>(column - 1) : 0;
  if (line_.size() > start) EndLine();
  line_.resize(start, ' ');
}

void ReportLines::EndLine() {
  lines_.push_back(line_);
  line_.clear();
}

std::vector<std::string> ReportLines::Lines() const {
  std::vector<std::string> lines = lines_;
  if (!line_.empty()) lines.push_back(line_);
  return lines;
}

void WriteRosterReport(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  store::WriteFileAtomically(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile), text);
  store::NoteReportWritten();
}

// Pads on the left but does not cut: "123" in width 2 stays "123".
std::string RightIn(std::string_view text, std::size_t width) {
  if (text.size() >= width) return std::string(text);
  return std::string(width - text.size(), ' ') + std::string(text);
}

}  // namespace zephra::teams
