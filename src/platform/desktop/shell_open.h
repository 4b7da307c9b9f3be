#pragma once

#include <filesystem>

// Opening a document in the program the system associates with its kind
// (a text file in the text editor, a web page in the browser).
namespace zephra::platform {

class ShellOpener {
 public:
  virtual ~ShellOpener() = default;
  // Asks the system to open the file; what it opens it with is the system's
  // affair. False when it has nothing to open it with.
  virtual bool Open(const std::filesystem::path& file) = 0;
};

// The installed implementation; until one is installed nothing opens.
ShellOpener& CurrentShellOpener();
void InstallShellOpener(ShellOpener* opener);

}  // namespace zephra::platform
