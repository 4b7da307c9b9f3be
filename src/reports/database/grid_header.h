#pragma once

#include <string>
#include <vector>

#include "reports/database/database_view.h"
#include "store/records/league/setup_record.h"

// The player database grid's columns and headings for the chosen layout,
// and the stat key that explains them.
namespace zephra::reports {

// A statistic's heading as the grid shows it: short titles padded with
// leading blanks so that they read right-aligned over their numbers.
std::string StatHeading(const std::string& title);
// Its column width in twips.
int StatColumnWidth(const std::string& title);

// `DisplayHeader`: the grid's fixed and display columns, one column per
// filled slot of the layout (a code above 800 is cleared from the layout
// first), the same in `HeaderDataGrid`, then the stat key.
void DisplayHeader(DatabaseView& view, store::SetupRecord& setup);

// `DisplayKeyPicture`: the stat key's lines for the current layout.
std::vector<std::string> StatKeyLines(const store::SetupRecord& setup, int layout);

}  // namespace zephra::reports
