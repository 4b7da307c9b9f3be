#include "platform/fonts.h"

namespace zephra::platform {

namespace {

const FontCatalog*& Installed() {
  static const FontCatalog* installed = nullptr;
  return installed;
}

}  // namespace

bool FontAvailable(std::string_view family) {
  if (family.find_first_not_of(' ') == std::string_view::npos) return false;
  return Installed() == nullptr || Installed()->HasFont(family);
}

void InstallFontCatalog(const FontCatalog* catalog) { Installed() = catalog; }

}  // namespace zephra::platform
