#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "store/files/file_layer.h"
#include "store/files/unfinished_save.h"

// The league's files kept in memory while a run of games owns the league.
// A file is read from the layer below once and then served from memory;
// every write goes on to the layer below at once and into the kept bytes,
// so the disk always holds what the program wrote. Of a kept file only the
// bytes that differ from the kept ones go below: a team's save rewrites
// whole player records of which a game changes a few stat lines. An image
// told to hold its writes keeps a kept file's changes in memory until it is
// flushed, so a run that saves the same records game after game writes
// each changed stretch once. Folder
// listings for the letter-case lookup are kept the same way, so a league
// folder that gains a box file a game is not listed again for each game,
// with the folder's folders where the layer below tells them, so a new
// box file's name is known to be no folder without a look below.
namespace zephra::store {

class LeagueImage : public FileLayer {
 public:
  explicit LeagueImage(FileLayer& below) : below_(below) {}

  std::optional<std::uint64_t> FileSize(const std::filesystem::path& path) override;
  std::filesystem::file_time_type WriteTime(const std::filesystem::path& path) override;
  ReadStatus Read(const std::filesystem::path& path, std::uint64_t offset, std::size_t count,
                  std::vector<std::uint8_t>& bytes) override;
  ReadStatus ReadInto(const std::filesystem::path& path, std::uint64_t offset, std::span<std::uint8_t> out,
                      std::size_t& got) override;
  std::unique_ptr<FileWriter> OpenForWriting(const std::filesystem::path& path) override;
  // A file found writable once stays so for the run, which owns the league
  // folder: a write that fails later is reported by the write.
  bool CanWrite(const std::filesystem::path& path) override;
  void Replace(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) override;
  void Rename(const std::filesystem::path& from, const std::filesystem::path& to) override;
  void Remove(const std::filesystem::path& path) override;
  void Truncate(const std::filesystem::path& path, std::uint64_t size) override;
  bool IsFolder(const std::filesystem::path& folder) override;
  void MakeFolder(const std::filesystem::path& folder) override;
  std::vector<std::string> FileNames(const std::filesystem::path& folder) override;
  std::optional<std::string> FindIgnoringCase(const std::filesystem::path& folder, std::string_view name) override;
  LeagueImage* Image() override { return this; }

  // The bytes of a file as the image keeps them, read in first if need be:
  // empty for a missing file, nothing for one not kept (too large, a
  // folder, unreadable). Good until the image is next written or read.
  std::optional<std::span<const std::uint8_t>> KeptBytes(const std::filesystem::path& path);

  // While held, writes to a kept file change only the kept bytes; Flush
  // sends what changed below. Files not kept are written through as ever.
  void HoldWrites(bool hold);
  bool HoldsWrites() const { return holding_; }
  // Writes every held change below, a few writes a file; a file whose
  // writes fail is dropped from memory and the first failure thrown once
  // every other file is written.
  void Flush();
  // Where a flush records what it is about to change, so that a program
  // stopped in the middle of it leaves a league put back at its next open;
  // an empty league folder records nothing.
  void RecordSavesIn(SaveFolders folders) { saveFolders_ = std::move(folders); }

  // Files larger than this are read from the layer below each time.
  static constexpr std::uint64_t kLargestKept = 64ULL << 20;

 private:
  class Writer;
  // A file as the layer below holds it: its bytes, or known to be missing.
  struct Kept {
    bool Exists = false;
    std::vector<std::uint8_t> Bytes;
    // The layer below's writer of the file, kept once opened: a league
    // file is written several times a game.
    std::shared_ptr<FileWriter> Below;
    // When the file last changed as readers see it: the layer below's
    // time once asked, moved on at each held change so a reader that notes
    // the time sees the file change, and kept across a flush, which changes
    // nothing a reader sees.
    std::optional<std::filesystem::file_time_type> Written;
    // Where the file lies, to open it below when held changes go out.
    std::filesystem::path Path;
    // One bit a block of kHeldBlock bytes that changed since the layer
    // below last got them, 64 blocks a word: a flush passes over the
    // unchanged stretches of a large file a word at a time.
    std::vector<std::uint64_t> Held;
    bool AnyHeld = false;
    // The layer below's bytes of each held block as they were when it was
    // first held, and the file's size below then: what a flush records
    // before it writes, with no read of the disk.
    std::vector<std::uint8_t> BelowBlocks;
    // Block number and where its bytes start in BelowBlocks, in the order held.
    std::vector<std::pair<std::size_t, std::size_t>> BelowAt;
    std::uint64_t BelowSize = 0;
    // Made by this image while its changes were held: not below until flushed.
    bool MadeHere = false;
  };
  static constexpr std::size_t kHeldBlock = 64;
  // Looked up by a view of the path, so a lookup allocates nothing.
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  template <class Value>
  using ByKey = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;
  // A folder's regular files by their lower-case name.
  using Listing = std::unordered_map<std::string, std::string>;

