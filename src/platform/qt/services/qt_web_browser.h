#pragma once

#include <chrono>

#include "platform/desktop/web_pages.h"
#include "platform/qt/services/qt_desktop_launch.h"

namespace zephra::platform {

// Opens pages through the desktop's default browser, and says when the
// desktop has none.
class QtWebBrowser : public WebBrowser {
 public:
  explicit QtWebBrowser(std::chrono::milliseconds settle = kDesktopSettle) : settle_(settle) {}
  bool OpenPage(const std::string& url) override;

 private:
  std::chrono::milliseconds settle_;
};

}  // namespace zephra::platform
