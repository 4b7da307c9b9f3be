#pragma once

// An internet host's game start: once the preferences' "Play!" is pressed,
// the whole game goes to the remote machine in a fixed order.
namespace zephra::gamescreen {

// What the start sends and shows, filled at start-up; each entry does
// nothing until then.
struct HostStartServices {
  // entries: 13
  void (*SendRules)() = [] {};
  void (*SendGameData)() = [] {};
  void (*SendTeamGameData)() = [] {};
  // The player of `side` at roster slot `slot`.
  void (*SendPlayerGameData)(int side, int slot) = [](int, int) {};
  void (*SendPlayerPlayoffData)() = [] {};
  // The manager of `side`.
  void (*SendManagerRecord)(int side) = [](int) {};
  void (*SendPreGamePbpLines)() = [] {};
  void (*SendAtBatText)(int block) = [](int) {};
  void (*SendTiredData)() = [] {};
  void (*SendGameUpdate)() = [] {};
  // The batting side saved with the game being restored.
  int (*SavedBattingSide)() = [] { return 1; };
  // The main window's internet status text.
  void (*ShowInternetStatus)(const char* text) = [](const char*) {};
  // The main window as a connected host: its status and its internet entries.
  void (*ShowInternetHost)() = [] {};
};

HostStartServices& HostStartServiceTable();

// `remoteSide` is the side the person chose for the remote machine (0 when
// none was chosen: a beep, nothing sent, false). The visitors bat first,
// or the side saved with a restored game (a saved side other than 1 or 2
// reads as the visitors).
bool StartInternetHost(int remoteSide);

}  // namespace zephra::gamescreen
