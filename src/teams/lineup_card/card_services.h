#pragma once

#include <string>

// What the lineup card asks of the areas above the roster screen's rules.
// Start-up fills the table (shell::InstallServices) and the manager's
// windows install the three decision windows
// (manager::InstallRosterDecisionWindows); until then each entry does
// nothing, answers no, or cancels, and the decision windows answer their
// defaults, as in a run without a screen.
namespace zephra::teams {

// The decision windows' default answers.
void AnswerReliefQuestionOk();
void KeepPitcherSpot();
void CancelPitcherSpot();

struct CardServices {
  // entries: 13
  // The pitch-log note ">" + last name + " " + `doing`, inning 199.
  void (*NoteSubstitution)(int side, int slot, const char* doing) = [](int, int, const char*) {};
  // Shows the play lines added since the last showing as a new player's.
  void (*ShowSubstitutionLines)() = [] {};
  // "making his 5th appearance ...": the ordinal word of `n`.
  std::string (*OrdinalText)(int n) = [](int n) { return std::to_string(n); };
  // "Pitcher", "Catcher", ... and "P", "C", ... of a position 0..12.
  std::string (*PositionName)(int position) = [](int) { return std::string(); };
  std::string (*PositionAbbreviation)(int position) = [](int) { return std::string(); };
  // The local side's lineup, and the raw "OK" and "GAMEREADY", to the internet peer.
  void (*SendLineup)() = [] {};
  void (*SendLineupOk)() = [] {};
  void (*SendGameReady)() = [] {};
  // The computer manager, on `CurrentSide`: repairs its lineup; puts saved
  // lineup n on its card, false when the game in progress cannot use it
  // (the card is then as it found it).
  void (*FixLineup)() = [] {};
  bool (*ApplySavedLineup)(int n) = [](int) { return true; };
  // The manager's decision windows, modal, answering in the card state.
  // "Enter <name> to pitch?": `ReliefQuestionAnswer` 1 on "Ok" (the
  // default), 0 on "Cancel".
  void (*ShowBBReliefPitcherQuestion)() = AnswerReliefQuestionOk;
  // "Select A Lineup Location For": the new pitcher's batting spot in
  // `DoubleSwitchSpotChoice`, -99 when cancelled; by default the pitcher's
  // own spot.
  void (*ShowBBDoubleSwitchQuickBox)() = KeepPitcherSpot;
  // "Choose Player To Be Removed From Lineup": the spot in
  // `PitcherSpotChoice`, 99 when cancelled (the default).
  void (*ShowBbFindNewPitcherSpot)() = CancelPitcherSpot;
};

CardServices& CardServiceTable();

}  // namespace zephra::teams
