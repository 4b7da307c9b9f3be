#pragma once

#include "reports/database/database_view.h"
#include "store/records/league/setup_record.h"

// The player database grid's sort by a heading, remembered per layout.
namespace zephra::reports {

// `HeaderDataGrid` MouseDown on column `col`: nothing while loading or on
// the "Salary" heading; a new column starts descending.
void HeaderClick(DatabaseView& view, store::SetupRecord& setup, int col);

// `DataGridDisplayClick`: sorts the rows on `col` (the remembered sort when
// one is handed in, else the other direction; the number and name columns
// always ascending), renumbers them and remembers the sort for the layout.
// `FoundPlayers` keeps the listing's order.
void DataGridDisplayClick(DatabaseView& view, store::SetupRecord& setup, int col);

}  // namespace zephra::reports
