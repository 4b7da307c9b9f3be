#pragma once

#include "reports/database/database_view.h"
#include "store/records/league/setup_record.h"

namespace zephra::reports {

// `DisplayPlayer`: writes the current layout's statistic columns of grid
// row `row` for league player `player` in the view's stat set, one column
// per filled slot after the ticked display columns. A statistic without a
// cell of its own leaves its column empty.
void DisplayPlayer(DatabaseView& view, const store::SetupRecord& setup, int row, int player);

}  // namespace zephra::reports
