#pragma once

#include <initializer_list>
#include <string_view>
#include <vector>

// The built-in report layouts and leader reports that are not built by rule.
namespace zephra::narration {

// A named list of statistic codes, column (or slot) 1 first.
struct BuiltInColumns {
  int number = 0;
  std::string_view name;
  std::vector<int> codes;
};

// One code, or every code from first to last.
struct CodeRun {
  // Implicit, so that a bare code stands in a list of runs.
  CodeRun(int code) : first(code), last(code) {}
  CodeRun(int from, int to) : first(from), last(to) {}
  int first;
  int last;
};

inline std::vector<int> Codes(std::initializer_list<CodeRun> runs) {
  std::vector<int> codes;
  for (const CodeRun& run : runs) {
    for (int code = run.first; code <= run.last; ++code) codes.push_back(code);
  }
  return codes;
}

// Layouts 0..3 and 13..45; the fielding layouts 4..12 follow a rule.
const std::vector<BuiltInColumns>& BuiltInReportLayouts();

// Leader reports 0..2; the fielding reports 3..11 follow a rule.
const std::vector<BuiltInColumns>& BuiltInLeaderReports();

}  // namespace zephra::narration
