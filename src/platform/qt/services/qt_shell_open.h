#pragma once

#include <chrono>

#include "platform/desktop/shell_open.h"
#include "platform/qt/services/qt_desktop_launch.h"

namespace zephra::platform {

// Opens documents through the desktop's file associations, and says when
// the desktop has no program for one.
class QtShellOpener : public ShellOpener {
 public:
  explicit QtShellOpener(std::chrono::milliseconds settle = kDesktopSettle) : settle_(settle) {}
  bool Open(const std::filesystem::path& file) override;

 private:
  std::chrono::milliseconds settle_;
};

}  // namespace zephra::platform
