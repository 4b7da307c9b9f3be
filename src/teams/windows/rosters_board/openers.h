#pragma once

// The Team Rosters board and its team-slot tools, each shown modally.
namespace zephra::teams {

void OpenBBRosters2023();
void OpenBBCreateNewTeams2021();
void OpenBbMoveTeams2021();
void OpenBbDeleteTeams2021();
void OpenBbImportTeams2021();

// True while the board is on screen: the scheduled games then start none.
bool RostersBoardVisible();

}  // namespace zephra::teams
