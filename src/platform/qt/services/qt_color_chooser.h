#pragma once

#include <QColor>
#include <cstdint>

#include "platform/color_chooser.h"

class QWidget;

namespace zephra::platform {

// A stored colour value (red in the low byte) as a Qt colour, and back.
QColor ToQColor(std::int32_t value);
std::int32_t FromQColor(const QColor& color);

// The colour dialog over the given parent window.
class QtColorChooser : public ColorChooser {
 public:
  explicit QtColorChooser(QWidget* parent = nullptr) : parent_(parent) {}
  std::optional<std::int32_t> ChooseColor(std::int32_t initial, std::string_view title) override;

 private:
  QWidget* parent_;
};

}  // namespace zephra::platform
