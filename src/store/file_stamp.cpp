/*
 * Takes a file's length and then its write time from the file system; if either fails, the empty
 * stamp is returned, never a half-filled one.
 */
#include "store/file_stamp.h"

#include <system_error>

namespace zephra::store {

FileStamp StampOf(const std::filesystem::path& path) {
  std::error_code error;
  FileStamp stamp;
  stamp.Size = std::filesystem::file_size(path, error);
  if (error) return FileStamp{};
  stamp.Written = std::filesystem::last_write_time(path, error);
  if (error) return FileStamp{};
  stamp.Exists = true;
  return stamp;
}

}  // namespace zephra::store
