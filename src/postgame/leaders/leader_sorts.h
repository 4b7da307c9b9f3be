#pragma once

#include "store/records/league/leader_tables_record.h"

namespace zephra::postgame {

// Sort one category of "BbLeaders" (ranks 1..10, larger values first, equal
// values keep their order) and of "BbTop" (ranks 1..30; an entry equal to
// another goes before it, so the order among equals turns at each sort).
void SortLeaderCategory(store::LeadersRecord& t, int category);
void SortTopPerformanceCategory(store::TopPerformancesRecord& t, int category);

}  // namespace zephra::postgame
