#pragma once

#include <string>
#include <vector>

// "View/Print History": the History tab's batting and pitching grids as a
// report.
namespace zephra::teams {

// A grid row as one report line: each cell right-aligned in 6 characters,
// a longer cell keeping its last 6.
std::string HistoryReportLine(const std::vector<std::string>& cells);

// The sub-tabs the report leaves as they were.
struct HistoryTabs {
  int Encyclopedia = 0;
  int Fielding = 0;
};

// Refreshes the grids, writes the report file of the shown player and
// marks the card's next activation to change nothing; returns the tabs to
// restore once the report was shown.
HistoryTabs WriteHistoryReport();

// Selects the remembered sub-tabs and the card's History tab again.
void RestoreHistoryTabs(const HistoryTabs& tabs);

}  // namespace zephra::teams
