/*
 * Unpacks a zip archive flat into one folder, dropping the folders in stored names. `ExtractFlat`
 * walks the entries in index order, checks each stored name and file type, and lets `ExtractEntry`
 * write those that pass. An entry that fails is listed as refused and the walk goes on, so one bad
 * entry does not stop the others.
 */
#include "platform/libzip_zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>

namespace zephra::platform {

namespace fs = std::filesystem;

namespace {

struct ArchiveCloser {
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Stored names come from whoever made the archive: a name that climbs out
// or starts at a root is refused rather than trusted.
bool IsUnsafeName(std::string_view name) {
  if (name.empty() || IsSeparator(name.front())) return true;
  // Refuses drive names such as C:x, which the test for a leading separator does not catch.
  if (name.size() >= 2 && name[1] == ':') return true;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = start;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    // The name is compared piece by piece, so a/../b is refused and a..b is not.
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  // The upper 16 bits hold the Unix file mode, which means something only when the entry was made
  // on Unix. An entry whose attributes cannot be read counts as no link.
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

std::string_view BareName(std::string_view name) {
  std::size_t cut = name.size();
  while (cut > 0 && !IsSeparator(name[cut - 1])) --cut;
  return name.substr(cut);
}

// Writes the entry to a temporary file beside the target and renames it over
// the target, so a link already lying at the target is replaced, not followed.
bool ExtractEntry(zip_t* archive, zip_uint64_t index, const fs::path& target) {
  std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
  if (!entry) return false;
  fs::path temporary = target;
  // The temporary lies in the target's own folder, so the rename stays within one directory.
  temporary += ".zephra-unzip";
  std::FILE* out = std::fopen(temporary.c_str(), "wb");
  if (out == nullptr) return false;
  char buffer[1 << 15];
  bool ok = true;
  while (true) {
    const zip_int64_t got = zip_fread(entry.get(), buffer, sizeof buffer);
    if (got < 0) {
      // Leaves the loop instead of returning, so that the file is still closed and the temporary
      // removed below.
      ok = false;
      break;
    }
    if (got == 0) break;
    if (std::fwrite(buffer, 1, static_cast<std::size_t>(got), out) != static_cast<std::size_t>(got)) {
      ok = false;
      break;
    }
  }
  // `fclose` is called first so that it runs even after a failure, and its result counts because
  // it flushes the last buffered bytes.
  ok = std::fclose(out) == 0 && ok;
  std::error_code ec;
  if (ok) fs::rename(temporary, target, ec);
  if (!ok || ec) {
    fs::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace

UnzipReport LibzipZip::ExtractFlat(const fs::path& archivePath, const fs::path& folder) {
  UnzipReport report;
  int error = 0;
  std::unique_ptr<zip_t, ArchiveCloser> archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &error));
  if (!archive) return report;
  // Set before any entry is looked at, so it stays true even when every entry is refused.
  report.Opened = true;
  const zip_int64_t count = zip_get_num_entries(archive.get(), 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* stored = zip_get_name(archive.get(), index, ZIP_FL_ENC_RAW);
    if (stored == nullptr) continue;
    const std::string_view name(stored);
    if (!name.empty() && IsSeparator(name.back())) continue;
    const std::string_view bare = BareName(name);
    // Extraction is the last operand, so nothing is written for an entry that fails an earlier
    // test.
    if (IsUnsafeName(name) || IsLink(archive.get(), index) || bare.empty() || bare == "." ||
        !ExtractEntry(archive.get(), index, folder / std::string(bare))) {
      report.Refused.emplace_back(name);
      continue;
    }
    ++report.Extracted;
  }
  return report;
}

}  // namespace zephra::platform
