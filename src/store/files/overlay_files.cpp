/*
 * Layers an in-memory tree of changes and a set of removed keys over a base tree. Reads ask Holder
 * which layer answers; writes first take the file into the changes through Own, or replace it
 * there outright. A path is never both in the changes and marked removed, so each method that adds
 * a file clears its mark.
 */
#include "store/files/overlay_files.h"

#include <algorithm>

#include "store/files/file_error.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

std::string KeyOf(const fs::path& path) {
  std::string key = path.lexically_normal().generic_string();
  while (key.size() > 1 && key.back() == '/') key.pop_back();
  return key;
}

}  // namespace

// Both must go: marks left behind would still hide the base's files.
void OverlayFiles::Reset() {
  changes_ = MemoryFiles();
  removed_.clear();
}

// The empty test spares building a key on each read while nothing is removed.
bool OverlayFiles::Removed(const fs::path& path) const { return !removed_.empty() && removed_.count(KeyOf(path)) > 0; }

FileLayer* OverlayFiles::Holder(const fs::path& path) {
  // Tests that a size exists, not its value, so an empty file written here still hides the base's.
  if (changes_.FileSize(path)) return &changes_;
  if (Removed(path)) return nullptr;
  return &base_;
}

void OverlayFiles::Own(const fs::path& path) {
  if (IsFolder(path)) throw FileError(path, "Could not open the file for writing (a folder)");
  if (changes_.FileSize(path)) return;
  if (Removed(path)) {
    // A file removed here starts again empty; copying the base's would bring the old bytes back.
    removed_.erase(KeyOf(path));
  } else {
    // False for a file the base lacks too, which OpenForWriting then creates.
    changes_.CopyFile(base_, path);
  }
}

std::optional<std::uint64_t> OverlayFiles::FileSize(const fs::path& path) {
  FileLayer* holder = Holder(path);
  return holder == nullptr ? std::nullopt : holder->FileSize(path);
}

fs::file_time_type OverlayFiles::WriteTime(const fs::path& path) {
  FileLayer* holder = Holder(path);
  return holder == nullptr ? fs::file_time_type{} : holder->WriteTime(path);
}

ReadStatus OverlayFiles::Read(const fs::path& path, std::uint64_t offset, std::size_t count,
                              std::vector<std::uint8_t>& bytes) {
  FileLayer* holder = Holder(path);
  if (holder != nullptr) return holder->Read(path, offset, count, bytes);
  bytes.clear();
  return ReadStatus::Missing;
}

ReadStatus OverlayFiles::ReadInto(const fs::path& path, std::uint64_t offset, std::span<std::uint8_t> out,
                                  std::size_t& got) {
  FileLayer* holder = Holder(path);
  if (holder != nullptr) return holder->ReadInto(path, offset, out, got);
  got = 0;
  return ReadStatus::Missing;
}

std::unique_ptr<FileWriter> OverlayFiles::OpenForWriting(const fs::path& path) {
  Own(path);
  return changes_.OpenForWriting(path);
}

void OverlayFiles::Replace(const fs::path& path, std::span<const std::uint8_t> bytes) {
  if (IsFolder(path)) throw FileError(path, "Could not replace the file (a folder)");
  removed_.erase(KeyOf(path));
  changes_.Put(path, bytes);
}

void OverlayFiles::Remove(const fs::path& path) {
  changes_.Remove(path);
  // A mark is needed just where the base would show through.
  if (base_.FileSize(path)) removed_.insert(KeyOf(path));
}

bool OverlayFiles::IsFolder(const fs::path& folder) { return changes_.IsFolder(folder) || base_.IsFolder(folder); }

void OverlayFiles::MakeFolder(const fs::path& folder) { changes_.MakeFolder(folder); }

std::vector<std::string> OverlayFiles::FileNames(const fs::path& folder) {
  std::vector<std::string> names = base_.FileNames(folder);
  if (!removed_.empty()) {
    std::erase_if(names, [&](const std::string& name) { return Removed(folder / name); });
  }
  for (std::string& name : changes_.FileNames(folder)) names.push_back(std::move(name));
  // A base file rewritten here is in both lists, and unique drops only neighbours, hence the sort:
  // a, b with b, c gives a, b, c.
  std::sort(names.begin(), names.end());
  names.erase(std::unique(names.begin(), names.end()), names.end());
  return names;
}

}  // namespace zephra::store
