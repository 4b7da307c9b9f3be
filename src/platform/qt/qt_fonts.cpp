/*
 * Looks a family name up in Qt's font database, ignoring blanks around it.
 */
#include "platform/qt/qt_fonts.h"

#include <QFontDatabase>

#include "platform/qt/qt_text.h"

namespace zephra::platform {

bool QtFontCatalog::HasFont(std::string_view family) const {
  return QFontDatabase::hasFamily(ToQString(family).trimmed());
}

}  // namespace zephra::platform
