/*
 * Stands in front of another file layer and keeps whole files of up to 64 MiB in memory. A kept
 * copy answers reads as long as the size and write time below still match it, and writes that
 * would change nothing are not passed on. Changes go to the layer below first, then into the copy,
 * which is stamped with the new write time. The mutex guards the kept copies; Current and Restamp
 * do not lock, so their callers must hold it.
 */
#include "store/cached_files.h"

#include <algorithm>

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

// Larger files (media) are read from the layer below each time.
constexpr std::uint64_t kLargestKept = 64ull << 20;

}  // namespace

// Refers back to the CachedFiles that made it and so must not outlive it.
class CachedFiles::Writer : public FileWriter {
 public:
  Writer(CachedFiles& files, fs::path path, std::unique_ptr<FileWriter> below)
      : files_(files), path_(std::move(path)), below_(std::move(below)) {}

  void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    const std::lock_guard lock(files_.mutex_);
    // Looked up anew at each write, since the file may have changed or its copy been dropped since
    // the last one.
    Kept* kept = files_.Current(path_);
    if (kept != nullptr && offset + bytes.size() <= kept->Bytes.size() &&
        std::equal(bytes.begin(), bytes.end(), kept->Bytes.begin() + static_cast<std::ptrdiff_t>(offset))) {
      return;
    }
    if (below_ == nullptr) below_ = files_.below_.OpenForWriting(path_);
    below_->WriteAt(offset, bytes);
    // Without a copy, as for a file over the limit, the write below is all there is to do.
    if (kept == nullptr) return;
    // A write beyond the end fills the gap with zeros: 4 bytes at offset 20 of a 10-byte file make
    // 24, with 10..19 zero.
    if (kept->Bytes.size() < offset + bytes.size()) kept->Bytes.resize(offset + bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), kept->Bytes.begin() + static_cast<std::ptrdiff_t>(offset));
    // Without the new time the next Current would take this write for an outside change and read
    // the whole file again.
    files_.Restamp(path_, *kept);
  }

 private:
  CachedFiles& files_;
  fs::path path_;
  std::unique_ptr<FileWriter> below_;  // opened at the first write that changes a byte
};

// Returns the up-to-date copy, reading the file if needed, or nullptr when it is missing, too
// large or not fully read; a stale copy is then dropped as well.
CachedFiles::Kept* CachedFiles::Current(const fs::path& path) {
  const std::string key = path.string();
  const std::optional<std::uint64_t> size = below_.FileSize(path);
  if (!size || *size > kLargestKept) {
    kept_.erase(key);
    return nullptr;
  }
  // Taken before the read, so a file changed during it shows a later time at the next call and is
  // read again.
  const fs::file_time_type time = below_.WriteTime(path);
  const auto found = kept_.find(key);
  if (found != kept_.end() && found->second.Bytes.size() == *size && found->second.Time == time) return &found->second;
  Kept fresh{.Bytes = {}, .Time = time};
  if (below_.Read(path, 0, static_cast<std::size_t>(*size), fresh.Bytes) != ReadStatus::Read ||
      fresh.Bytes.size() != *size) {
    kept_.erase(key);
    return nullptr;
  }
  return &(kept_[key] = std::move(fresh));
}

void CachedFiles::Restamp(const fs::path& path, Kept& kept) { kept.Time = below_.WriteTime(path); }

std::optional<std::uint64_t> CachedFiles::FileSize(const fs::path& path) { return below_.FileSize(path); }

fs::file_time_type CachedFiles::WriteTime(const fs::path& path) { return below_.WriteTime(path); }

ReadStatus CachedFiles::Read(const fs::path& path, std::uint64_t offset, std::size_t count,
                             std::vector<std::uint8_t>& bytes) {
  const std::lock_guard lock(mutex_);
  const Kept* kept = Current(path);
  if (kept == nullptr) return below_.Read(path, offset, count, bytes);
  bytes.clear();
  if (offset < kept->Bytes.size()) {
    const auto from = kept->Bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    // Cut at the end of the file: 50 bytes asked at offset 90 of 100 give 10. An offset at or past
    // the end gives none and still counts as read.
    bytes.assign(from, from + static_cast<std::ptrdiff_t>(std::min<std::uint64_t>(count, kept->Bytes.size() - offset)));
  }
  return ReadStatus::Read;
}

std::unique_ptr<FileWriter> CachedFiles::OpenForWriting(const fs::path& path) {
  const std::lock_guard lock(mutex_);
  // A missing file is created now, as the layer below would.
  std::unique_ptr<FileWriter> below = below_.FileSize(path) ? nullptr : below_.OpenForWriting(path);
  return std::make_unique<Writer>(*this, path, std::move(below));
}

void CachedFiles::Replace(const fs::path& path, std::span<const std::uint8_t> bytes) {
  const std::lock_guard lock(mutex_);
  const Kept* kept = Current(path);
  // Equal content leaves the file untouched, its write time included.
  if (kept != nullptr && std::ranges::equal(kept->Bytes, bytes)) return;
  below_.Replace(path, bytes);
  if (bytes.size() > kLargestKept) {
    kept_.erase(path.string());
    return;
  }
  Kept& fresh = kept_[path.string()];
  fresh.Bytes.assign(bytes.begin(), bytes.end());
  Restamp(path, fresh);
}

void CachedFiles::Remove(const fs::path& path) {
  const std::lock_guard lock(mutex_);
  // Dropped before the removal, so no copy is left behind even if the call below throws.
  kept_.erase(path.string());
  below_.Remove(path);
}

bool CachedFiles::IsFolder(const fs::path& folder) { return below_.IsFolder(folder); }

void CachedFiles::MakeFolder(const fs::path& folder) { below_.MakeFolder(folder); }

std::vector<std::string> CachedFiles::FileNames(const fs::path& folder) { return below_.FileNames(folder); }

}  // namespace zephra::store
