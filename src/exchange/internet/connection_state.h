#pragma once

#include <array>
#include <string>

// The internet game's connection state besides the game's own flags
// (`IsInternetHost`, `IsInternetClient`, `LocalInternetSide`).
namespace zephra::exchange {

struct ConnectionState {
  int HostSide = 0;    // the side managed at the host, 0 outside an internet game
  int RemoteSide = 0;  // the side managed at the remote
  int CallTurnSide = 0;  // the side whose play call is awaited
  bool OpponentLineupReady = false;
  // Host: the remote's acknowledgements of a play and of a replay message.
  bool PeerViewedPlayFlag = true;
  bool PeerGotReplayFlag = true;
  // Host: a "PLAYBYPLAY" on its way, and whether it has left this machine.
  bool PlaySendPending = false;
  bool PlaySendComplete = false;
  // Host: a play call its play box offered came in this pass.
  bool PlayCallTaken = false;
  // Host: the address of the call last taken, shown with the caller's name.
  std::string CallerAddress;
  // Chat: the text still to send, the two managers' first names, typing.
  std::string ChatOutText;
  std::array<std::string, 3> ChatManagerNames{};
  bool ChatTyping = false;
  // Counts the connections that ended, so a wait sees its own end.
  int ConnectionEnds = 0;
};

ConnectionState& Connection();
void ResetConnectionState();

// Back to idle: both flags off, the sides 0. `keepLocalSide` leaves
// `LocalInternetSide` as it was (the menu's "Disconnect" does).
void ClearConnection(bool keepLocalSide);

}  // namespace zephra::exchange
