#pragma once

// The posting of a finished league game for one side, run by the team saver
// with `CurrentSide` and `CurrentTeam` set.
namespace zephra::postgame {

void ProcessGameOver();
void UpdateLeaders();
void UpdateTopPerformances();
void UpdatePlayerPostGameStats();

}  // namespace zephra::postgame
