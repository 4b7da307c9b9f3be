#pragma once

namespace zephra::teams {

class BBROSTER;

// The saved lineups on the roster window: "Save Lineup", "Load Lineup" and
// "Computer Generate Saved Lineups" on the "Lineup" page of the manager
// strip; the view of one saved lineup, "Use  Lineup Now", its "Clear
// Lineup" and "Rename Lineups" on the "Saved Lineups" page; the Manager
// menu's "Computer Generate Saved Lineups".
void ConnectSavedLineups(BBROSTER& window);

}  // namespace zephra::teams
