#pragma once

#include "platform/fonts.h"

class QWidget;

// The toolkit's font database; a family the system maps to another (a
// metric-compatible stand-in) counts as present.
namespace zephra::platform {

class QtFontCatalog : public FontCatalog {
 public:
  bool HasFont(std::string_view family) const override;
};

// The font dialog over the given parent window.
class QtFontChooser : public FontChooser {
 public:
  explicit QtFontChooser(QWidget* parent = nullptr) : parent_(parent) {}
  std::optional<std::string> ChooseFont(std::string_view initial) override;

 private:
  QWidget* parent_;
};

}  // namespace zephra::platform
