#pragma once

#include "store/records/league/leader_tables_record.h"

namespace zephra::postgame {

// `CleanTopPerformances`: in each of the thirty lists an entry equal to an
// upper one in value, both teams, game, roster slot and date is emptied
// (the name and the stored abbreviation take no part), then every empty
// entry takes the first filled one below it, so the filled entries stand
// first in their order. A cleaned table stays as it is.
void CleanTopPerformances(store::TopPerformancesRecord& table);

// Empties entry `e` of the table: numbers 0, texts blank; the spare byte
// stays.
void EmptyTopPerformance(store::TopPerformancesRecord& table, int e);

}  // namespace zephra::postgame
