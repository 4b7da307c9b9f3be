/*
 * Answers whether a font family is usable and hands out the font chooser. Catalog and chooser are
 * installed independently, and each has its own behaviour while unset.
 */
#include "platform/fonts.h"

namespace zephra::platform {

namespace {

const FontCatalog*& Installed() {
  static const FontCatalog* installed = nullptr;
  return installed;
}

class CancellingFontChooser : public FontChooser {
 public:
  std::optional<std::string> ChooseFont(std::string_view) override { return std::nullopt; }
};

FontChooser*& InstalledChooser() {
  static FontChooser* installed = nullptr;
  return installed;
}

}  // namespace

bool FontAvailable(std::string_view family) {
  // Empty or all-blank names are refused before the catalog is asked.
  if (family.find_first_not_of(' ') == std::string_view::npos) return false;
  // The null test must come first: it accepts the name and keeps the missing catalog from being
  // called.
  return Installed() == nullptr || Installed()->HasFont(family);
}

void InstallFontCatalog(const FontCatalog* catalog) { Installed() = catalog; }

FontChooser& CurrentFontChooser() {
  static CancellingFontChooser fallback;
  return InstalledChooser() != nullptr ? *InstalledChooser() : fallback;
}

void InstallFontChooser(FontChooser* chooser) { InstalledChooser() = chooser; }

}  // namespace zephra::platform
