/*
 * Keeps a file tree in two ordered containers, one from normalized path to shared bytes and one of
 * folder names. Paths given by callers pass through KeyOf first, so different spellings of a path
 * meet at one entry. Writers change bytes through Own, which first makes a private copy if the
 * buffer is shared, while Put and Replace swap in a new buffer. Each write takes the next number
 * of one counter, and that number also serves as the file's time.
 */
#include "store/memory_files.h"

#include <algorithm>
#include <chrono>

#include "store/file_error.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

std::string KeyOf(const fs::path& path) {
  // For example a/./b/../c/ becomes a/c, while a lone / keeps its slash.
  std::string key = path.lexically_normal().generic_string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

}  // namespace

// Holds the key and not the buffer, because Own may move the file to another buffer between two
// writes. It refers to the MemoryFiles that opened it and must not outlive it.
class MemoryFiles::Writer : public FileWriter {
 public:
  Writer(MemoryFiles& files, std::string key) : files_(files), key_(std::move(key)) {}

  void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    std::vector<std::uint8_t>& stored = files_.Own(key_);
    // A write past the end grows the file and fills the gap with zeros: 2 bytes at offset 10 of a
    // 4-byte file make it 12 long, with bytes 4 to 9 zero.
    if (stored.size() < offset + bytes.size()) stored.resize(offset + bytes.size(), 0);
    std::copy(bytes.begin(), bytes.end(), stored.begin() + static_cast<std::ptrdiff_t>(offset));
  }

 private:
  MemoryFiles& files_;
  std::string key_;
};

void MemoryFiles::Put(const fs::path& path, std::span<const std::uint8_t> bytes) {
  const std::string key = KeyOf(path);
  // A new buffer, not an overwrite, leaves copies that share the old bytes as they were.
  files_[key] = File{std::make_shared<std::vector<std::uint8_t>>(bytes.begin(), bytes.end()), ++writes_};
  AddFolders(fs::path(key).parent_path());
}

const std::vector<std::uint8_t>* MemoryFiles::Find(const fs::path& path) const {
  const auto found = files_.find(KeyOf(path));
  return found == files_.end() ? nullptr : found->second.Bytes.get();
}

std::vector<std::pair<std::string, const std::vector<std::uint8_t>*>> MemoryFiles::All() const {
  std::vector<std::pair<std::string, const std::vector<std::uint8_t>*>> all;
  for (const auto& [key, file] : files_) all.emplace_back(key, file.Bytes.get());
  return all;
}

std::optional<std::uint64_t> MemoryFiles::FileSize(const fs::path& path) {
  const std::vector<std::uint8_t>* bytes = Find(path);
  return bytes == nullptr ? std::nullopt : std::optional<std::uint64_t>(bytes->size());
}

fs::file_time_type MemoryFiles::WriteTime(const fs::path& path) {
  const auto found = files_.find(KeyOf(path));
  if (found == files_.end()) return fs::file_time_type{};
  // The write number counts as seconds, so a later write has a later time even when both fall in
  // the same clock tick.
  return fs::file_time_type(std::chrono::seconds(static_cast<std::int64_t>(found->second.Version)));
}

ReadStatus MemoryFiles::Read(const fs::path& path, std::uint64_t offset, std::size_t count,
                             std::vector<std::uint8_t>& bytes) {
  bytes.clear();
  const std::vector<std::uint8_t>* stored = Find(path);
  if (stored == nullptr) return ReadStatus::Missing;
  // An offset at or past the end still counts as Read, with no bytes. Asking for 10 bytes at
  // offset 6 of an 8-byte file gives 2.
  if (offset < stored->size()) {
    const std::size_t available = stored->size() - static_cast<std::size_t>(offset);
    const auto start = stored->begin() + static_cast<std::ptrdiff_t>(offset);
    bytes.assign(start, start + static_cast<std::ptrdiff_t>(std::min(count, available)));
  }
  return ReadStatus::Read;
}

std::unique_ptr<FileWriter> MemoryFiles::OpenForWriting(const fs::path& path) {
  const std::string key = KeyOf(path);
  if (folders_.count(key) > 0) throw FileError(path, "Could not open the file for writing (a folder)");
  // Creates a missing file empty and keeps the bytes of an existing one; opening does not
  // truncate, but it does count as a write.
  Own(key);
  return std::make_unique<Writer>(*this, key);
}

void MemoryFiles::Replace(const fs::path& path, std::span<const std::uint8_t> bytes) {
  if (folders_.count(KeyOf(path)) > 0) throw FileError(path, "Could not replace the file (a folder)");
  Put(path, bytes);
}

void MemoryFiles::Remove(const fs::path& path) { files_.erase(KeyOf(path)); }

bool MemoryFiles::IsFolder(const fs::path& folder) { return folders_.count(KeyOf(folder)) > 0; }

void MemoryFiles::MakeFolder(const fs::path& folder) { AddFolders(fs::path(KeyOf(folder))); }

std::vector<std::string> MemoryFiles::FileNames(const fs::path& folder) {
  const std::string prefix = KeyOf(folder) + "/";
  std::vector<std::string> names;
  // Keys are sorted, so those that begin with the prefix stand together and the loop can end at
  // the first that does not.
  for (auto it = files_.lower_bound(prefix); it != files_.end() && it->first.starts_with(prefix); ++it) {
    const std::string_view rest = std::string_view(it->first).substr(prefix.size());
    // A further slash means the file lies in a subfolder, so it is left out.
    if (rest.find('/') == std::string_view::npos) names.emplace_back(rest);
  }
  return names;
}

std::vector<std::uint8_t>& MemoryFiles::Own(const std::string& key) {
  File& file = files_[key];
  if (!file.Bytes) {
    file.Bytes = std::make_shared<std::vector<std::uint8_t>>();
    AddFolders(fs::path(key).parent_path());
  } else if (file.Bytes.use_count() > 1) {
    // Another holder still uses this buffer; writing into it would change that holder's file too.
    file.Bytes = std::make_shared<std::vector<std::uint8_t>>(*file.Bytes);
  }
  file.Version = ++writes_;
  return *file.Bytes;
}

void MemoryFiles::AddFolders(fs::path folder) {
  while (!folder.empty()) {
    // A folder already in the set had its parents added with it, so the climb can stop.
    if (!folders_.insert(folder.generic_string()).second) return;
    const fs::path parent = folder.parent_path();
    if (parent == folder) return;
    folder = parent;
  }
}

}  // namespace zephra::store
