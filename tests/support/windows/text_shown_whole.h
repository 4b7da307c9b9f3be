#pragma once

#include <QFontMetrics>
#include <QString>
#include <QWidget>
#include <gtest/gtest.h>

// What a person reads of a control's text: it fits the room the control
// gives it, in the control's font, and it is the whole text or the start of
// it shortened (an ellipsis marking where) with the whole text in the
// control's tool tip.
namespace zephra::test {

inline ::testing::AssertionResult ShowsWholeOrTipped(const QWidget& control, const QString& shown,
                                                     const QString& whole, int room) {
  const QString name = control.objectName();
  const int width = QFontMetrics(control.font()).horizontalAdvance(shown);
  if (width > room) {
    return ::testing::AssertionFailure() << name.toStdString() << " shows \"" << shown.toStdString() << "\" "
                                         << width << " pixels wide in " << room;
  }
  if (shown == whole) return ::testing::AssertionSuccess();
  const QString start = shown.left(shown.indexOf(QChar(0x2026))).trimmed();
  if (!whole.trimmed().startsWith(start)) {
    return ::testing::AssertionFailure() << name.toStdString() << " shows \"" << shown.toStdString()
                                         << "\", not the start of \"" << whole.toStdString() << "\"";
  }
  if (!control.toolTip().contains(whole.trimmed())) {
    return ::testing::AssertionFailure() << name.toStdString() << " shows \"" << shown.toStdString()
                                         << "\" and its tip \"" << control.toolTip().toStdString()
                                         << "\" lacks \"" << whole.toStdString() << "\"";
  }
  return ::testing::AssertionSuccess();
}

}  // namespace zephra::test
