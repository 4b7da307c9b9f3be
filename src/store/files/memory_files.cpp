/*
 * Keeps each file as a map entry under its normalized path: a size, a version and a shared table
 * of 16384-byte pieces. Writes end in WriteInto, which detaches first a shared table and then a
 * shared piece before changing it, so one tree's write never shows in another. Reads find the
 * entry with FindFile and gather its pieces in CopyOut. Folders are a separate set of keys, filled
 * by Create and MakeFolder, and they stay when their files are removed.
 */
#include "store/files/memory_files.h"

#include <algorithm>
#include <atomic>
#include <chrono>

#include "store/files/file_error.h"
#include "store/files/path_key.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

// Versions stand for write times, so they count across every copy: two
// copies written apart never show one file as unchanged.
std::uint64_t NextVersion() {
  static std::atomic<std::uint64_t> writes{0};
  return ++writes;
}

// PathKey may return a view into buffer, which dies with this call, so the key is copied out.
std::string KeyOf(const fs::path& path) {
  std::string buffer;
  return std::string(PathKey(path, buffer));
}

}  // namespace

// Holds the key, not the File, so a file removed while the writer is open is created again by the
// next write. The MemoryFiles must outlive it.
class MemoryFiles::Writer : public FileWriter {
 public:
  Writer(MemoryFiles& files, std::string key) : files_(files), key_(std::move(key)) {}

  void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    files_.WriteInto(key_, offset, bytes);
  }

 private:
  MemoryFiles& files_;
  std::string key_;
};

void MemoryFiles::Put(const fs::path& path, std::span<const std::uint8_t> bytes) {
  const std::string key = KeyOf(path);
  // WriteInto only ever grows Size: without the erase, 3 bytes put over a 10-byte file would leave
  // 7 old ones behind them.
  files_.erase(key);
  WriteInto(key, 0, bytes);
}

std::optional<std::vector<std::uint8_t>> MemoryFiles::Contents(const fs::path& path) const {
  const File* file = FindFile(path);
  if (file == nullptr) return std::nullopt;
  std::vector<std::uint8_t> bytes;
  AppendOut(*file, 0, static_cast<std::size_t>(file->Size), bytes);
  return bytes;
}

// Create adds the folders, then the assignment takes over the table pointer, Size and Version
// together, so both trees report the same write time until one writes.
bool MemoryFiles::CopyFile(const MemoryFiles& other, const fs::path& path) {
  const File* file = other.FindFile(path);
  if (file == nullptr) return false;
  Create(KeyOf(path)) = *file;
  return true;
}

std::optional<std::uint64_t> MemoryFiles::FileSize(const fs::path& path) {
  const File* file = FindFile(path);
  return file == nullptr ? std::nullopt : std::optional<std::uint64_t>(file->Size);
}

fs::file_time_type MemoryFiles::WriteTime(const fs::path& path) {
  const File* file = FindFile(path);
  if (file == nullptr) return fs::file_time_type{};
  // Version 5 becomes 5 seconds past the clock's epoch: good for telling writes apart, not a real
  // time. Versions start at 1, so no held file shares the epoch given for a missing one.
  return fs::file_time_type(std::chrono::seconds(static_cast<std::int64_t>(file->Version)));
}

ReadStatus MemoryFiles::Read(const fs::path& path, std::uint64_t offset, std::size_t count,
                             std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  const File* file = FindFile(path);
  if (file == nullptr) return ReadStatus::Missing;
  // Reading at or past the end is no error: the status is Read with no bytes. The test also keeps
  // the subtraction from wrapping. With Size 100, offset 90 and count 50, 10 bytes come back.
  if (offset < file->Size) {
    AppendOut(*file, offset, static_cast<std::size_t>(std::min<std::uint64_t>(count, file->Size - offset)), bytes);
  }
  return ReadStatus::Read;
}

ReadStatus MemoryFiles::ReadInto(const fs::path& path, std::uint64_t offset, std::span<std::uint8_t> out,
                                 std::size_t& got) {
  got = 0;
  const File* file = FindFile(path);
  if (file == nullptr) return ReadStatus::Missing;
  if (offset < file->Size) {
    got = static_cast<std::size_t>(std::min<std::uint64_t>(out.size(), file->Size - offset));
    CopyOut(*file, offset, out.first(got));
  }
  return ReadStatus::Read;
}

std::unique_ptr<FileWriter> MemoryFiles::OpenForWriting(const fs::path& path) {
  const std::string key = KeyOf(path);
  if (folders_.count(key) > 0) throw FileError(path, "Could not open the file for writing (a folder)");
  // An existing file is opened with its bytes kept. Create would give it a new version, so it is
  // called for a missing file alone, which then exists, empty, before the first write.
  if (files_.count(key) == 0) Create(key);
  return std::make_unique<Writer>(*this, key);
}

void MemoryFiles::Replace(const fs::path& path, std::span<const std::uint8_t> bytes) {
  if (folders_.count(KeyOf(path)) > 0) throw FileError(path, "Could not replace the file (a folder)");
  Put(path, bytes);
}

void MemoryFiles::Remove(const fs::path& path) { files_.erase(KeyOf(path)); }

bool MemoryFiles::IsFolder(const fs::path& folder) {
  std::string buffer;
  return folders_.count(PathKey(folder, buffer)) > 0;
}

// The key has no trailing slash, which parent_path would otherwise take for one more level.
void MemoryFiles::MakeFolder(const fs::path& folder) { AddFolders(fs::path(KeyOf(folder))); }

