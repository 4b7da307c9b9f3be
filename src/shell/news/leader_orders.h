#pragma once

// The game screen ranks its leader lists from the opening screen's player
// tables through the table this fills (gamescreen/reports/leader_orders.h).
namespace zephra::shell {

void InstallLeaderServices();

}  // namespace zephra::shell
