/*
 * Packs files into zip archives and unpacks archives flat, dropping the folders in stored names.
 * The public extract methods open an archive and hand it to `ExtractAll`, which vets each entry
 * and passes its bytes through `CopyEntry` into an `UnzipSink`. For every entry, a successful
 * `Begin` is followed by writes and exactly one `End`. A refused entry is listed in the report and
 * the rest still go on, whereas packing gives up at the first file it cannot add.
 */
#include "platform/libraries/libzip_zip.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <string_view>
#include <system_error>

#include "platform/upper_case.h"

namespace zephra::platform {

namespace fs = std::filesystem;

namespace {

struct ArchiveCloser {
  // Closes the archive without writing anything back, which suits archives opened only for
  // reading.
  void operator()(zip_t* archive) const { zip_discard(archive); }
};
struct EntryCloser {
  void operator()(zip_file_t* entry) const { zip_fclose(entry); }
};
using Archive = std::unique_ptr<zip_t, ArchiveCloser>;

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// Stored names come from whoever made the archive: a name that climbs out
// or starts at a root is refused rather than trusted.
bool IsUnsafeName(std::string_view name) {
  // Both slash kinds count as separators, so a leading backslash is refused as well.
  if (name.empty() || IsSeparator(name.front())) return true;
  // Catches drive names such as C:x, which have no leading separator.
  if (name.size() >= 2 && name[1] == ':') return true;
  std::size_t start = 0;
  while (start <= name.size()) {
    std::size_t end = start;
    while (end < name.size() && !IsSeparator(name[end])) ++end;
    // Only a whole piece counts: a/../b is refused, while a..b passes.
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

bool IsLink(zip_t* archive, zip_uint64_t index) {
  zip_uint8_t system = 0;
  zip_uint32_t attributes = 0;
  if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
  // Archives made on Unix keep the file mode in the upper 16 bits. Attributes 0xA1FF0000 shift
  // down to 0xA1FF, and the type mask leaves 0xA000, the mark of a symbolic link.
  return system == ZIP_OPSYS_UNIX && ((attributes >> 16) & S_IFMT) == S_IFLNK;
}

// Gives the part after the last separator, so docs/a.txt becomes a.txt. The result is a view into
// the caller's text.
std::string_view BareName(std::string_view name) {
  std::size_t cut = name.size();
  while (cut > 0 && !IsSeparator(name[cut - 1])) --cut;
  return name.substr(cut);
}

// Each file goes to a temporary file beside its target and is renamed over
// the target, so a link already lying at the target is replaced, not followed.
class FolderSink : public UnzipSink {
 public:
  explicit FolderSink(fs::path folder) : folder_(std::move(folder)) {}
  ~FolderSink() override {
    // `out_` is non-null only between `Begin` and `End`, so a file left unfinished is closed and
    // its temporary removed.
    if (out_ != nullptr) End(false);
  }
  FolderSink(const FolderSink&) = delete;
  FolderSink& operator=(const FolderSink&) = delete;

  bool Begin(const std::string& name) override {
    target_ = folder_ / name;
    temporary_ = target_;
    temporary_ += ".zephra-unzip";
    out_ = std::fopen(temporary_.c_str(), "wb");
    return out_ != nullptr;
  }

  bool Write(std::span<const char> bytes) override {
    return std::fwrite(bytes.data(), 1, bytes.size(), out_) == bytes.size();
  }

  bool End(bool complete) override {
    // The close comes first in the test so that it happens even for an incomplete file. It also
    // flushes buffered bytes, so a full disk may show only here.
    bool ok = std::fclose(out_) == 0 && complete;
    out_ = nullptr;
    std::error_code ec;
    if (ok) fs::rename(temporary_, target_, ec);
    if (!ok || ec) {
      fs::remove(temporary_, ec);
      return false;
    }
    return true;
  }

 private:
  fs::path folder_;
  fs::path target_;
  fs::path temporary_;
  std::FILE* out_ = nullptr;
};

// The entry's bytes into the sink, stopping once they pass room: the size
// stored in the archive is not trusted.
bool CopyEntry(zip_t* archive, zip_uint64_t index, std::uint64_t room, UnzipSink& sink, std::uint64_t& unpacked) {
  std::unique_ptr<zip_file_t, EntryCloser> entry(zip_fopen_index(archive, index, 0));
  if (!entry) return false;
  char buffer[1 << 15];
  unpacked = 0;
  while (true) {
    const zip_int64_t got = zip_fread(entry.get(), buffer, sizeof buffer);
    if (got < 0) return false;
    if (got == 0) return true;
    unpacked += static_cast<std::uint64_t>(got);
    // The count is checked before the write. With room for 40000 bytes and reads of 32768 and
    // 17232, the second brings the count to 50000 and is never written.
    if (unpacked > room || !sink.Write(std::span(buffer, static_cast<std::size_t>(got)))) return false;
  }
}

// Every entry, or with `only` set just those whose bare name matches it.
UnzipReport ExtractAll(zip_t* archive, const UnzipLimits& limits, UnzipSink& sink, const std::string* only = nullptr) {
  UnzipReport report;
  report.Opened = true;
  std::uint64_t total = 0;
  const zip_int64_t count = zip_get_num_entries(archive, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const auto index = static_cast<zip_uint64_t>(i);
    const char* stored = zip_get_name(archive, index, ZIP_FL_ENC_RAW);
    if (stored == nullptr) continue;
    const std::string_view name(stored);
    // Folder entries end in a separator and are passed over without being reported as refused.
    if (!name.empty() && IsSeparator(name.back())) continue;
    const std::string_view bare = BareName(name);
    if (only != nullptr && UpperCase(bare) != UpperCase(*only)) continue;
    // `total` never passes `ArchiveBytes`, because each kept entry fitted its room, so the
    // subtraction cannot wrap. With the default limits and 1000 MiB already unpacked, room is 24
    // MiB, and an entry of 30 MiB is refused despite the 64 MiB entry bound.
    const std::uint64_t room = std::min(limits.EntryBytes, limits.ArchiveBytes - total);
    zip_stat_t stat;
    zip_stat_init(&stat);
    // The stored size only serves to refuse early, before a file is begun. When it is missing or
    // too small, the count in `CopyEntry` still holds the bound.
    const bool tooLarge = zip_stat_index(archive, index, 0, &stat) != 0 ||
                          ((stat.valid & ZIP_STAT_SIZE) != 0 && stat.size > room);
    // `Begin` stands last so that the sink is asked only about entries that passed every other
    // test.
    if (IsUnsafeName(name) || IsLink(archive, index) || bare.empty() || bare == "." || tooLarge ||
        !sink.Begin(std::string(bare))) {
      report.Refused.emplace_back(name);
      continue;
    }
    std::uint64_t unpacked = 0;
    const bool copied = CopyEntry(archive, index, room, sink, unpacked);
    if (!sink.End(copied)) {
      report.Refused.emplace_back(name);
      continue;
    }
    total += unpacked;
    // Counts entries, not distinct files: a/x.txt and b/x.txt add two, though in a folder the
    // second replaces the first.
    ++report.Extracted;
  }
  return report;
}

// The archive is built beside its target and renamed over it when complete,
// so a failed packing never leaves a part archive under the real name.
bool PackInto(const fs::path& temporary, const std::vector<fs::path>& files) {
  int error = 0;
  zip_t* archive = zip_open(temporary.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
  if (archive == nullptr) return false;
  for (const fs::path& file : files) {
    std::error_code ec;
    const std::string name = file.filename().string();
    // A path that is not a regular file yields no source and so fails the whole packing. The
    // file's contents are not read until `zip_close`, so it must stay in place until then.
    zip_source_t* source = fs::is_regular_file(file, ec) ? zip_source_file(archive, file.c_str(), 0, -1) : nullptr;
    if (source == nullptr || zip_file_add(archive, name.c_str(), source, ZIP_FL_OVERWRITE | ZIP_FL_ENC_GUESS) < 0) {
      // The archive owns the source only once the add has succeeded; after a failure it must be
      // freed here.
      if (source != nullptr) zip_source_free(source);
      zip_discard(archive);
      return false;
    }
  }
  // A successful close frees the handle, but a failed one leaves it open, hence the discard after
  // it.
  if (zip_close(archive) == 0) return true;
  zip_discard(archive);
  return false;
}

// A new archive starts as an empty file: such a file reads as an archive
// of no entries, where libzip finds no zip in it.
UnzipReport UnreadArchive(const fs::path& archivePath) {
  std::error_code ec;
  UnzipReport report;
  report.Opened = fs::is_regular_file(archivePath, ec) && fs::file_size(archivePath, ec) == 0 && !ec;
  return report;
}

}  // namespace

bool LibzipZip::ZipFiles(const fs::path& archivePath, const std::vector<fs::path>& files) {
  fs::path temporary = archivePath;
  temporary += ".zephra-zip";
  std::error_code ec;
  // Clears away a temporary left behind by an earlier run.
  fs::remove(temporary, ec);
  if (!PackInto(temporary, files)) {
    fs::remove(temporary, ec);
    return false;
  }
  fs::rename(temporary, archivePath, ec);
  if (ec) fs::remove(temporary, ec);
  return !ec;
}

UnzipReport LibzipZip::ExtractFlat(const fs::path& archivePath, const fs::path& folder) {
  int error = 0;
  Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &error));
  if (!archive) return UnreadArchive(archivePath);
  FolderSink sink(folder);
  return ExtractAll(archive.get(), limits_, sink);
}

UnzipReport LibzipZip::ExtractEntry(const fs::path& archivePath, const fs::path& folder, const std::string& name) {
  int error = 0;
  Archive archive(zip_open(archivePath.c_str(), ZIP_RDONLY, &error));
  if (!archive) return UnreadArchive(archivePath);
  FolderSink sink(folder);
  return ExtractAll(archive.get(), limits_, sink, &name);
}

UnzipReport LibzipZip::ExtractFlat(std::span<const std::uint8_t> bytes, UnzipSink& sink) {
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves the bytes with the caller. They are read in place, so they must stay valid until
  // this call returns.
  zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
  zip_error_fini(&error);
  if (source == nullptr) return UnzipReport{};
  zip_error_init(&error);
  Archive archive(zip_open_from_source(source, ZIP_RDONLY, &error));
  zip_error_fini(&error);
  if (!archive) {
    // A successful open takes the source over; after a failed one it still belongs to this method.
    zip_source_free(source);
    return UnzipReport{};
  }
  return ExtractAll(archive.get(), limits_, sink);
}

}  // namespace zephra::platform
