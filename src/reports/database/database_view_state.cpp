/*
 * Holds the one shared view, built on the first call.
 */
#include "reports/database/database_view_state.h"

namespace zephra::reports {

DatabaseView& DatabaseWindowView() {
  static DatabaseView view;
  return view;
}

}  // namespace zephra::reports
