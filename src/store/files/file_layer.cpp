/*
 * Carries out file access with direct system calls on descriptors, supplies fallback versions of
 * several FileLayer operations, and keeps the switch between the disk and an installed layer. Disk
 * writes meet in WriteAllAt, whether they come from a long-lived writer, a single WriteAt or a
 * whole-file Replace. The fallbacks are built from a layer's own Read, Replace, Remove,
 * OpenForWriting and FileNames, so a layer that supplies those gets the rest. Files() picks the
 * layer anew at each call.
 */
#include "store/files/file_layer.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <system_error>

#include "store/files/file_error.h"
#include "store/files/file_names.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

// Reads errno, so it has to run before another call can change it.
std::string Reason() { return std::strerror(errno); }

// Each write goes to the system at once, in one call at its offset: no
// seek, and no stream buffer to flush, so a record costs one system call
// and is as safe from a crash of the program as a flushed one.
void WriteAllAt(int descriptor, const fs::path& path, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  std::size_t done = 0;
  // One pwrite may take only part of the bytes: with 10 bytes for offset 100, a first call that
  // writes 4 leaves 6 for offset 104. Empty input makes no call, so it does not grow the file.
  while (done < bytes.size()) {
    const ssize_t wrote = ::pwrite(descriptor, bytes.data() + done, bytes.size() - done,
                                   static_cast<off_t>(offset + done));
    // A signal interrupted the call before anything was written, so the same stretch is tried
    // again.
    if (wrote < 0 && errno == EINTR) continue;
    // Zero progress is treated as a failure too; otherwise the loop might never end.
    if (wrote <= 0) {
      throw FileError(path, "Could not write at byte " + std::to_string(offset) + " (" + Reason() + ")");
    }
    done += static_cast<std::size_t>(wrote);
  }
}

int OpenToWrite(const fs::path& path) {
  // There is no O_TRUNC here: an existing file keeps its bytes, and only a missing one starts
  // empty.
  const int descriptor = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
  if (descriptor < 0) throw FileError(path, "Could not open the file for writing (" + Reason() + ")");
  return descriptor;
}

class DiskWriter : public FileWriter {
 public:
  DiskWriter(fs::path path, int descriptor) : path_(std::move(path)), descriptor_(descriptor) {}
  ~DiskWriter() override { ::close(descriptor_); }
  // A copy would close the same descriptor a second time, perhaps after the system had given that
  // number to another file.
  DiskWriter(const DiskWriter&) = delete;
  DiskWriter& operator=(const DiskWriter&) = delete;

  void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    WriteAllAt(descriptor_, path_, offset, bytes);
  }

 private:
  fs::path path_;
  int descriptor_;
};

