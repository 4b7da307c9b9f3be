/*
 * Carries out the Internet menu's actions through the platform and exchange layers and reports
 * results in dialogs or in the main window's status. The connection itself is held as two flags in
 * the shared game state, host and client.
 */
#include "shell/menus/internet_menu.h"

#include <string>

#include "exchange/internet/connection_state.h"
#include "exchange/internet_connection.h"
#include "shell/main_window.h"
#include "game/state.h"
#include "platform/dialogs.h"
#include "platform/system_info.h"
#include "platform/desktop/web_pages.h"
#include "shell/menus/help_documents.h"

namespace zephra::shell {

namespace {

constexpr char kFirewallRule[] = "Zephra Baseball";

}  // namespace

bool FindIpAddress() {
  if (platform::CurrentWebBrowser().OpenPage(PageAddress(WebPage::PublicAddress))) return true;
  // The fallback gives the address this machine has locally, which behind a router differs from
  // the public one.
  platform::CurrentDialogs().ShowMessage("Your current IP address is " + platform::LocalAddress(),
                                         "Current IP Address");
  return false;
}

void DisconnectInternet() {
  // The host and client flags are passed on first, before the connection state is cleared.
  exchange::CloseInternetConnection(game::Game().IsInternetHost, game::Game().IsInternetClient);
  exchange::ClearConnection(true);
  // There may be no main window, and then there is no status to empty.
  if (MainWindowPort* window = CurrentMainWindow()) window->ShowInternetStatus("");
}

void OpenInternetPort(const platform::BusyPointer& busy) {
  platform::SetBusy(busy, true);
  const platform::FirewallOutcome outcome = platform::CurrentFirewall().OpenPort(kInternetPort, kFirewallRule);
  // Has to come before the dialogs, so that none of them appears under the busy pointer.
  platform::SetBusy(busy, false);
  platform::Dialogs& dialogs = platform::CurrentDialogs();
  switch (outcome.Result) {
    case platform::FirewallOutcome::Kind::Added:
      // The port number is written out in these texts, so a change to kInternetPort has to be made
      // here too.
      dialogs.ShowMessage("Port 1452 Has Been Opened!", "Port 1452 Has Been Opened!");
      break;
    case platform::FirewallOutcome::Kind::Failed: {
      const std::string text = "Adding the port failed. Error Number: " + std::to_string(outcome.ErrorNumber);
      dialogs.ShowMessage(text, "Open Windows Port 1452");
      break;
    }
    case platform::FirewallOutcome::Kind::NoneNeeded:
      dialogs.ShowMessage("No firewall rule was added: this system's firewall is not managed by the program. "
                          "Allow TCP port 1452 in your firewall settings if it blocks internet games.",
                          "Open Windows Port 1452");
      break;
  }
}

// Either role is enough, host or client.
bool InternetConnected() { return game::Game().IsInternetHost || game::Game().IsInternetClient; }

}  // namespace zephra::shell
