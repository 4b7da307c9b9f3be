#pragma once

#include "platform/fonts.h"

// The toolkit's font database; a family the system maps to another (a
// metric-compatible stand-in) counts as present.
namespace zephra::platform {

class QtFontCatalog : public FontCatalog {
 public:
  bool HasFont(std::string_view family) const override;
};

}  // namespace zephra::platform
