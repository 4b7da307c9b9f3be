#pragma once

#include "reports/database/database_view.h"

namespace zephra::reports {

// The database window's working state for the whole run; its heading sort
// (`GridSortColumn`, `GridSortDirection`) is the one every sortable player
// grid shares.
DatabaseView& DatabaseWindowView();

}  // namespace zephra::reports
