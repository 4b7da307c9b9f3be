#pragma once

namespace zephra::teams {

class BBROSTER;

// The boxes that narrow the roster grid beside a manager page ("Display
// Only Starters" on Rotation, "Roster Display Only Starters" on Daily
// Starters, "Display Only Relief Pitchers" on Bullpen) and the Info view's
// "All Players", "Batters" and "Pitchers" choice.
void ConnectDisplayFilters(BBROSTER& window);

}  // namespace zephra::teams
