#pragma once

// The roster screen's team list: another team shown on side 1.
namespace zephra::teams {

// Shows the team of list entry `index` (from 0) on side 1 after saving the
// team shown; nothing during a game.
void SwitchRosterTeam(int index);

}  // namespace zephra::teams
