#include "reports/state.h"

#include "reports/leader_boards/board_state.h"

namespace zephra::reports {

ReportState& Report() {
  static ReportState state;
  return state;
}

void ResetReportsState() {
  Report() = ReportState{};
  ResetLeaderBoard();
}

}  // namespace zephra::reports
