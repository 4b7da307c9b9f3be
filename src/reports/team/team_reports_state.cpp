/*
 * Holds the one shared state object, built on the first call.
 */
#include "reports/team/team_reports_state.h"

namespace zephra::reports {

TeamReportsState& TeamReports() {
  static TeamReportsState state;
  return state;
}

}  // namespace zephra::reports