  Kept* Find(std::string_view key);
  Kept* Load(const std::filesystem::path& path, std::string_view key);
  // Writes to a kept file go through or are held; replaced, when given,
  // is handed the bytes each write changes, and a write to a file not kept
  // is then left to the caller: false, with nothing written.
  bool WriteThrough(const std::string& key, FileWriter& below, std::uint64_t offset,
                    std::span<const std::uint8_t> bytes, ReplacedBytes* replaced);
  void Hold(Kept& kept, std::uint64_t offset, std::span<const std::uint8_t> bytes, ReplacedBytes* replaced);
  void FlushFile(Kept& kept);
  // The file's changes are below: nothing is held of it.
  static void Settle(Kept& kept);
  // The stretches of a file's held blocks, runs closer than joinGap
  // joined: (offset, count).
  static std::vector<std::pair<std::size_t, std::size_t>> HeldRuns(const Kept& kept, std::size_t joinGap);
  // What each file a flush changes holds below now.
  std::vector<FileBeforeSave> BeforeFlush();
  void NoteCreated(const std::filesystem::path& path);
  // Whether the folder of path is listed and holds no file of its name.
  bool Unlisted(const std::filesystem::path& path) const;
  // Whether the folder holding the path keyed is listed with its folders
  // and holds no folder of that name.
  bool NoFolderListed(std::string_view key) const;
  // A folder of that name may be there now: the listing no longer rules it out.
  void NoteMaybeFolder(const std::filesystem::path& path);
  void NoteRemoved(const std::filesystem::path& path);

  FileLayer& below_;
  ByKey<Kept> files_;
  ByKey<Listing> listings_;
  // The folders of a listed folder, by their exact names, where the layer
  // below told them: a new box file's name is no folder, with no look below.
  using Names = std::unordered_set<std::string, KeyHash, std::equal_to<>>;
  ByKey<Names> folderNames_;
  // Listed folders holding a name in two spellings.
  std::unordered_set<std::string, KeyHash, std::equal_to<>> twinFolders_;
  std::unordered_set<std::string, KeyHash, std::equal_to<>> writable_;
  // Folders found, by key: a run asks for the league folder with every load.
  std::unordered_set<std::string, KeyHash, std::equal_to<>> folders_;
  bool holding_ = false;
  SaveFolders saveFolders_;
  // A held run's bytes below, gathered for the flush's record.
  std::vector<std::uint8_t> recordScratch_;
};

// Keeps a league image over the installed layer for its own life, unless
// one is kept already: the outermost scope owns it. An image that holds its
// writes sends them below when its scope ends; a failure then is thrown,
// unless the scope ends on another error. Its flush records its saves in
// the league folder `league` (the open league's when none is given).
class LeagueImageScope {
 public:
  enum class Writes { Through, Held };
  explicit LeagueImageScope(Writes writes = Writes::Through);
  LeagueImageScope(Writes writes, const std::filesystem::path& league);
  ~LeagueImageScope() noexcept(false);
  LeagueImageScope(const LeagueImageScope&) = delete;
  LeagueImageScope& operator=(const LeagueImageScope&) = delete;

 private:
  FileLayer* below_ = nullptr;
  std::unique_ptr<LeagueImage> image_;
  int uncaught_ = 0;
};

// Sends the held writes of the installed league image below, if one is
// installed: at a point where the disk should hold the league as it stands.
void FlushLeagueImage();

}  // namespace zephra::store
