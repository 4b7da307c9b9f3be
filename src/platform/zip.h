#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Unpacking zip archives. The installed implementation does the work
// (libzip in the program and the tests).
namespace zephra::platform {

struct UnzipReport {
  bool Opened = false;               // the archive could be read at all
  int Extracted = 0;                 // files written
  std::vector<std::string> Refused;  // stored names that were not unpacked
};

class Zip {
 public:
  virtual ~Zip() = default;
  // Writes every file of the archive into folder under its bare file name,
  // dropping the folders stored with it; a file of the same name is replaced.
  // An entry whose stored name holds "..", is absolute, is a link, or that
  // would unpack past the implementation's size limits is refused, and the
  // rest still unpack. Folder entries are skipped.
  virtual UnzipReport ExtractFlat(const std::filesystem::path& archive,
                                  const std::filesystem::path& folder) = 0;
};

// The installed implementation. Until one is installed, nothing unpacks and
// every archive reports as unread.
Zip& CurrentZip();
void InstallZip(Zip* zip);

}  // namespace zephra::platform
