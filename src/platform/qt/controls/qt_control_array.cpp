/*
 * Builds the object name of a control array element: "Check" with index 2 gives "Check(2)".
 */
#include "platform/qt/controls/qt_control_array.h"

#include "platform/qt/qt_text.h"

namespace zephra::platform {

QString ControlName(std::string_view name, int index) {
  return ToQString(name) + '(' + QString::number(index) + ')';
}

}  // namespace zephra::platform
