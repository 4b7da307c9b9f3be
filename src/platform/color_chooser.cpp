/*
 * Hands out the installed colour chooser, or one that cancels every choice while none is set.
 */
#include "platform/color_chooser.h"

namespace zephra::platform {

namespace {

class CancellingChooser : public ColorChooser {
 public:
  std::optional<std::int32_t> ChooseColor(std::int32_t, std::string_view) override { return std::nullopt; }
};

ColorChooser*& Installed() {
  static ColorChooser* installed = nullptr;
  return installed;
}

}  // namespace

ColorChooser& CurrentColorChooser() {
  static CancellingChooser fallback;
  return Installed() != nullptr ? *Installed() : fallback;
}

// Only the pointer is kept and nothing here deletes it, so the chooser must outlive its use.
void InstallColorChooser(ColorChooser* chooser) { Installed() = chooser; }

}  // namespace zephra::platform
