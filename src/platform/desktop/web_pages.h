#pragma once

#include <string>
#include <string_view>

// Opening a web page in the user's browser, and the machine's firewall.
namespace zephra::platform {

class WebBrowser {
 public:
  virtual ~WebBrowser() = default;
  // False when the page could not be handed to a browser.
  virtual bool OpenPage(const std::string& url) = 0;
};

// The installed browser; until one is installed no page opens (and each
// attempt says so by returning false).
WebBrowser& CurrentWebBrowser();
void InstallWebBrowser(WebBrowser* browser);

// Text made safe for a web address's query: letters, digits and "-._~"
// kept, every other byte as %XX.
std::string PercentEncoded(std::string_view text);

// What opening a port in the machine's firewall did.
struct FirewallOutcome {
  enum class Kind { Added, NoneNeeded, Failed };
  Kind Result = Kind::NoneNeeded;
  int ErrorNumber = 0;  // when Failed
};

class Firewall {
 public:
  virtual ~Firewall() = default;
  // Adds a rule that lets this program, and only it, accept TCP connections
  // on the port; a rule added here can be removed by RemoveRule.
  virtual FirewallOutcome OpenPort(int port, const std::string& ruleName) = 0;
  virtual void RemoveRule(const std::string& ruleName) = 0;
};

// The installed firewall layer; by default (and on Linux, where no system
// firewall is managed by programs) nothing is added.
Firewall& CurrentFirewall();
void InstallFirewall(Firewall* firewall);

}  // namespace zephra::platform
