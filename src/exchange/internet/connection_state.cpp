/*
 * Keeps one connection state for the whole program, created at the first call of Connection, and
 * offers a full and a partial reset.
 */
#include "exchange/internet/connection_state.h"

#include "game/state.h"

namespace zephra::exchange {

ConnectionState& Connection() {
  static ConnectionState state;
  return state;
}

// Restores the declared defaults, so the two Peer flags become true and ConnectionEnds returns to
// 0.
void ResetConnectionState() { Connection() = ConnectionState{}; }

// Chat, caller and pending-send values stay; only ResetConnectionState clears those.
void ClearConnection(bool keepLocalSide) {
  game::GameState& g = game::Game();
  g.IsInternetHost = false;
  g.IsInternetClient = false;
  if (!keepLocalSide) g.LocalInternetSide = 0;
  Connection().HostSide = 0;
  Connection().RemoteSide = 0;
}

}  // namespace zephra::exchange
