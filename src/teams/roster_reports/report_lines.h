#pragma once

#include <string>
#include <string_view>
#include <vector>

// Plain report lines built item by item, as the roster screen's reports
// write them to the report file.
namespace zephra::teams {

class ReportLines {
 public:
  void Put(std::string_view text) { line_ += text; }
  // The next item starts at character position `column` (from 1); a line
  // already past it goes on at that position of a new line.
  void Tab(int column);
  void EndLine();
  void Line(std::string_view text) {
    Put(text);
    EndLine();
  }
  // The lines so far, the open one included.
  std::vector<std::string> Lines() const;

 private:
  std::vector<std::string> lines_;
  std::string line_;
};

// Replaces the league's report file with the lines.
void WriteRosterReport(const std::vector<std::string>& lines);

std::string RightIn(std::string_view text, std::size_t width);

}  // namespace zephra::teams
