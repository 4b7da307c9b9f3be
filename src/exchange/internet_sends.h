#pragma once

// What the host of an internet game sends its remote side.
namespace zephra::exchange {

// "CHANCE-GRID" and the chance-grid block: the seven chances and the matchup.
void SendChanceGrid();

}  // namespace zephra::exchange
