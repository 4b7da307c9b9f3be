#pragma once

// Which leader a click on a grid of the board names.
namespace zephra::reports {

enum class LeaderGrid { Batting, Pitching, Fielding, Mvp, Quillon, BatSub, PitchSub, FieldSub };

// The player at rank `rank` (1 the first leader) of `grid`, category
// `category` of the category grids; 0 where the grid holds nobody there.
int LeaderAt(LeaderGrid grid, int rank, int category = 0);

// The manager and lineup records of the player's team, read for his card;
// only teams 1..80 have them.
void LoadLeaderTeamRecords(int player);

}  // namespace zephra::reports
