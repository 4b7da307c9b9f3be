#pragma once

#include <string>
#include <vector>

#include "reports/standings_report.h"

// The injury, all-star and standings entries of the Reports menu.
namespace zephra::shell {

// "League Injury History": the lines of "BBInjuryHistory.txt" (made empty
// when missing) under their count and the count per league team.
std::vector<std::string> InjuryHistoryLines();

// The teams the all-star voting counts for entry 1 "Both Leagues", 2
// "League 1" or 3 "League 2", by each team's league; the traded players'
// combined lines of the chosen leagues; the designated hitters' place.
void SelectAllStarTeams(int entry);

// The standings of `view` written to an emptied report file and shown.
void ShowStandings(reports::StandingsView view);

// Reports > League > Injuries, All-Stars and Standings.
void CurrentInjuryClick();
void InjuryHistoryClick();
void AllStarLeagueClick(int entry);
void StandingsReportsClick();
void StandingsRealVsReplayClick();
void StandingsReportRealClick();

}  // namespace zephra::shell
