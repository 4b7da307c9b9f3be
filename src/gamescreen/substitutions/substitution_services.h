#pragma once

// What the substitutions ask of the areas above the game screen. The game
// window fills the table; until then each entry does nothing.
namespace zephra::gamescreen {

struct SubstitutionServices {
  // entries: 12
  // The quick windows, modal, which make their changes themselves: the
  // pinch hitter (for `CurrentSide`), the pinch runner (`CurrentRunnerBase`),
  // the bullpen (`BullpenSide`) and the fielder (`SelectedFieldPosition`).
  void (*ShowBBQuickPinchHitter)() = [] {};
  void (*ShowBBQuickPinchRunner)() = [] {};
  void (*ShowBBQUICKBULLPEN)() = [] {};
  void (*ShowBBQUICKFIELDER)() = [] {};
  // The player window, for the request in `Substitutions().PlayerWindow`.
  void (*ShowBBPLAYER)() = [] {};
  // The relief question: asks `ScratchText`, answers in `ReliefConfirmed`.
  void (*ShowBBReliefPitcherQuestion)() = [] {};
  // The pitch log's note of a player entering: ">" + last name + " " + `doing`.
  void (*NoteSubstitution)(int side, int slot, const char* doing) = [](int, int, const char*) {};
  // Shows the play lines added since the last showing as a substitution's.
  void (*ShowSubstitutionLines)() = [] {};
  // The play-by-play of a pitching change: the new pitcher's line and,
  // where due, his appearance of the season.
  void (*TellNewPitcher)(int side, int slot) = [](int, int) {};
  // The computer decides its defensive alignment again.
  void (*SetDefensiveAlignment)(int side) = [](int) {};
  // The local side's lineup goes to the internet peer.
  void (*SendLineup)() = [] {};
  // The play box's "Lineup Display" menu pops up at the mouse.
  void (*PopUpLineupDisplayMenu)() = [] {};
};

SubstitutionServices& SubstitutionServiceTable();

}  // namespace zephra::gamescreen
