#pragma once

#include <string>
#include <string_view>

// What the internet layer calls in the areas above it and in the windows:
// the engine's game start and play box, the game screen, the roster and
// decision windows, the main window's banner and the connection and chat
// windows. Start-up fills the table; every entry does nothing until then,
// which is what the tests of the layer alone see.
namespace zephra::exchange {

struct InternetServices {
  // entries: 36
  // The engine: the game start and the play box.
  void (*InitializeGame)() = [] {};
  void (*SetPlayBox)() = [] {};
  // Host: carries out the play call just received.
  void (*PlayCalled)() = [] {};
  // Remote: the start of play after "TIRED", the end of the game after "GAMEDONE".
  void (*StartRemotePlay)() = [] {};
  void (*EndRemoteGame)() = [] {};
  // Remote: shows the play just received as the host showed it.
  void (*ShowPlayResult)() = [] {};
  // Remote: redraws the play-by-play labels with the newest line.
  void (*RefreshPlayByPlay)() = [] {};
  // Remote: the outcome-analysis box shows the chances just received.
  void (*DisplayOutcomeAnalysis)() = [] {};
  // The lineup card of the roster window, redrawn before the game.
  void (*DisplayLineupCard)() = [] {};
  // The short name of field position 1..12 ("SS"), empty for any other.
  std::string (*PositionAbbreviation)(int position) = [](int) { return std::string(); };
  // Host: whether the play box now offered lists `call` (the remote may
  // send only a call its own box offered).
  bool (*PlayBoxOffers)(std::string_view call) = [](std::string_view) { return true; };

  // The game screen; the park picture named by `ParkImageFile` loaded into it.
  void (*ArrangeGameScreen)() = [] {};
  void (*LoadParkImage)() = [] {};
  void (*DisplayBallpark)() = [] {};
  void (*RefreshGameScreen)() = [] {};
  void (*ShowGameWindow)() = [] {};
  void (*SpeakText)(std::string_view text) = [](std::string_view) {};
  void (*Beep)() = [] {};

  // The roster window: "   Opponent Is Ready!   " in front (the lineup
  // card's ready mark set with it), and its hiding when the game starts.
  void (*ShowOpponentReady)() = [] {};
  void (*HideRosterWindow)() = [] {};
  // The roster window, modal, for the remote's starting lineup.
  void (*ShowRosterWindow)() = [] {};

  // The main window: the connection banner, and the Internet menu as a
  // connected host or remote has it.
  void (*ShowInternetStatus)(const char* text) = [](const char*) {};
  void (*ShowInternetHost)() = [] {};
  void (*ShowInternetRemote)() = [] {};

  // The connection windows: a call with the caller's name and address on
  // the host, and the host window waiting again when a caller not yet
  // taken is gone; the accepted call on the remote; the game window's lamp
  // turned off and the join window ready to connect again when the
  // connection ends.
  void (*ShowCall)(std::string_view name, std::string_view address) = [](std::string_view, std::string_view) {};
  void (*CallEnded)() = [] {};
  void (*CallAccepted)() = [] {};
  void (*ConnectionEnded)() = [] {};

  // The chat window: a line added to its list; an incoming one also brings
  // the window to the front with a beep.
  void (*ShowChatLine)(std::string_view line, bool incoming) = [](std::string_view, bool) {};

  // The decision windows' answers to what the peer sends (manager).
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

InternetServices& InternetServiceTable();

}  // namespace zephra::exchange
