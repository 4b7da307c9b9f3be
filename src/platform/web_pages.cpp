#include "platform/web_pages.h"

namespace zephra::platform {

namespace {

class NoBrowser : public WebBrowser {
 public:
  bool OpenPage(const std::string&) override { return false; }
};

class NoFirewall : public Firewall {
 public:
  FirewallOutcome OpenPort(int, const std::string&) override { return {}; }
  void RemoveRule(const std::string&) override {}
};

WebBrowser*& InstalledBrowser() {
  static WebBrowser* installed = nullptr;
  return installed;
}

Firewall*& InstalledFirewall() {
  static Firewall* installed = nullptr;
  return installed;
}

}  // namespace

// A reference taken before an install still names the earlier object, so ask again rather than
// keep it.
WebBrowser& CurrentWebBrowser() {
  static NoBrowser fallback;
  return InstalledBrowser() != nullptr ? *InstalledBrowser() : fallback;
}

void InstallWebBrowser(WebBrowser* browser) { InstalledBrowser() = browser; }

Firewall& CurrentFirewall() {
  static NoFirewall fallback;
  return InstalledFirewall() != nullptr ? *InstalledFirewall() : fallback;
}

void InstallFirewall(Firewall* firewall) { InstalledFirewall() = firewall; }

}  // namespace zephra::platform
