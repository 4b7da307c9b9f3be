#pragma once

namespace zephra::reports {

// Forgets the loaded career totals and encyclopedia seasons, so the next
// report reads the league's own encyclopedia.
void ForgetEncyclopediaCaches();

}  // namespace zephra::reports
