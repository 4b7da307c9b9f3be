#pragma once

#include <filesystem>

class QWidget;

namespace zephra::platform {

// Tiles the picture of `file` behind `window`'s controls. A picture that
// will not load leaves the window as it was and gives false.
bool SetBackgroundPicture(QWidget* window, const std::filesystem::path& file);

}  // namespace zephra::platform
