#pragma once

namespace zephra::postgame {

// Sort one category of "BbLeaders" (ranks 1..10, larger values first, equal
// values keep their order) and of "BbTop" (ranks 1..30; an entry equal to
// another goes before it, so the order among equals turns at each sort).
void SortLeaderCategory(int category);
void SortTopPerformanceCategory(int category);

}  // namespace zephra::postgame
