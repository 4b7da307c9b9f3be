/*
 * Looks up families in Qt's font database and lets the user pick one, of which just the family
 * name is returned.
 */
#include "platform/qt/services/qt_fonts.h"

#include <QFontDatabase>
#include <QFontDialog>

#include "platform/qt/qt_text.h"

namespace zephra::platform {

bool QtFontCatalog::HasFont(std::string_view family) const {
  return QFontDatabase::hasFamily(ToQString(family).trimmed());
}

std::optional<std::string> QtFontChooser::ChooseFont(std::string_view initial) {
  bool chosen = false;
  const QFont font = QFontDialog::getFont(&chosen, QFont(ToQString(initial).trimmed()), parent_);
  // On cancel Qt hands back the initial font, so the flag alone tells a cancel from a choice.
  if (!chosen) return std::nullopt;
  return FromQString(font.family());
}

}  // namespace zephra::platform
