#pragma once

namespace zephra::shell {

// `BBMAIN.LoadCareerTot`: the career of each league player from the current
// encyclopedia's career file into CareerTotals, when the league shows career
// statistics; marks the totals loaded either way.
void LoadCareerTot();

}  // namespace zephra::shell
