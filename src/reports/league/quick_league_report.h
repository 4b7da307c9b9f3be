#pragma once

#include <functional>

#include "store/records/indexed_array.h"
#include "reports/team_loader.h"

// The quick league report `BBQuickLeagueReport` without its window: one
// report over one or both leagues with the chosen sections.
namespace zephra::reports {

struct QuickReportState {
  // `LeagueCheck`(1..3): league 1, league 2, both combined.
  store::Array1<bool, 1, 3> LeagueChecks{};
  bool Standings = false;
  bool PreviousDayScores = false;
  bool TeamRankings = false;
  bool Leaders = false;
  bool BoxScores = false;
  int FromMonth = 4, FromDay = 1, ToMonth = 4, ToDay = 1;
  int QuickReportLeague = 0;  // the pass running: 1, 2 or 3
  bool QuickReportPassDone = false;
};

QuickReportState& QuickReport();

// Whether a played game between teams `a` and `b` counts for the league
// choice `filter` (1, 2, or anything else for both) in the previous day's
// scores and the box scores: when either team belongs to that league.
bool GameCountsForLeague(int a, int b, int filter);

// An activation: the league date becomes the day of the last played game
// of the schedule (April 15 without one), and both date choices take it.
void ActivateQuickReport();

// `QuickLeagueReportRoutine`: appends one pass for `QuickReportLeague`.
// `load` loads `CurrentTeam` into side 1 (for the playoff grids).
void QuickLeagueReportRoutine(const TeamLoader& load);

// "Build Report": refuses with a message when no league is ticked; else
// empties the report file, runs a pass per ticked league and shows the
// report as "QUICKLEAGUE". False when refused.
bool BuildQuickLeagueReport(const TeamLoader& load);

}  // namespace zephra::reports
