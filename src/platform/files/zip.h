#pragma once

#include <filesystem>
#include <string>
#include <vector>

// Packing and unpacking zip archives. The installed implementation does the
// work (libzip in the program and the tests).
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
  // rest still unpack. Folder entries are skipped. A file of no bytes is an
  // archive of no entries (a new archive starts as one).
  virtual UnzipReport ExtractFlat(const std::filesystem::path& archive,
                                  const std::filesystem::path& folder) = 0;
  // The same for the one file whose bare stored name is `name` (letter case
  // ignored, as on the systems the archives come from): an archive without
  // it writes nothing.
  virtual UnzipReport ExtractEntry(const std::filesystem::path& archive, const std::filesystem::path& folder,
                                   const std::string& name) = 0;
  // Writes a new archive holding each file under its bare file name,
  // replacing any archive of that name only once the new one is complete.
  // False when a file cannot be read or the archive cannot be written; no
  // archive is left then.
  virtual bool ZipFiles(const std::filesystem::path& archive, const std::vector<std::filesystem::path>& files) = 0;
};

// The installed implementation. Until one is installed, nothing unpacks,
// every archive reports as unread and nothing is packed.
Zip& CurrentZip();
void InstallZip(Zip* zip);

}  // namespace zephra::platform
