#pragma once

#include "reports/database/database_view.h"

namespace zephra::reports {

// Reads the open league's "BBPLAYER-Playoff" for its players into the
// view, so the playoff layouts show the league now listed; missing records
// read as empty.
void LoadDatabasePlayoffStats(DatabaseView& view);

}  // namespace zephra::reports
