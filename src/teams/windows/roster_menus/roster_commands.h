#pragma once

namespace zephra::teams {

class BBROSTER;

// The roster window's commands on players and on the game in progress:
// the "Player", "Players" and "Roster Tools" entries, "Quit Game", the
// computer-lineup and "View Opponent" buttons, the opponent's lineup frame
// and the note box.
void ConnectRosterCommands(BBROSTER& window);

}  // namespace zephra::teams
