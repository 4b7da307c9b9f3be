#include "reports/state.h"

namespace zephra::reports {

ReportState& Report() {
  static ReportState state;
  return state;
}

void ResetReportsState() { Report() = ReportState{}; }

}  // namespace zephra::reports
