#pragma once

namespace zephra::teams {

class BBROSTER;

// The lineup card's commands on the roster window: the card's double-click
// and row click, the position list's click, "Pitch" on the player menu,
// "Clear Lineup" and "Cancel Changes"; the saved lineups' pages and the
// drags onto the lineup lists.
void ConnectLineupCard(BBROSTER& window);

}  // namespace zephra::teams
