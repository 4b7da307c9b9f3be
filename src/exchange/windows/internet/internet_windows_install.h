#pragma once

// At the main window's start: the internet table gets the connection and
// chat windows' parts (the call shown, waited for and accepted, the lamps
// out when the connection ends, the chat lines), and internet play's
// window port the remote's roster and the decision windows' answers to
// the peer.
namespace zephra::exchange {

void InstallInternetWindows();

}  // namespace zephra::exchange
