#pragma once

#include <array>
#include <string>

// The internet game's connection state besides the game's own flags
// (`IsInternetHost`, `IsInternetClient`, `LocalInternetSide`).
namespace zephra::exchange {

// A player of the game: his side and roster slot, 0 when none.
struct GamePlayer {
  int Side = 0;
  int Slot = 0;
};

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
  // Host: the batter and the pitcher the last "UPDATE" named, as the remote
  // finds them in it; the next "BATTER" and "PITCHER" carry their records.
  GamePlayer UpdatedBatter;
  GamePlayer UpdatedPitcher;
  // Remote: the player the last "BATTER" or "PITCHER" was stored at, for
  // the playoff line that follows it.
  GamePlayer ReceivedBatter;
  GamePlayer ReceivedPitcher;
  // Host: a play call its play box offered came in this pass.
  bool PlayCallTaken = false;
  // Host: the address of the call last taken, shown with the caller's name.
  std::string CallerAddress;
  // Host: the caller's screen name as shown, its control bytes replaced,
  // and whether the caller of the connection held has sent it: only such a
  // call waits for the host's answer and can be accepted.
  std::string CallerName;
  bool CallerNamed = false;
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
