#include "store/records/record_file.h"

#include <cerrno>
#include <cstring>
#include <string_view>
#include <system_error>

#include "store/file_error.h"
#include "store/file_names.h"
#include "store/numbers.h"

namespace zephra::store {

namespace fs = std::filesystem;

RecordFile::RecordFile(fs::path path, std::size_t recordLength)
    : path_(ResolveFileName(path.parent_path(), path.filename().string())), length_(recordLength) {}

RecordFile::~RecordFile() { Close(); }

void RecordFile::Close() {
  if (file_ != nullptr) {
    std::fclose(file_);
    file_ = nullptr;
  }
}

bool RecordFile::Exists() const {
  std::error_code ec;
  return fs::is_regular_file(path_, ec);
}

std::uint64_t RecordFile::ByteLength() const {
  std::error_code ec;
  const auto size = fs::file_size(path_, ec);
  return ec ? 0 : size;
}

int RecordFile::CountRecordsRounded() const {
  return static_cast<int>(RoundHalfEven(static_cast<double>(ByteLength()) / static_cast<double>(length_)));
}

int RecordFile::CountRecordsWhole() const { return static_cast<int>(ByteLength() / length_); }

std::vector<std::uint8_t> RecordFile::ReadBytes(long n, std::size_t count) const {
  std::vector<std::uint8_t> bytes(count, 0);
  if (n < 1) return bytes;
  if (file_ != nullptr) std::fflush(file_);
  std::FILE* in = std::fopen(path_.c_str(), "rb");
  if (in == nullptr) return bytes;
  const long long offset = static_cast<long long>(n - 1) * static_cast<long long>(length_);
  if (fseeko(in, offset, SEEK_SET) == 0) {
    const std::size_t got = std::fread(bytes.data(), 1, count, in);
    (void)got;  // a short read leaves zeros, as past the end of the file
  }
  std::fclose(in);
  return bytes;
}

std::FILE* RecordFile::OpenForWriting() {
  if (file_ != nullptr) return file_;
  file_ = std::fopen(path_.c_str(), "r+b");
  if (file_ == nullptr && errno == ENOENT) file_ = std::fopen(path_.c_str(), "w+b");
  if (file_ == nullptr) throw FileError(path_, std::string("Could not open the file for writing (") + std::strerror(errno) + ")");
  return file_;
}

void RecordFile::WriteBytesAtEach(long first, long last, std::size_t within, std::span<const std::uint8_t> bytes) {
  if (first < 1) throw FileError(path_, "Record number " + std::to_string(first) + " is not a record of the file");
  std::FILE* out = OpenForWriting();
  for (long n = first; n <= last; ++n) {
    const long long offset =
        static_cast<long long>(n - 1) * static_cast<long long>(length_) + static_cast<long long>(within);
    if (fseeko(out, offset, SEEK_SET) != 0 || std::fwrite(bytes.data(), 1, bytes.size(), out) != bytes.size()) {
      Fail(n);
    }
  }
  if (std::fflush(out) != 0) Fail(last);
}

void RecordFile::Fail(long n) {
  const std::string reason = std::strerror(errno);
  Close();
  throw FileError(path_, "Could not write record " + std::to_string(n) + " (" + reason + ")");
}

std::vector<std::uint8_t> RecordFile::ReadWhole() const {
  if (file_ != nullptr) std::fflush(file_);
  std::vector<std::uint8_t> bytes;
  std::FILE* in = std::fopen(path_.c_str(), "rb");
  if (in == nullptr) return bytes;
  bytes.resize(ByteLength());
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), in));
  std::fclose(in);
  return bytes;
}

void RecordFile::Replace(std::span<const std::uint8_t> bytes) {
  Close();
  WriteFileAtomically(path_, std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

}  // namespace zephra::store
