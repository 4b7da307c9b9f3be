/*
 * Holds the reports area's shared state, built on first use, and resets it together with the
 * states of the neighbouring report areas.
 */
#include "reports/state.h"

#include "reports/analysis/matchup_state.h"
#include "reports/database/database_view_state.h"
#include "reports/encyclopedia/encyclopedia_state.h"
#include "reports/leader_boards/board_state.h"
#include "reports/league/all_star_voting.h"
#include "reports/league/quick_league_report.h"
#include "reports/league/team_compare.h"
#include "reports/leader_boards/custom/custom_reports.h"
#include "reports/leaders_by_date/leaders_by_date.h"
#include "reports/team/team_reports_state.h"
#include "reports/website/site_build.h"

namespace zephra::reports {

ReportState& Report() {
  static ReportState state;
  return state;
}

void ResetReportsState() {
  // Assigned in place, so references obtained from Report() earlier stay valid and see the fresh
  // values, with ReportLines back to its single empty entry 0.
  Report() = ReportState{};
  ResetLeaderBoard();
  Encyclopedia() = EncyclopediaState{};
  TeamReports() = TeamReportsState{};
  ResetCustomBoard();
  ClearLeadersByDate();
  ForgetByDateBoxes();
  LeagueReports() = LeagueReportsState{};
  AllStarVotes() = AllStarVotingState{};
  QuickReport() = QuickReportState{};
  Matchup() = MatchupAnalysis{};
  DatabaseWindowView() = DatabaseView{};
  Website() = WebsiteChoices{};
}

}  // namespace zephra::reports
