/*
 * Reads, writes, lists and replaces files on disk behind the FileLayer interface, and holds the
 * switch that chooses which layer the program uses. Callers go through Files(), which hands out
 * the installed layer or else the one disk object. Reads open and close the file within the call,
 * while OpenForWriting returns a writer that keeps its file open until it is destroyed. Failed
 * writes throw FileError; failed queries come back as an empty value, false or a status.
 */
#include "store/file_layer.h"

#include <sys/stat.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include "store/file_error.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

std::string Reason() { return std::strerror(errno); }

class DiskWriter : public FileWriter {
 public:
  // Takes over the open file: the destructor closes it, which is why copying is ruled out.
  DiskWriter(fs::path path, std::FILE* file) : path_(std::move(path)), file_(file) {}
  ~DiskWriter() override { std::fclose(file_); }
  DiskWriter(const DiskWriter&) = delete;
  DiskWriter& operator=(const DiskWriter&) = delete;

  void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    // The flush after each write makes a full disk or other error show up in this call, not at the
    // close, where it would go unreported.
    if (fseeko(file_, static_cast<off_t>(offset), SEEK_SET) != 0 ||
        std::fwrite(bytes.data(), 1, bytes.size(), file_) != bytes.size() || std::fflush(file_) != 0) {
      throw FileError(path_, "Could not write at byte " + std::to_string(offset) + " (" + Reason() + ")");
    }
  }

 private:
  fs::path path_;
  std::FILE* file_;
};

class DiskFiles : public FileLayer {
 public:
  std::optional<std::uint64_t> FileSize(const fs::path& path) override {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec)) return std::nullopt;
    // The file can vanish between the two calls, so the size counts only if ec is still clear.
    const std::uintmax_t size = fs::file_size(path, ec);
    return ec ? std::nullopt : std::optional<std::uint64_t>(size);
  }

  fs::file_time_type WriteTime(const fs::path& path) override {
    std::error_code ec;
    const fs::file_time_type time = fs::last_write_time(path, ec);
    return ec ? fs::file_time_type{} : time;
  }

  ReadStatus Read(const fs::path& path, std::uint64_t offset, std::size_t count,
                  std::vector<std::uint8_t>& bytes) override {
    bytes.clear();
    std::FILE* in = std::fopen(path.c_str(), "rb");
    // Only a file that does not exist is Missing; one that exists but cannot be opened is Failed.
    if (in == nullptr) return errno == ENOENT ? ReadStatus::Missing : ReadStatus::Failed;
    // Sized from the file's length, so a count far past its end allocates nothing.
    struct stat status {};
    // Opening a folder for reading can succeed, so the type is checked before any byte is read.
    bool ok = fstat(fileno(in), &status) == 0 && S_ISREG(status.st_mode);
    const auto end = static_cast<std::uint64_t>(ok ? status.st_size : 0);
    if (ok && offset < end) {
      // For a 100-byte file, offset 90 and count 64 give min(64, 10) = 10 bytes. An offset at or
      // past the end skips this block and reads nothing, with status Read.
      bytes.resize(static_cast<std::size_t>(std::min<std::uint64_t>(count, end - offset)));
      ok = fseeko(in, static_cast<off_t>(offset), SEEK_SET) == 0;
      bytes.resize(ok ? std::fread(bytes.data(), 1, bytes.size(), in) : 0);
      ok = ok && std::ferror(in) == 0;
    }
    std::fclose(in);
    return ok ? ReadStatus::Read : ReadStatus::Failed;
  }

  std::unique_ptr<FileWriter> OpenForWriting(const fs::path& path) override {
    std::FILE* file = std::fopen(path.c_str(), "r+b");
    // "w+b" empties an existing file, so it is tried only when the first open found none.
    if (file == nullptr && errno == ENOENT) file = std::fopen(path.c_str(), "w+b");
    if (file == nullptr) throw FileError(path, "Could not open the file for writing (" + Reason() + ")");
    return std::make_unique<DiskWriter>(path, file);
  }

  void Replace(const fs::path& path, std::span<const std::uint8_t> bytes) override {
    fs::path temporary = path;
    // The temporary file lies in the same folder, so the rename stays within one file system.
    temporary += ".zephra-save";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr) throw FileError(path, "Could not write the file");
    const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    // Closing writes out what is still buffered, so a failure here counts as a failed write.
    const bool closed = std::fclose(file) == 0;
    std::error_code ec;
    if (!written || !closed) {
      fs::remove(temporary, ec);
      throw FileError(path, "Could not write the file");
    }
    fs::rename(temporary, path, ec);
    if (ec) {
      fs::remove(temporary, ec);
      throw FileError(path, "Could not replace the file");
    }
  }

  void Remove(const fs::path& path) override {
    std::error_code ec;
    fs::remove(path, ec);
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
      // A separate error code lets an entry that cannot be examined be skipped without ending the
      // listing.
      std::error_code kind;
      if (it->is_regular_file(kind)) names.push_back(it->path().filename().string());
    }
    return names;
  }
};

FileLayer*& Installed() {
  static FileLayer* installed = nullptr;
  return installed;
}

}  // namespace

FileLayer& Files() {
  static DiskFiles disk;
  // The choice is made at each call, so a reference kept from before an install still names the
  // earlier layer.
  return Installed() != nullptr ? *Installed() : disk;
}

void InstallFileLayer(FileLayer* layer) { Installed() = layer; }

std::optional<std::vector<std::uint8_t>> ReadWholeFile(const fs::path& path) {
  std::vector<std::uint8_t> bytes;
  const ReadStatus status = Files().Read(path, 0, std::numeric_limits<std::size_t>::max(), bytes);
  // A missing file passes this test and returns the empty vector.
  if (status == ReadStatus::Failed) return std::nullopt;
  return bytes;
}

}  // namespace zephra::store
