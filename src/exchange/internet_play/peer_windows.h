#pragma once

#include <string_view>

// The windows above internet play that take what the peer sends: the
// roster window's lineup card, its ready label on the peer's "OK" and its
// hiding on "GAMEREADY", and the review and base-coach windows' answers
// (each refuses, false, what it does not wait for). The main window's
// InstallInternetWindows fills the table at start-up; until then nothing is
// shown and every answer is refused.
namespace zephra::exchange {

struct PeerWindows {
  // entries: 12
  // The lineup card of the roster window, redrawn before the game.
  void (*DisplayLineupCard)() = [] {};
  // The open roster window's opposing-pitcher label after the peer's
  // "LINEUP": its caption, and its tool tip unless that is empty.
  void (*ShowOpponentPitcher)(std::string_view caption, std::string_view tip) = [](std::string_view,
                                                                                  std::string_view) {};
  // "OK": the open roster window shows "   Opponent Is Ready!   " at once.
  void (*ShowOpponentReady)() = [] {};
  // "GAMEREADY": the remote's roster, open since its lineup was sent, goes.
  void (*HideRosterWindow)() = [] {};
  // "RULES" and "GAMEDATA": the box score and "Game Done" the last game of
  // the session left on screen go.
  void (*HideGameEndWindows)() = [] {};

  bool (*ReceiveReplayReview)(std::string_view code, int chance, int side, bool crewChief, bool booth,
                              std::string_view name) = [](std::string_view, int, int, bool, bool,
                                                          std::string_view) { return false; };
  bool (*ReceiveReplayReceived)() = [] { return false; };
  bool (*ReceiveReplayDecision)(bool challenge) = [](bool) { return false; };
  bool (*ReceiveReplayOutcome)(int result) = [](int) { return false; };
  bool (*ReceiveBaseCoachQuestion)(std::string_view question, int side, int fielder, int runnerSlot,
                                   std::string_view hitLine) = [](std::string_view, int, int, int,
                                                                  std::string_view) { return false; };
  bool (*ReceiveBaseCoachChoice)(std::string_view message) = [](std::string_view) { return false; };
  bool (*ReceiveCloseBaseChoice)() = [] { return false; };
};

PeerWindows& PeerWindowTable();

}  // namespace zephra::exchange
