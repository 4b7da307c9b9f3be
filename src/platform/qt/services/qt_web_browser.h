#pragma once

#include "platform/desktop/web_pages.h"

namespace zephra::platform {

// Opens pages through the desktop's default browser.
class QtWebBrowser : public WebBrowser {
 public:
  bool OpenPage(const std::string& url) override;
};

}  // namespace zephra::platform
