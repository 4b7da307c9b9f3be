/*
 * Connects the internet table to the main window, so that a change of connection state sets the
 * banner and the Internet menu together. The connected and idle handlers set the same entries to
 * opposite values, so either can follow the other.
 */
#include "shell/internet_install.h"

#include "exchange/internet/internet_services.h"
#include "exchange/internet_play/internet_play_install.h"
#include "shell/main_window.h"

namespace zephra::shell {

namespace {

void ShowBanner(const char* text) {
  if (MainWindowPort* window = CurrentMainWindow()) window->ShowInternetStatus(text);
}

// Connected: the entries that make a connection give way to the chat.
void ShowConnected(const char* banner) {
  MainWindowPort* window = CurrentMainWindow();
  // Without a window neither the banner nor the menu has anywhere to go.
  if (window == nullptr) return;
  window->ShowInternetStatus(banner);
  for (const std::string_view entry : kOfflineInternetEntries) window->SetMenuEnabled(entry, false);
  window->SetMenuEnabled(kConnectedInternetEntry, true);
}

// No connection: the entries that make one are offered again.
void ShowIdle() {
  MainWindowPort* window = CurrentMainWindow();
  if (window == nullptr) return;
  for (const std::string_view entry : kOfflineInternetEntries) window->SetMenuEnabled(entry, true);
  window->SetMenuEnabled(kConnectedInternetEntry, false);
}

}  // namespace

void InstallInternetServices() {
  // Runs before the assignments below, so the window's handlers stand even if this call fills the
  // same entries.
  exchange::InstallInternetPlay();
  exchange::InternetServices& s = exchange::InternetServiceTable();
  s.ShowInternetStatus = ShowBanner;
  s.ShowInternetHost = [] { ShowConnected(" * Internet Host * "); };
  s.ShowInternetRemote = [] { ShowConnected(" * Internet Remote * "); };
  s.ShowInternetIdle = ShowIdle;
}

}  // namespace zephra::shell
