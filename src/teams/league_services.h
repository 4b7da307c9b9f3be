#pragma once

// Services of the roster, league-operation and editing windows that the
// team loader and the computer manager call.
namespace zephra::teams {

// Clears `CurrentTeam`'s won-lost fields and stat-set-2 lines.
void ZeroTeam();
// Fills `SavedLineupFill` for side `CurrentSide`.
void CountSavedLineupSlots();
bool PhotoWindowVisible();
bool DraftWindowVisible();
bool RosterWindowVisible();
// Whether the league reset tools window is open.
bool LeagueResetToolsVisible();
// True while the roster screen has the computer make a lineup.
bool RosterComputerLineupActive();

// The roster screen stands above the areas that ask the two above (the
// computer manager): they read its table, which start-up fills
// (shell::InstallServices); until then the screen is closed and has the
// computer make no lineup.
struct RosterScreenServices {
  bool (*RosterWindowVisible)() = [] { return false; };
  bool (*RosterComputerLineupActive)() = [] { return false; };
};

RosterScreenServices& RosterScreenServiceTable();

}  // namespace zephra::teams
