/*
 * Builds the stamp from what the installed layer reports; without a size, the write time is not
 * asked for.
 */
#include "store/files/file_stamp.h"

#include "store/files/file_layer.h"

namespace zephra::store {

FileStamp StampOf(const std::filesystem::path& path) {
  const std::optional<std::uint64_t> size = Files().FileSize(path);
  if (!size) return FileStamp{};
  return FileStamp{.Exists = true, .Size = *size, .Written = Files().WriteTime(path)};
}

}  // namespace zephra::store
