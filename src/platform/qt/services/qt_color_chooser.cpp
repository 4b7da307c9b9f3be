/*
 * Runs Qt's modal colour dialog, converting the packed colour on the way in and out.
 */
#include "platform/qt/services/qt_color_chooser.h"

#include <QColorDialog>

#include "platform/qt/qt_text.h"

namespace zephra::platform {

QColor ToQColor(std::int32_t value) {
  // Bits above the low 24 are dropped: 0x0000FF80 gives red 128, green 255, blue 0.
  const auto v = static_cast<std::uint32_t>(value);
  return QColor(static_cast<int>(v & 0xFF), static_cast<int>((v >> 8) & 0xFF), static_cast<int>((v >> 16) & 0xFF));
}

std::int32_t FromQColor(const QColor& color) {
  return static_cast<std::int32_t>(color.red() | (color.green() << 8) | (color.blue() << 16));
}

std::optional<std::int32_t> QtColorChooser::ChooseColor(std::int32_t initial, std::string_view title) {
  const QColor chosen = QColorDialog::getColor(ToQColor(initial), parent_, ToQString(title));
  // A cancelled dialog returns an invalid colour, which keeps it distinct from black, stored as 0.
  if (!chosen.isValid()) return std::nullopt;
  return FromQColor(chosen);
}

}  // namespace zephra::platform
