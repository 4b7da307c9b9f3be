#pragma once

#include <string_view>

// What the internet wire calls in the windows above it: the main window's
// banner and Internet menu, the connection windows and the chat window.
// Start-up fills every entry (the banner's in shell::InstallServices, the
// windows' in the main window's InstallInternetWindows); until then each
// does nothing, which is what the tests of the layer alone see.
namespace zephra::exchange {

struct InternetServices {
  // entries: 9
  // The main window: the connection banner, the Internet menu as a
  // connected host or remote has it, and as it is with no connection.
  void (*ShowInternetStatus)(const char* text) = [](const char*) {};
  void (*ShowInternetHost)() = [] {};
  void (*ShowInternetRemote)() = [] {};
  void (*ShowInternetIdle)() = [] {};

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
};

InternetServices& InternetServiceTable();

}  // namespace zephra::exchange
