#pragma once

#include "reports/encyclopedia/records/player_records.h"

// The record book of team seasons: the best single-season club marks of the
// current encyclopedia, always in replay statistics.
namespace zephra::reports {

// `TeamRecords`: sets the statistics to "Replay", makes one pass over the
// team seasons into `book` and fills `RecordGrid(3)` and `RecordGrid(4)`.
void TeamRecords(RecordBook& book, EncyclopediaBoxes& boxes, int n, int nf, RecordGrids& grids,
                 const EncyclopediaProgress& progress);

}  // namespace zephra::reports
