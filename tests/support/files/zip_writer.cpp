/*
 * Builds an archive through libzip, replacing one already at the path, and throws if a step fails.
 */
#include "support/files/zip_writer.h"

#include <sys/stat.h>
#include <zip.h>

#include <stdexcept>

namespace zephra::test {

void WriteZip(const std::filesystem::path& archive, const std::vector<ZipEntry>& entries) {
  int error = 0;
  zip_t* zip = zip_open(archive.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (zip == nullptr) throw std::runtime_error("cannot create test archive");
  for (const ZipEntry& entry : entries) {
    // The last 0 leaves the buffer with the caller; libzip reads it only in zip_close, so entries
    // must stay unchanged until then.
    zip_source_t* source = zip_source_buffer(zip, entry.content.data(), entry.content.size(), 0);
    const zip_int64_t index = zip_file_add(zip, entry.name.c_str(), source, ZIP_FL_ENC_RAW);
    if (index < 0) {
      // A source that was not added still belongs to the caller.
      zip_source_free(source);
      zip_discard(zip);
      throw std::runtime_error("cannot add " + entry.name);
    }
    // Unix keeps the file type and permissions in the upper 16 bits of the attributes.
    const zip_uint32_t mode = (entry.link ? S_IFLNK | 0777 : S_IFREG | 0644);
    zip_file_set_external_attributes(zip, static_cast<zip_uint64_t>(index), 0, ZIP_OPSYS_UNIX, mode << 16);
  }
  if (zip_close(zip) != 0) {
    zip_discard(zip);
    throw std::runtime_error("cannot write test archive");
  }
}

}  // namespace zephra::test
