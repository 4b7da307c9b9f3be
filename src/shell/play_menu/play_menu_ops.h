#pragma once

// The Play menu's preparations around the windows it opens.
namespace zephra::shell {

// "Scheduled League Game" after the scheduled-games window closes.
void EndScheduledGames();

// "Playoff Game": the game state of a playoff game and the brackets read
// before the playoffs window; the brackets saved after it.
void BeginPlayoffGame();
void EndPlayoffGame();

}  // namespace zephra::shell
