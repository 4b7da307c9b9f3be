#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <system_error>

#include "support/files/raw_file.h"

namespace zephra::test {

// Every regular file below a folder, by path, with its bytes: two of them
// differ when any file was made, removed or written.
using FileTree = std::map<std::string, std::string>;

inline FileTree TreeBytes(const std::filesystem::path& root) {
  FileTree files;
  std::error_code ec;
  // A folder the user may not look into is passed over, not the end of the walk.
  const auto options = std::filesystem::directory_options::skip_permission_denied;
  for (std::filesystem::recursive_directory_iterator it(root, options, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code kind;
    if (it->is_regular_file(kind)) files[it->path().string()] = ReadRaw(it->path());
  }
  return files;
}

}  // namespace zephra::test
