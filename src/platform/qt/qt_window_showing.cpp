/*
 * Scans Qt's current top-level windows for a visible one whose object name, compared as exact
 * UTF-8 bytes, is in the list.
 */
#include "platform/qt/qt_window_showing.h"

#include <QApplication>
#include <QWidget>
#include <algorithm>

namespace zephra::platform {

bool AnyWindowShowing(std::initializer_list<std::string_view> names) {
  const QWidgetList windows = QApplication::topLevelWidgets();
  return std::ranges::any_of(windows, [names](const QWidget* w) {
    if (!w->isVisible()) return false;
    const QByteArray name = w->objectName().toUtf8();
    // The view borrows the bytes of `name`, so that local has to outlive the search.
    const std::string_view own(name.constData(), static_cast<std::size_t>(name.size()));
    return std::ranges::find(names, own) != names.end();
  });
}

}  // namespace zephra::platform
