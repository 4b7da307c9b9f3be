#pragma once

#include <span>

// "UPDATE": the game's state after each step, from the host to the remote,
// and the players' messages that go before it.
namespace zephra::exchange {

void SendGameUpdate();
void ReceiveGameUpdate(std::span<const char> message);

// Host, after each step: "FIELDBASERUN", "FIELDBASERUNPLAYOFF", "BATTER",
// "BATTERPLAYOFF", "PITCHER", "PITCHERPLAYOFF" and "UPDATE".
void SendInGameState();

}  // namespace zephra::exchange
