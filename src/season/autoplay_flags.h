#pragma once

namespace zephra::season {

// True while games are played from the scheduled-games screen.
bool AutoPlayActive();

// The game of the day (1 or 2) of the game the autoplay screen last started.
int GameOfDayScratch();

}  // namespace zephra::season
