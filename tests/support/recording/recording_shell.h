#pragma once

#include <filesystem>
#include <vector>

#include "platform/desktop/shell_open.h"

namespace zephra::test {

// Records every file the system is asked to open. Installs itself while it lives.
class RecordingShellOpener : public platform::ShellOpener {
 public:
  RecordingShellOpener() { platform::InstallShellOpener(this); }
  ~RecordingShellOpener() override { platform::InstallShellOpener(nullptr); }
  bool Open(const std::filesystem::path& file) override {
    opened.push_back(file);
    return opens;
  }

  std::vector<std::filesystem::path> opened;
  bool opens = true;  // whether the system has a program for the files
};

}  // namespace zephra::test
