#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Every file the store reads or writes goes through one layer: the disk in
// the program; memory where a test or a fuzz target installs it, so a whole
// data tree can be read and written with no disk access.
namespace zephra::store {

// Takes the bytes a write replaces, as they were, a stretch at a time.
class ReplacedBytes {
 public:
  virtual void Note(std::uint64_t offset, std::span<const std::uint8_t> before) = 0;

 protected:
  ~ReplacedBytes() = default;
};

// A file open for writing at any offset.
class FileWriter {
 public:
  virtual ~FileWriter() = default;
  // Writes bytes at offset, growing the file with zeros when it is shorter.
  // Throws FileError when the bytes cannot be written.
  virtual void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) = 0;
  // As WriteAt, first handing replaced each stretch of the file's bytes the
  // write changes, as it was; bytes past the end of the file are new and
  // not handed over. A writer that does not hold the file's bytes writes
  // nothing and returns false: the caller reads what it needs itself.
  virtual bool WriteAtNoting(std::uint64_t, std::span<const std::uint8_t>, ReplacedBytes&) { return false; }
};

enum class ReadStatus { Read, Missing, Failed };

class LeagueImage;

class FileLayer {
 public:
  virtual ~FileLayer() = default;
  // The length of the regular file at path; nothing when there is none.
  virtual std::optional<std::uint64_t> FileSize(const std::filesystem::path& path) = 0;
  // When the file was last written; the clock's epoch when it is missing.
  virtual std::filesystem::file_time_type WriteTime(const std::filesystem::path& path) = 0;
  // Up to count bytes from offset into bytes, fewer past the end of the file.
  virtual ReadStatus Read(const std::filesystem::path& path, std::uint64_t offset, std::size_t count,
                          std::vector<std::uint8_t>& bytes) = 0;
  // Up to out.size() bytes from offset straight into out, with no buffer
  // between; got tells how many (fewer past the end of the file). A layer
  // that cannot read into place reads and copies.
  virtual ReadStatus ReadInto(const std::filesystem::path& path, std::uint64_t offset, std::span<std::uint8_t> out,
                              std::size_t& got);
  // Opens the file for writing, creating it when missing and keeping its
  // bytes otherwise. Throws FileError when it cannot be opened.
  virtual std::unique_ptr<FileWriter> OpenForWriting(const std::filesystem::path& path) = 0;
  // Writes bytes at offset in one open of the file, as a writer's WriteAt
  // would (created when missing). A layer may do it with no allocation, for
  // the game's writes between pitches. Throws FileError.
  virtual void WriteAt(const std::filesystem::path& path, std::uint64_t offset, std::span<const std::uint8_t> bytes);
  // Whether the file can be opened for writing (created when missing).
  virtual bool CanWrite(const std::filesystem::path& path);
  // Replaces the file whole, so an interrupted save never leaves half a
  // file. Throws FileError.
  virtual void Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) = 0;
  // Moves the file from onto to, replacing to, in one step. Throws
  // FileError when from cannot be moved. A layer that cannot move a file
  // copies it and deletes from.
  virtual void Rename(const std::filesystem::path& from, const std::filesystem::path& to);
  // Deletes the file; a missing one is no error.
  virtual void Remove(const std::filesystem::path& path) = 0;
  // Cuts the file to its first size bytes, which needs no room on the
  // disk. A layer that cannot cut a file in place replaces it whole.
  // Throws FileError.
  virtual void Truncate(const std::filesystem::path& path, std::uint64_t size);
  virtual bool IsFolder(const std::filesystem::path& folder) = 0;
  // Creates the folder and its parents; a failure shows at the first write.
  virtual void MakeFolder(const std::filesystem::path& folder) = 0;
  // The names of the regular files directly inside folder.
  virtual std::vector<std::string> FileNames(const std::filesystem::path& folder) = 0;
  // The names of the folders directly inside folder; nothing from a layer
  // that does not tell them, or when the folder cannot be listed.
  virtual std::optional<std::vector<std::string>> FolderNames(const std::filesystem::path&) { return std::nullopt; }
  // The name of a regular file directly inside folder that equals name but
  // for letter case; nothing when there is none. A layer may find it without
  // listing every name.
  virtual std::optional<std::string> FindIgnoringCase(const std::filesystem::path& folder, std::string_view name);
  // The league image this layer is or passes every read to, if any: what
  // it keeps can be read in place, without a copy.
  virtual LeagueImage* Image() { return nullptr; }
};

// The installed layer; the disk until another is installed.
FileLayer& Files();
// Installs layer for every later file access; nullptr returns to the disk.
// The caller keeps the layer alive while it is installed.
void InstallFileLayer(FileLayer* layer);

// The whole file: empty when it is missing, nothing when it cannot be read.
std::optional<std::vector<std::uint8_t>> ReadWholeFile(const std::filesystem::path& path);

}  // namespace zephra::store
