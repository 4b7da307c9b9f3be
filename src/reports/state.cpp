#include "reports/state.h"

#include "reports/leader_boards/board_state.h"
#include "reports/leader_boards/custom_reports.h"
#include "reports/leaders_by_date/leaders_by_date.h"

namespace zephra::reports {

ReportState& Report() {
  static ReportState state;
  return state;
}

void ResetReportsState() {
  Report() = ReportState{};
  ResetLeaderBoard();
  ResetCustomBoard();
  ClearLeadersByDate();
  ForgetByDateBoxes();
}

}  // namespace zephra::reports
