#pragma once

// The windows above the computer manager whose state it reads: whether the
// roster screen is shown and has the computer make a lineup, and whether the
// league reset tools are open. Start-up fills the table
// (shell::InstallServices); until then every window counts as closed.
namespace zephra::manager {

struct ScreenServices {
  // entries: 3
  bool (*RosterWindowVisible)() = [] { return false; };
  bool (*RosterComputerLineupActive)() = [] { return false; };
  bool (*LeagueResetToolsVisible)() = [] { return false; };
};

ScreenServices& ScreenServiceTable();

bool RosterWindowVisible();
bool RosterComputerLineupActive();
bool LeagueResetToolsVisible();

}  // namespace zephra::manager
