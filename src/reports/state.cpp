#include "reports/state.h"

#include "reports/leader_boards/board_state.h"
#include "reports/team/team_reports_state.h"

namespace zephra::reports {

ReportState& Report() {
  static ReportState state;
  return state;
}

void ResetReportsState() {
  Report() = ReportState{};
  ResetLeaderBoard();
  TeamReports() = TeamReportsState{};
}

}  // namespace zephra::reports
