/*
 * Keeps separate slots for the browser and the firewall, each with a fallback that does nothing,
 * and encodes text for web addresses. Installing one leaves the other unchanged.
 */
#include "platform/desktop/web_pages.h"

#include <cctype>

namespace zephra::platform {

namespace {

class NoBrowser : public WebBrowser {
 public:
  bool OpenPage(const std::string&) override { return false; }
};

class NoFirewall : public Firewall {
 public:
  // The empty braces give the default outcome, NoneNeeded with error number 0, so callers see no
  // failure.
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

std::string PercentEncoded(std::string_view text) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  for (const char c : text) {
    // isalnum is undefined for negative values other than EOF, and a negative byte would also
    // index outside kHex below.
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) != 0 || c == '-' || c == '.' || c == '_' || c == '~') {
      out += c;
    } else {
      out += '%';
      // High four bits first, then the low four: a blank, byte 32, becomes "%20".
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    }
  }
  return out;
}

}  // namespace zephra::platform
