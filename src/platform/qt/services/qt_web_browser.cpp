#include "platform/qt/services/qt_web_browser.h"

#include <QString>
#include <QUrl>

namespace zephra::platform {

bool QtWebBrowser::OpenPage(const std::string& url) {
  const QUrl page(QString::fromStdString(url), QUrl::StrictMode);
  // Only web addresses: nothing else is handed to the desktop from here.
  if (!page.isValid() || (page.scheme() != "https" && page.scheme() != "http")) return false;
  return LaunchOnDesktop(page, settle_);
}

}  // namespace zephra::platform
