#pragma once

namespace zephra::game {

// What the areas the game stands on ask of areas above them while a game is
// played: the engine's outcome decision and steal chances (the computer
// manager calls them), the computer manager's bench count (the narration
// asks) and the main window (the game-over sequence calls
// it). Start-up fills the table (shell::InstallServices); until then each
// entry does nothing.
struct GameServices {
  // entries: 9
  // Decides the pitch again, as after a pinch hitter comes in.
  void (*FindPitchResult)() = [] {};
  // The rates of the batter and pitcher set for an analysis, before
  // `FindPitchResult` turns them into chances.
  void (*CalcMatchupProjection)() = [] {};
  // Each runner's chance of stealing the next base and whether he is held.
  void (*CalcStealChances)() = [] {};
  // The main window's activation: menus and league refreshed.
  void (*ActivateBBMAIN)() = [] {};
  // The main window takes input, or not while a game's end is shown.
  void (*EnableMainWindow)(bool enabled) = [](bool) {};
  // After each play and at game end: the live frame of an unattended game.
  void (*UpdateLivePlayList)() = [] {};
  // A running autoplay of the scheduled-games window stops (`AutoPlayTimerOn`
  // "N"): the roster screen's activation and the report router call it.
  void (*StopAutoPlay)() = [] {};
  // The relievers a side could still bring in, as the computer manager
  // counts them (the narration's low-bullpen remark asks).
  int (*AvailableRelievers)(int side) = [](int) { return 0; };
  // An internet host has redrawn its play-by-play: the newest line goes to
  // the remote, and the host waits until it is shown there.
  void (*ShowLineToRemote)() = [] {};
};

// The one table.
GameServices& Services();

}  // namespace zephra::game
