#pragma once

#include <map>
#include <memory>
#include <mutex>
#include <string>

#include "store/file_layer.h"

// The program's file layer: another layer (the disk) with each file it has
// read kept whole in memory. Reads of a kept file cost no disk access, and a
// write reaches the layer below only where its bytes differ from the kept
// ones, so a league's files are read once and rewritten only where a game
// changed them. A kept file is checked against the size and write time of
// the file below at each access, so a file changed by someone else is read
// again.
namespace zephra::store {

class CachedFiles : public FileLayer {
 public:
  explicit CachedFiles(FileLayer& below) : below_(below) {}

  std::optional<std::uint64_t> FileSize(const std::filesystem::path& path) override;
  std::filesystem::file_time_type WriteTime(const std::filesystem::path& path) override;
  ReadStatus Read(const std::filesystem::path& path, std::uint64_t offset, std::size_t count,
                  std::vector<std::uint8_t>& bytes) override;
  std::unique_ptr<FileWriter> OpenForWriting(const std::filesystem::path& path) override;
  void Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override;
  void Remove(const std::filesystem::path& path) override;
  bool IsFolder(const std::filesystem::path& folder) override;
  void MakeFolder(const std::filesystem::path& folder) override;
  std::vector<std::string> FileNames(const std::filesystem::path& folder) override;

 private:
  struct Kept {
    std::vector<std::uint8_t> Bytes;
    std::filesystem::file_time_type Time{};  // the file below's, when kept
  };
  class Writer;

  // The kept file of path, read again when the file below has changed;
  // nullptr when it is missing or cannot be read.
  Kept* Current(const std::filesystem::path& path);
  // Notes the file below's write time after a write through this layer.
  void Restamp(const std::filesystem::path& path, Kept& kept);

  FileLayer& below_;
  std::recursive_mutex mutex_;
  std::map<std::string, Kept> kept_;
};

}  // namespace zephra::store
