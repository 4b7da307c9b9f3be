/*
 * Builds plain-text reports in memory and writes the finished text to the league's report file.
 * ReportText keeps one growing string and the offset at which the current line starts; Tab
 * measures columns from that offset, so lines must be ended through EndLine for columns to stay
 * right.
 */
#include "postgame/logs/report_text.h"

#include <algorithm>

#include "store/files/file_names.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"

namespace zephra::postgame {

void ReportText::Put(std::string_view text) { text_ += text; }

void ReportText::Tab(int column) {
  // Column 5 means 4 characters before it: a line of 2 gets 2 blanks, a line of 4 gets none, and a
  // line of 6 is ended and the new one gets 4.
  const std::size_t at = static_cast<std::size_t>(std::max(column, 1) - 1);
  if (text_.size() - lineStart_ > at) EndLine();
  text_.append(at - (text_.size() - lineStart_), ' ');
}

void ReportText::EndLine() {
  text_ += "\r\n";
  lineStart_ = text_.size();
}

std::string RightAligned(std::string_view text, int width) {
  const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
  // Text as wide as the field or wider is returned whole, unlike in LeftAligned.
  if (text.size() >= w) return std::string(text);
  return std::string(w - text.size(), ' ') + std::string(text);
}

std::string RightAligned(long long value, int width) { return RightAligned(std::to_string(value), width); }

std::string LeftAligned(std::string_view text, int width) {
  // A negative width is raised to 0 first, since the cast would make it huge. Longer text is cut:
  // "ABCDE" in 4 gives "ABCD".
  const std::size_t w = static_cast<std::size_t>(std::max(width, 0));
  std::string out(text.substr(0, std::min(text.size(), w)));
  out.append(w - out.size(), ' ');
  return out;
}

std::string RawText(std::string_view raw) {
  std::string text(raw);
  std::ranges::replace(text, '\0', ' ');
  return text;
}

void WriteReportFile(const ReportText& report) {
  store::WriteFileAtomically(store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile),
                             report.Text());
  store::NoteReportWritten();
}

}  // namespace zephra::postgame
