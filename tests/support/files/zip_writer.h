#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace zephra::test {

struct ZipEntry {
  std::string name;     // the name stored in the archive, taken as given
  std::string content;  // a link's target when link is set
  bool link = false;    // stored as a Unix symbolic link
};

// Writes a zip archive holding the entries, in order.
void WriteZip(const std::filesystem::path& archive, const std::vector<ZipEntry>& entries);

}  // namespace zephra::test
