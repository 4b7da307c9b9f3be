#pragma once

// Fills the internet layer's table with the windows' parts: the chat
// window's lines, the remote's roster and the decision windows' answers
// to the peer.
namespace zephra::exchange {

void InstallInternetWindows();

}  // namespace zephra::exchange