class DiskFiles : public FileLayer {
 public:
  // One status call: every record file is sized when it is opened.
  std::optional<std::uint64_t> FileSize(const fs::path& path) override {
    struct stat status {};
    // A missing file, a folder and a failed status call all give nothing.
    if (::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode)) return std::nullopt;
    return static_cast<std::uint64_t>(status.st_size);
  }

  fs::file_time_type WriteTime(const fs::path& path) override {
    std::error_code ec;
    const fs::file_time_type time = fs::last_write_time(path, ec);
    return ec ? fs::file_time_type{} : time;
  }

  // On Failed, got and the front of out still hold what was read before the error.
  ReadStatus ReadInto(const fs::path& path, std::uint64_t offset, std::span<std::uint8_t> out,
                      std::size_t& got) override {
    got = 0;
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    struct stat status {};
    bool ok = ::fstat(in, &status) == 0 && S_ISREG(status.st_mode);
    while (ok && got < out.size()) {
      const ssize_t n = ::pread(in, out.data() + got, out.size() - got, static_cast<off_t>(offset + got));
      if (n < 0 && errno == EINTR) continue;
      ok = n >= 0;
      // Zero means the end of the file: the loop stops with ok still true, so a short read is a
      // success.
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    ::close(in);
    return ok ? ReadStatus::Read : ReadStatus::Failed;
  }

  ReadStatus Read(const fs::path& path, std::uint64_t offset, std::size_t count,
                  std::vector<std::uint8_t>& bytes) override {
    bytes.clear();
    const int in = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    // Sized from the file's length, so a count far past its end allocates nothing.
    struct stat status {};
    bool ok = ::fstat(in, &status) == 0 && S_ISREG(status.st_mode);
    const auto end = static_cast<std::uint64_t>(ok ? status.st_size : 0);
    if (ok && offset < end) {
      // With a 1000-byte file, offset 960 and count 100, the buffer gets min(100, 40) = 40 bytes.
      bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(count, end - offset)));
      std::size_t done = 0;
      while (ok && done < bytes.size()) {
        const ssize_t got = ::pread(in, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (got < 0 && errno == EINTR) continue;
        ok = got >= 0;
        if (got <= 0) break;
        done += static_cast<std::size_t>(got);
      }
      // Drops the unread tail when the file became shorter after it was measured or a read failed.
      bytes.resize(done);
    }
    ::close(in);
    return ok ? ReadStatus::Read : ReadStatus::Failed;
  }

  std::unique_ptr<FileWriter> OpenForWriting(const fs::path& path) override {
    return std::make_unique<DiskWriter>(path, OpenToWrite(path));
  }

  // The descriptor lives only for this call, so it is closed on the error path as well before the
  // exception goes on.
  void WriteAt(const fs::path& path, std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    const int descriptor = OpenToWrite(path);
    try {
      WriteAllAt(descriptor, path, offset, bytes);
    } catch (const FileError&) {
      ::close(descriptor);
      throw;
    }
    ::close(descriptor);
  }

  void Replace(const fs::path& path, std::span<const std::uint8_t> bytes) override {
    fs::path temporary = path;
    // Being in the same folder keeps the temporary file on the target's file system, which rename
    // needs.
    temporary += ".zephra-save";
    // Written in one call with no stream buffer: a box file is written
    // whole once a game.
    const int descriptor = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (descriptor < 0) throw FileError(path, "Could not write the file");
    bool written = true;
    try {
      WriteAllAt(descriptor, path, 0, bytes);
    } catch (const FileError&) {
      // The error is only noted here, so that the descriptor is closed and the temporary file
      // deleted before the caller hears of it.
      written = false;
    }
    const bool closed = ::close(descriptor) == 0;
    if (!written || !closed) {
      ::unlink(temporary.c_str());
      throw FileError(path, "Could not write the file");
    }
    // Until this call succeeds the old file is untouched; rename then puts the new one in its
    // place in one step.
    if (::rename(temporary.c_str(), path.c_str()) != 0) {
      ::unlink(temporary.c_str());
      throw FileError(path, "Could not replace the file");
    }
  }

  void Rename(const fs::path& from, const fs::path& to) override {
    // The system refuses a move between file systems; that arrives here as an error, with no copy
    // attempted.
    if (::rename(from.c_str(), to.c_str()) != 0) throw FileError(from, "Could not move the file (" + Reason() + ")");
  }

  void Remove(const fs::path& path) override {
    std::error_code ec;
    fs::remove(path, ec);
  }

  void Truncate(const fs::path& path, std::uint64_t size) override {
    if (::truncate(path.c_str(), static_cast<off_t>(size)) != 0) {
      throw FileError(path, "Could not cut the file (" + Reason() + ")");
    }
  }

  bool IsFolder(const fs::path& folder) override {
    std::error_code ec;
    return fs::is_directory(folder, ec);
  }

  void MakeFolder(const fs::path& folder) override {
    std::error_code ec;
    fs::create_directories(folder, ec);
  }

  std::vector<std::string> FileNames(const fs::path& folder) override {
    std::vector<std::string> names;
    std::error_code ec;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
      std::error_code kind;
      if (it->is_regular_file(kind)) names.push_back(it->path().filename().string());
    }
    return names;
  }

  std::optional<std::vector<std::string>> FolderNames(const fs::path& folder) override {
    std::vector<std::string> names;
    std::error_code ec;
    fs::directory_iterator it(folder, ec);
    for (const fs::directory_iterator end; !ec && it != end; it.increment(ec)) {
      std::error_code kind;
      if (it->is_directory(kind)) names.push_back(it->path().filename().string());
    }
    // Unlike FileNames, a listing that breaks off gives nothing, so a partial list is not mistaken
    // for the whole.
    if (ec) return std::nullopt;
    return names;
  }

  // Read entry by entry, with no name kept but the one found: a league
  // folder holds a box file for every game played.
  std::optional<std::string> FindIgnoringCase(const fs::path& folder, std::string_view name) override {
    DIR* entries = ::opendir(folder.c_str());
    if (entries == nullptr) return std::nullopt;
    std::optional<std::string> found;
    while (const dirent* entry = ::readdir(entries)) {
      const std::string_view candidate(entry->d_name);
      // The name is compared first, so the type is looked into only for a match.
      if (!SameIgnoringCase(candidate, name)) continue;
      struct stat status {};
      // The directory entry usually tells the type without another system call. An unknown type or
      // a link needs one; with flag 0 it follows the link, so a link to a regular file counts.
      const bool regular = entry->d_type == DT_REG ||
                           ((entry->d_type == DT_UNKNOWN || entry->d_type == DT_LNK) &&
                            ::fstatat(::dirfd(entries), entry->d_name, &status, 0) == 0 && S_ISREG(status.st_mode));
      // A folder or other entry with a matching name does not end the search.
      if (!regular) continue;
      // The name is copied because candidate points into the directory stream's own storage, which
      // closedir releases.
      found = std::string(candidate);
      break;
    }
    ::closedir(entries);
    return found;
  }
};

}  // namespace

