/*
 * Hands out the installed opener, or one that reports failure for every file while none is set.
 */
#include "platform/desktop/shell_open.h"

namespace zephra::platform {

namespace {

class NoShellOpener : public ShellOpener {
 public:
  bool Open(const std::filesystem::path&) override { return false; }
};

ShellOpener*& Installed() {
  static ShellOpener* installed = nullptr;
  return installed;
}

}  // namespace

ShellOpener& CurrentShellOpener() {
  static NoShellOpener fallback;
  return Installed() != nullptr ? *Installed() : fallback;
}

// The caller keeps ownership; passing null returns to the fallback.
void InstallShellOpener(ShellOpener* opener) { Installed() = opener; }

}  // namespace zephra::platform
