#pragma once

// The computer manager's defaults for the club loaded in side 1.
namespace zephra::tools::data {

// Usage targets at the real totals, the pinch-hit lists, the depth charts
// at the positions, the pitching staff and the manager profile, the
// positions' charts again once the profile is set.
void ResetLoadedClubManager();

}  // namespace zephra::tools::data
