#pragma once

#include <functional>
#include <string>
#include <vector>

// The league injury report.
namespace zephra::reports {

// `InjuryReport`: loads each league team into side 1 through `load` (the
// team load of the program, which stands above reports) and replaces the
// report file with the injured players under their count per team.
// Suspended players are not listed.
void InjuryReport(const std::function<void()>& load);

// The report's lines, without writing them.
std::vector<std::string> InjuryReportLines(const std::function<void()>& load);

}  // namespace zephra::reports
