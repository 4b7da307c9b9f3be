/*
 * Counts report writes in one counter for the whole program and splits a file, read whole as
 * bytes, into lines.
 */
#include "store/basics/report_file.h"

#include "store/files/file_layer.h"

namespace zephra::store {

namespace {

unsigned& Count() {
  static unsigned count = 0;
  return count;
}

}  // namespace

void NoteReportWritten() { ++Count(); }

unsigned ReportWriteCount() { return Count(); }

void AppendTextFileLines(const std::filesystem::path& path, std::vector<std::string>& lines) {
  const std::optional<std::vector<std::uint8_t>> bytes = ReadWholeFile(path);
  if (!bytes) return;
  std::string line;
  for (const std::uint8_t byte : *bytes) {
    if (byte != '\n') {
      line += static_cast<char>(byte);
      continue;
    }
    // Handles both kinds of line end: "a\r\n" and "a\n" each give "a".
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(std::move(line));
    line.clear();
  }
  // A file that ends with a line end adds no blank line after it.
  if (!line.empty()) lines.push_back(std::move(line));
}

}  // namespace zephra::store
