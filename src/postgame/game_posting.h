#pragma once

namespace zephra::postgame {

// The posting of a finished league game for side `side` (1 or 2), which holds
// team `team`: the team saver runs it for each side in turn, the game's
// records being written after the home side. A game not over, not in
// progress or already posted is left alone.
void ProcessGameOver(int team, int side);
// The leaders, top performances and single-game highs, run after the
// posting with `CurrentSide` and `CurrentTeam` set.
void UpdateLeaders();
void UpdateTopPerformances();
void UpdatePlayerPostGameStats();

}  // namespace zephra::postgame
