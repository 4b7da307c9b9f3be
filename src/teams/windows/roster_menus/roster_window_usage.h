#pragma once

namespace zephra::teams {

class BBROSTER;

// The roster window's usage commands ("Usage Alerts", "Player Usage And
// Availability", "Usage", "Edit Today's Epc", "Day Off", "Export Starting
// Pitchers") in its menus, and the usage rules frame and rest legends
// under the grid.
void InstallUsageCommands(BBROSTER& window);

// Shows the usage rules frame and the legends as the last grid fill left them.
void ShowUsageFrame(BBROSTER& window);

}  // namespace zephra::teams
