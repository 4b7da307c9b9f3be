#pragma once

#include <optional>
#include <string>
#include <string_view>

// The fonts this machine can show text in, as the window toolkit knows them.
namespace zephra::platform {

class FontCatalog {
 public:
  virtual ~FontCatalog() = default;
  // Whether text can be shown in the font of this family name.
  virtual bool HasFont(std::string_view family) const = 0;
};

// Whether the family is usable: the installed catalog decides; until one is
// installed any name that is not blank is.
bool FontAvailable(std::string_view family);
void InstallFontCatalog(const FontCatalog* catalog);

// The font choice of the editors: the family the user picked, starting from
// `initial`; nothing when the choice was cancelled.
class FontChooser {
 public:
  virtual ~FontChooser() = default;
  virtual std::optional<std::string> ChooseFont(std::string_view initial) = 0;
};

// The installed chooser. Until one is installed every choice is cancelled.
FontChooser& CurrentFontChooser();
void InstallFontChooser(FontChooser* chooser);

}  // namespace zephra::platform
