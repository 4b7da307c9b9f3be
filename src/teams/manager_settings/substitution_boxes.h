#pragma once

// The two substitution check boxes of the lineup-rules frame. Each stores
// its value in the manager record of the side's team and writes that
// team's two "BBManager" records at once (FileError when they cannot be
// written).
namespace zephra::teams {

void SetSubForTiredPlayers(int side, bool checked);
void SetSubForPaceOverRealUsage(int side, bool checked);

}  // namespace zephra::teams
