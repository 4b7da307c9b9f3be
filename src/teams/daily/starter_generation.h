#pragma once

// "Computer Generate" of the "Daily Starters" page: plans a starter for
// every unplayed game of the team `CurrentTeam` (side `CurrentSide`) that
// has none, walking its games in calendar order like a rotation. Starters
// already planned stay and count as starts. Writes the team's manager
// records; true when it did.
namespace zephra::teams {

bool ComputerGenerateStarters();

}  // namespace zephra::teams
