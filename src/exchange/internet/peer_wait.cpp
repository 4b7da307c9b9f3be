/*
 * Waits in rounds, one time limit each, asking the user between rounds.
 */
#include "exchange/internet/peer_wait.h"

#include "exchange/internet/connection_state.h"
#include "platform/dialogs.h"
#include "platform/playback/waits.h"

namespace zephra::exchange {

bool AwaitPeer(const std::function<bool()>& arrived, double limitSeconds) {
  // A changed count reveals an ending even if a new connection has followed.
  const int closes = Connection().ConnectionEnds;
  const auto ended = [closes] { return Connection().ConnectionEnds != closes; };
  for (;;) {
    platform::CurrentWaiter().AwaitMessage([&] { return !arrived() && !ended(); }, limitSeconds);
    // Tested before the ending, so a message that came first still counts.
    if (arrived()) return true;
    if (ended()) return false;
    if (!platform::Ask("Your opponent has not answered yet. Keep waiting?", "Waiting For Opponent")) return false;
  }
}

}  // namespace zephra::exchange
