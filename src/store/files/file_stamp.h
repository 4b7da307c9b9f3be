#pragma once

#include <cstdint>
#include <filesystem>

namespace zephra::store {

// How a file stands: whether it exists, its length and when it was last
// written. A table kept in memory from a file is still the file's while
// the stamp is unchanged, so it need not be read again.
struct FileStamp {
  bool Exists = false;
  std::uintmax_t Size = 0;
  std::filesystem::file_time_type Written{};
  bool operator==(const FileStamp&) const = default;
};

// The stamp of the file now; a missing or unreadable file has the empty stamp.
FileStamp StampOf(const std::filesystem::path& path);

}  // namespace zephra::store
