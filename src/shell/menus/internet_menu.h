#pragma once

#include "platform/busy_pointer.h"

// The main window's Internet menu entries that work without a window.
namespace zephra::shell {

inline constexpr int kInternetPort = 1452;

// Opens the page that shows the machine's public address; when no browser
// takes it, shows the local address instead. True when the page opened.
bool FindIpAddress();

// Ends the internet connection: both sides' flags cleared, sockets closed.
void DisconnectInternet();

// Asks the firewall layer to open the game's port, under the busy pointer,
// and says what it did under the ordinary one.
void OpenInternetPort(const platform::BusyPointer& busy = {});

// Whether the chat window may open: only while connected.
bool InternetConnected();

}  // namespace zephra::shell