std::vector<std::string> MemoryFiles::FileNames(const fs::path& folder) {
  const std::string prefix = KeyOf(folder) + "/";
  std::vector<std::string> names;
  // Keys are sorted, so those under the folder stand together and the walk ends at the first
  // without the prefix. The prefix's slash keeps "a/bc" out of "a/b". For "a", "a/x" gives "x",
  // while "a/y/z" lies deeper and is skipped.
  for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.starts_with(prefix); ++it) {
    const std::string_view rest = std::string_view(it->first).substr(prefix.size());
    if (rest.find('/') == std::string_view::npos) names.emplace_back(rest);
  }
  return names;
}

// An unknown folder gives an empty list, not nullopt.
std::optional<std::vector<std::string>> MemoryFiles::FolderNames(const fs::path& folder) {
  const std::string prefix = KeyOf(folder) + "/";
  std::vector<std::string> names;
  for (auto it = folders_.lower_bound(prefix); it != folders_.end() && it->starts_with(prefix); ++it) {
    const std::string_view rest = std::string_view(*it).substr(prefix.size());
    if (!rest.empty() && rest.find('/') == std::string_view::npos) names.emplace_back(rest);
  }
  return names;
}

const MemoryFiles::File* MemoryFiles::FindFile(const fs::path& path) const {
  std::string buffer;
  const auto found = files_.find(PathKey(path, buffer));
  return found == files_.end() ? nullptr : &found->second;
}

// Adds to what out already holds, so Read clears its vector first.
void MemoryFiles::AppendOut(const File& file, std::uint64_t offset, std::size_t count,
                            std::vector<std::uint8_t>& out) const {
  const std::size_t start = out.size();
  out.resize(start + count);
  CopyOut(file, offset, std::span(out).subspan(start));
}

// Goes piece by piece: 10 bytes from offset 16380 take 4 from the end of piece 0, then 6 from the
// start of piece 1.
void MemoryFiles::CopyOut(const File& file, std::uint64_t offset, std::span<std::uint8_t> out) const {
  std::size_t done = 0;
  while (done < out.size()) {
    const std::uint64_t at = offset + done;
    const std::size_t piece = static_cast<std::size_t>(at / kPiece);
    const std::size_t within = static_cast<std::size_t>(at % kPiece);
    const std::size_t n = std::min(kPiece - within, out.size() - done);
    const std::vector<std::shared_ptr<Piece>>& pieces = *file.Pieces;
    // The table can be shorter than Size implies, since an empty write at a far offset grows Size
    // alone; that stretch reads as zeros too.
    if (piece < pieces.size() && pieces[piece]) {
      std::copy_n(pieces[piece]->begin() + static_cast<std::ptrdiff_t>(within), n, out.begin() + static_cast<std::ptrdiff_t>(done));
    } else {
      std::fill_n(out.begin() + static_cast<std::ptrdiff_t>(done), n, std::uint8_t{0});
    }
    done += n;
  }
}

void MemoryFiles::WriteInto(const std::string& key, std::uint64_t offset, std::span<const std::uint8_t> bytes) {
  auto found = files_.find(key);
  File& file = found == files_.end() ? Create(key) : found->second;
  file.Version = NextVersion();
  const std::uint64_t end = offset + bytes.size();
  file.Size = std::max(file.Size, end);
  // Stops here because end may be 0, and end - 1 below would wrap. The file still exists by now,
  // with a new version.
  if (bytes.empty()) return;
  // Copies the pointers, not the pieces, which raises each piece's use count; that is how the loop
  // below knows to copy a piece before writing it. Ten bytes written inside one piece of a shared
  // 1 MiB file cost 64 pointers and one piece.
  if (file.Pieces.use_count() > 1) file.Pieces = std::make_shared<std::vector<std::shared_ptr<Piece>>>(*file.Pieces);
  std::vector<std::shared_ptr<Piece>>& pieces = *file.Pieces;
  // Counts from the last byte written: a write ending at 16384 needs piece 0 alone.
  const std::size_t last = static_cast<std::size_t>((end - 1) / kPiece);
  if (pieces.size() <= last) pieces.resize(last + 1);
  std::size_t done = 0;
  while (done < bytes.size()) {
    const std::uint64_t at = offset + done;
    const std::size_t index = static_cast<std::size_t>(at / kPiece);
    const std::size_t within = static_cast<std::size_t>(at % kPiece);
    const std::size_t n = std::min(kPiece - within, bytes.size() - done);
    std::shared_ptr<Piece>& piece = pieces[index];
    if (!piece) {
      // make_shared zeroes the new piece, so the bytes around the written ones read as zeros.
      piece = std::make_shared<Piece>();
    } else if (piece.use_count() > 1) {
      piece = std::make_shared<Piece>(*piece);
    }
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(done), n, piece->begin() + static_cast<std::ptrdiff_t>(within));
    done += n;
  }
}

// An entry already there keeps its bytes and gets a new version. The reference stays good while
// other files come and go, as map entries do not move.
MemoryFiles::File& MemoryFiles::Create(const std::string& key) {
  File& file = files_[key];
  file.Version = NextVersion();
  AddFolders(fs::path(key).parent_path());
  return file;
}

void MemoryFiles::AddFolders(fs::path folder) {
  while (!folder.empty()) {
    // A folder is added together with its parents and none is ever erased, so one already present
    // means the rest are too. "a/b/c" adds itself, "a/b" and "a".
    if (!folders_.insert(folder.generic_string()).second) return;
    const fs::path parent = folder.parent_path();
    // The root is its own parent; a relative path ends at an empty one instead.
    if (parent == folder) return;
    folder = parent;
  }
}

}  // namespace zephra::store
