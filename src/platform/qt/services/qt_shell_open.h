#pragma once

#include "platform/desktop/shell_open.h"

namespace zephra::platform {

// Opens documents through the desktop's file associations.
class QtShellOpener : public ShellOpener {
 public:
  bool Open(const std::filesystem::path& file) override;
};

}  // namespace zephra::platform
