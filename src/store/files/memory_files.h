#pragma once

#include <array>
#include <map>
#include <set>

#include "store/files/file_layer.h"

namespace zephra::store {

// A data tree held in memory, for tests and fuzz targets. Copies share the
// bytes of each file, in pieces, until one of them writes a piece: a league
// image copies in the time of a few allocations, and a record written into a
// copy costs a piece, not the file. Paths are compared as written, after
// removing "." and "..".
class MemoryFiles : public FileLayer {
 public:
  // Makes path hold bytes, with the folders above it.
  void Put(const std::filesystem::path& path, std::span<const std::uint8_t> bytes);
  // The bytes of path, or nothing when there is no such file.
  std::optional<std::vector<std::uint8_t>> Contents(const std::filesystem::path& path) const;
  // Makes path hold what other holds there, sharing its bytes until either
  // writes them; false when other has no such file.
  bool CopyFile(const MemoryFiles& other, const std::filesystem::path& path);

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
  std::optional<std::vector<std::string>> FolderNames(const std::filesystem::path& folder) override;

 private:
  static constexpr std::size_t kPiece = 16384;
  using Piece = std::array<std::uint8_t, kPiece>;
  struct File {
    // Pieces never written are null and read as zeros.
    std::shared_ptr<std::vector<std::shared_ptr<Piece>>> Pieces = std::make_shared<std::vector<std::shared_ptr<Piece>>>();
    std::uint64_t Size = 0;
    std::uint64_t Version = 0;
  };
  class Writer;

  const File* FindFile(const std::filesystem::path& path) const;
  void AppendOut(const File& file, std::uint64_t offset, std::size_t count, std::vector<std::uint8_t>& out) const;
  // Copies out.size() bytes from offset, which the file must hold, into out.
  void CopyOut(const File& file, std::uint64_t offset, std::span<std::uint8_t> out) const;
  void WriteInto(const std::string& key, std::uint64_t offset, std::span<const std::uint8_t> bytes);
  File& Create(const std::string& key);
  void AddFolders(std::filesystem::path folder);

  // Looked up by a view of the path, so a lookup allocates nothing.
  std::map<std::string, File, std::less<>> files_;
  std::set<std::string, std::less<>> folders_;
};

}  // namespace zephra::store
