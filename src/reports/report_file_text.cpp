/*
 * Turns lines into the report file's text and back. Both writers join the lines the same way and
 * then note the write, so `ReadReportLines` can tell a rewrite that leaves size and time equal.
 */
#include "reports/report_file_text.h"

#include <span>

#include "reports/report_lines.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/basics/report_file.h"

namespace zephra::reports {

namespace {

std::string Joined(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += line + "\r\n";
  return text;
}

}  // namespace

void WriteReportFile(const std::vector<std::string>& lines) {
  store::WriteFileAtomically(ReportFilePath(), Joined(lines));
  store::NoteReportWritten();
}

// A missing file counts as size 0, so the text then starts the file. `Joined` ends the last line
// too, so lines added after `WriteReportFile` begin on a line of their own.
void AppendReportFile(const std::vector<std::string>& lines) {
  const std::string text = Joined(lines);
  const std::filesystem::path path = ReportFilePath();
  const std::uint64_t end = store::Files().FileSize(path).value_or(0);
  store::Files().OpenForWriting(path)->WriteAt(end, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  store::NoteReportWritten();
}

std::vector<std::string> ReadReportFileLines() {
  std::vector<std::string> lines;
  store::AppendTextFileLines(ReportFilePath(), lines);
  return lines;
}

}  // namespace zephra::reports
