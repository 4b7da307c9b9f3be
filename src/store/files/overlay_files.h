#pragma once

#include <set>

#include "store/files/memory_files.h"

namespace zephra::store {

// A data tree in memory over another one that it never changes: reads find
// the files written here first, then the base's; writes and removals stay
// here until Reset. A fuzz target puts one input over a league image this
// way, and drops what the input changed in the time of a few files.
class OverlayFiles : public FileLayer {
 public:
  // Only reads the base, which must outlive the overlay.
  explicit OverlayFiles(MemoryFiles& base) : base_(base) {}

  // Drops every change: the tree is the base's again.
  void Reset();

  std::optional<std::uint64_t> FileSize(const std::filesystem::path& path) override;
  std::filesystem::file_time_type WriteTime(const std::filesystem::path& path) override;
  ReadStatus Read(const std::filesystem::path& path, std::uint64_t offset, std::size_t count,
                  std::vector<std::uint8_t>& bytes) override;
  ReadStatus ReadInto(const std::filesystem::path& path, std::uint64_t offset, std::span<std::uint8_t> out,
                      std::size_t& got) override;
  std::unique_ptr<FileWriter> OpenForWriting(const std::filesystem::path& path) override;
  void Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override;
  void Remove(const std::filesystem::path& path) override;
  bool IsFolder(const std::filesystem::path& folder) override;
  void MakeFolder(const std::filesystem::path& folder) override;
  std::vector<std::string> FileNames(const std::filesystem::path& folder) override;

 private:
  // The layer that holds path now: the changes, the base, or none when the
  // file was removed here.
  FileLayer* Holder(const std::filesystem::path& path);
  // Takes path into the changes, its base bytes shared, before it is written.
  void Own(const std::filesystem::path& path);
  bool Removed(const std::filesystem::path& path) const;

  MemoryFiles& base_;
  MemoryFiles changes_;
  // The base's files removed here and not written since.
  std::set<std::string> removed_;
};

}  // namespace zephra::store
