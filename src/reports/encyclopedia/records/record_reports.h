#pragma once

#include "platform/busy_pointer.h"
#include "reports/encyclopedia/records/player_records.h"

// The text reports of the two record books: the grids side by side in
// "ZVQ.txt", shown by the report viewer as a "DATA" report. Each turns
// `busy` off once the file is written, so the report shows under the
// ordinary pointer.
namespace zephra::reports {

// `ViewPrintPlayerRecords`: a title by the statistics shown, then the three
// player grids in blocks of 39 characters from columns 1, 42 and 84.
void ViewPrintPlayerRecords(const RecordGrids& grids, int statistics, const platform::BusyPointer& busy = {});
// `ViewPrintTeamRecords`: the two team grids from columns 1 and 42.
void ViewPrintTeamRecords(const RecordGrids& grids, const platform::BusyPointer& busy = {});

}  // namespace zephra::reports