std::optional<std::string> FileLayer::FindIgnoringCase(const fs::path& folder, std::string_view name) {
  for (std::string& candidate : FileNames(folder)) {
    // When several spellings match, the first in the layer's listing wins.
    if (SameIgnoringCase(candidate, name)) return std::move(candidate);
  }
  return std::nullopt;
}

ReadStatus FileLayer::ReadInto(const fs::path& path, std::uint64_t offset, std::span<std::uint8_t> out,
                               std::size_t& got) {
  std::vector<std::uint8_t> bytes;
  const ReadStatus status = Read(path, offset, out.size(), bytes);
  // The smaller size bounds the copy, so out cannot be overrun even if Read returned more than was
  // asked.
  got = std::min(bytes.size(), out.size());
  std::copy_n(bytes.begin(), got, out.begin());
  return status;
}

void FileLayer::WriteAt(const fs::path& path, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  // The writer is a temporary, destroyed at the end of this statement, so the file does not stay
  // open.
  OpenForWriting(path)->WriteAt(offset, bytes);
}

bool FileLayer::CanWrite(const fs::path& path) {
  try {
    // The returned writer is dropped at once; the opening itself is the test, and it leaves a new
    // empty file where there was none.
    OpenForWriting(path);
  } catch (const FileError&) {
    return false;
  }
  return true;
}

void FileLayer::Truncate(const fs::path& path, std::uint64_t size) {
  std::vector<std::uint8_t> bytes;
  // A missing file is an error here too, since only the status Read is accepted.
  if (Read(path, 0, static_cast<std::size_t>(size), bytes) != ReadStatus::Read) {
    throw FileError(path, "Could not read the file to cut it");
  }
  Replace(path, bytes);
}

void FileLayer::Rename(const fs::path& from, const fs::path& to) {
  std::vector<std::uint8_t> bytes;
  if (Read(from, 0, std::numeric_limits<std::size_t>::max(), bytes) != ReadStatus::Read) {
    throw FileError(from, "Could not move the file");
  }
  // The copy is made before the original is removed, so a failed Replace leaves from in place.
  Replace(to, bytes);
  Remove(from);
}

namespace {

FileLayer*& Installed() {
  // A local static is set up at first use, so the switch also works from code that runs before
  // main.
  static FileLayer* installed = nullptr;
  return installed;
}

}  // namespace

FileLayer& Files() {
  static DiskFiles disk;
  return Installed() != nullptr ? *Installed() : disk;
}

// Only the pointer is stored; the layer before it is neither deleted nor flushed.
void InstallFileLayer(FileLayer* layer) { Installed() = layer; }

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const fs::path& path) {
  std::vector<std::uint8_t> bytes;
  const ReadStatus status = Files().Read(path, 0, std::numeric_limits<std::size_t>::max(), bytes);
  // Missing is not a failure: the vector then comes back empty, as Read left it.
  if (status == ReadStatus::Failed) return std::nullopt;
  return bytes;
}

}  // namespace zephra::store
