#pragma once

#include <map>
#include <set>

#include "store/file_layer.h"

namespace zephra::store {

// A data tree held in memory, for tests and fuzz targets. Copies share the
// bytes of each file until one of them writes it, so a whole league image
// copies in the time of a few allocations. Paths are compared as written,
// after removing "." and "..".
class MemoryFiles : public FileLayer {
 public:
  // Makes path hold bytes, with the folders above it.
  void Put(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
  // The bytes of path, or nullptr when there is no such file.
  const std::vector<std::uint8_t>* Find(const std::filesystem::path& path) const;
  // Every file's path and bytes, in path order.
  std::vector<std::pair<std::string, const std::vector<std::uint8_t>*>> All() const;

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
  struct File {
    std::shared_ptr<std::vector<std::uint8_t>> Bytes;
    std::uint64_t Version = 0;
  };
  class Writer;

  // The bytes of the file at key, no longer shared with any copy.
  std::vector<std::uint8_t>& Own(const std::string& key);
  void AddFolders(std::filesystem::path folder);

  std::map<std::string, File> files_;
  std::set<std::string> folders_;
  std::uint64_t writes_ = 0;
};

}  // namespace zephra::store
