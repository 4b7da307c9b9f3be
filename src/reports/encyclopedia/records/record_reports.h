#pragma once

#include "reports/encyclopedia/records/player_records.h"

// The text reports of the two record books: the grids side by side in
// "ZVQ.txt", shown by the report viewer as a "DATA" report.
namespace zephra::reports {

// `ViewPrintPlayerRecords`: a title by the statistics shown, then the three
// player grids in blocks of 39 characters from columns 1, 42 and 84.
void ViewPrintPlayerRecords(const RecordGrids& grids, int statistics);
// `ViewPrintTeamRecords`: the two team grids from columns 1 and 42.
void ViewPrintTeamRecords(const RecordGrids& grids);

}  // namespace zephra::reports
