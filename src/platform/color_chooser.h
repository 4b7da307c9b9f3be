#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The colour choice of the preference windows. Colours are stored values:
// red in the low byte, then green, then blue.
namespace zephra::platform {

class ColorChooser {
 public:
  virtual ~ColorChooser() = default;
  // The colour the user chose, starting from `initial`; nothing when the
  // choice was cancelled.
  virtual std::optional<std::int32_t> ChooseColor(std::int32_t initial, std::string_view title) = 0;
};

// The installed chooser. Until one is installed every choice is cancelled.
ColorChooser& CurrentColorChooser();
void InstallColorChooser(ColorChooser* chooser);

}  // namespace zephra::platform
