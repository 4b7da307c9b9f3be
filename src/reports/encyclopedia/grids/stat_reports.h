#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/busy_pointer.h"
#include "reports/encyclopedia/season_filter.h"
#include "store/basics/grid_table.h"

// The text reports of the encyclopedia's player, team and career-leader
// grids: "ZVQ.txt", shown by the report viewer as a "DATA" report.
namespace zephra::reports {

// What a grid report reads of the window besides the grid.
struct GridReportChoices {
  int Statistics = kReplayStatistics;  // `Zlist` index; -1 for none
  EncReport Report = EncReport::Batting;
  bool Career = false;  // the season/career list shows "Career"
  bool TotalsAllowed = false;
};

// `ViewPrintPlayerStats`: the player-season or career grid, headed by the
// statistics shown, with batting or pitching totals lines where the grid
// has no TOT line. Each report turns `busy` off before the viewer shows it.
std::vector<std::string> PlayerStatsLines(const store::GridTable& grid, const GridReportChoices& choices);
void ViewPrintPlayerStats(const store::GridTable& grid, const GridReportChoices& choices,
                          const platform::BusyPointer& busy = {});

// `ViewPrintTeamStats`: the team-season grid, with the same totals lines.
std::vector<std::string> TeamStatsLines(const store::GridTable& grid, const GridReportChoices& choices);
void ViewPrintTeamStats(const store::GridTable& grid, const GridReportChoices& choices,
                        const platform::BusyPointer& busy = {});

// `ViewPrintCareerRecords`: the batting and pitching career leaders side by
// side.
std::vector<std::string> CareerRecordsLines(const std::array<store::GridTable, 2>& grids, int statistics);
void ViewPrintCareerRecords(const std::array<store::GridTable, 2>& grids, int statistics,
                            const platform::BusyPointer& busy = {});

// A rate of the totals lines, its decimals cut: " .300", "1.200", "12.34".
std::string RateText(double value);

}  // namespace zephra::reports
