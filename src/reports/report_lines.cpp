/*
 * Keeps the report file's lines in the shared `ReportState`, twice over. The `Read...` fields hold
 * the last read from disk with the path, size, time and write count it had; `ReportLines` and its
 * counts are the copy put on show. When nothing changed only that copy is made again, which also
 * drops whatever was put into `ReportLines` since.
 */
#include "reports/report_lines.h"

#include <optional>
#include <string>
#include <vector>

#include "reports/state.h"
#include "store/files/file_layer.h"
#include "store/files/file_names.h"
#include "store/basics/report_file.h"
#include "store/setup/folders_state.h"

namespace zephra::reports {

namespace {

void Hold(std::vector<std::string>& lines, std::string line, int& total) {
  ++total;
  if (total <= kReportLineCapacity) {
    lines.push_back(std::move(line));
  } else {
    lines[kReportLineCapacity] = std::move(line);
  }
}

void ShowReadLines(ReportState& r) {
  r.ReportLines = r.ReadLines;
  r.ReportLineCount = static_cast<int>(r.ReadLines.size()) - 1;
  r.LinesLeftOut = r.ReadLeftOut;
}

}  // namespace

std::filesystem::path ReportFilePath() {
  return store::ResolveFileName(store::Folders().LeagueFolder, store::kReportFile);
}

void ReloadReportLines() {
  ReportState& r = Report();
  const std::filesystem::path path = ReportFilePath();
  store::FileLayer& files = store::Files();
  // Taken before the bytes are read: if the file changes in between, these values no longer match
  // it and the next `ReadReportLines` reads it again.
  r.ReadPath = path;
  r.ReadSize = files.FileSize(path).value_or(0);
  r.ReadTime = files.WriteTime(path);
  r.ReadWriteCount = store::ReportWriteCount();
  r.LinesRead = true;
  r.ReadLines.assign(1, std::string());
  const std::optional<std::vector<std::uint8_t>> bytes = store::ReadWholeFile(path);
  int total = 0;
  if (bytes) {
    std::string line;
    for (const std::uint8_t byte : *bytes) {
      if (byte != '\n') {
        line += static_cast<char>(byte);
        continue;
      }
      if (!line.empty() && line.back() == '\r') line.pop_back();
      Hold(r.ReadLines, std::move(line), total);
      line.clear();
    }
    // A last line without LF still counts, while a file ending in LF gets no extra empty line.
    if (!line.empty()) Hold(r.ReadLines, std::move(line), total);
  }
  r.ReadLeftOut = total < kReportLineCapacity ? 0 : total - kReportLineCapacity;
  ShowReadLines(r);
}

void ReadReportLines() {
  ReportState& r = Report();
  const std::filesystem::path path = ReportFilePath();
  store::FileLayer& files = store::Files();
  if (r.LinesRead && r.ReadPath == path && r.ReadWriteCount == store::ReportWriteCount() &&
      r.ReadSize == files.FileSize(path).value_or(0) && r.ReadTime == files.WriteTime(path)) {
    ShowReadLines(r);
    return;
  }
  ReloadReportLines();
}

std::string LeftOutNotice() {
  const int leftOut = Report().LinesLeftOut;
  if (leftOut <= 0) return {};
  return std::to_string(leftOut) + (leftOut == 1 ? " line" : " lines") + " left out before the last line";
}

}  // namespace zephra::reports
