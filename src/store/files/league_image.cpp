#include "store/files/league_image.h"

#include <algorithm>
#include <bit>
#include <cctype>
#include <chrono>
#include <cstring>
#include <exception>
#include <limits>

#include "store/files/file_error.h"
#include "store/files/unfinished_save.h"
#include "store/files/path_key.h"
#include "store/setup/folders_state.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

std::string Key(const fs::path& path) {
  std::string buffer;
  return std::string(PathKey(path, buffer));
}

std::string Folded(std::string_view name) {
  std::string folded(name);
  for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return folded;
}

// Runs of changed bytes a write through the image sends below closer than
// this go as one write: a write costs about what 64 KB of bytes between
// cost (daily flushes, replayed on the disk, took 40 % less time than with
// runs joined 16 KB apart, and more than with 128 KB).
constexpr std::size_t kJoinGap = 65536;
// A flush's held runs closer than this go below as one write. A season
// flushes a game at a time, a few changed bytes in each player record:
// with runs joined 8 KB apart instead of 64 KB its file layer took 10-25 %
// less time (half the 4.8 GB a season wrote), on a disk and in memory alike.
constexpr std::size_t kFlushJoinGap = 8192;

// Calls write(from, count) for each run of bytes that differs from held,
// the bytes a file holds where they would go; bytes past the end of held
// are all new. Compared in blocks, and runs closer than joinGap go out as one.
template <std::size_t joinGap, class Write>
void ForEachChangedRun(std::span<const std::uint8_t> held, std::span<const std::uint8_t> bytes, Write&& write) {
  constexpr std::size_t kBlock = 64;
  const std::size_t common = std::min(held.size(), bytes.size());
  std::size_t from = 0;
  std::size_t to = 0;
  bool open = false;
  const auto add = [&](std::size_t at, std::size_t end) {
    if (open && at > to + joinGap) {
      write(from, to - from);
      open = false;
    }
    if (!open) from = at;
    open = true;
    to = end;
  };
  // Long equal stretches are passed over a chunk at a time.
  constexpr std::size_t kChunk = 16 * kBlock;
  for (std::size_t at = 0; at < common;) {
    const std::size_t chunk = std::min(kChunk, common - at);
    if (std::memcmp(held.data() + at, bytes.data() + at, chunk) == 0) {
      at += chunk;
      continue;
    }
    for (const std::size_t end = at + chunk; at < end; at += kBlock) {
      const std::size_t n = std::min(kBlock, end - at);
      if (std::memcmp(held.data() + at, bytes.data() + at, n) != 0) add(at, at + n);
    }
  }
  if (bytes.size() > common) add(common, bytes.size());
  if (open) write(from, to - from);
}

// Words of a file a save left equal closer than this go into the record
// with the changed ones around them: a stretch costs 12 bytes and a buffer
// of its own.
constexpr std::size_t kRecordJoin = 32;

// Adds to stretches the bytes of old that now, the same stretch of the
// file as it stands, no longer holds, from offset, a word at a time: a held
// block's words that a save did not change need no putting back.
void AddChangedStretches(std::size_t offset, std::span<const std::uint8_t> old, std::span<const std::uint8_t> now,
                         std::vector<SavedStretch>& stretches) {
  constexpr std::size_t kWord = sizeof(std::uint64_t);
  const std::size_t n = std::min(old.size(), now.size());
  std::size_t from = 0;
  std::size_t to = 0;
  bool open = false;
  const auto close = [&] {
    const auto first = old.begin() + static_cast<std::ptrdiff_t>(from);
    stretches.push_back({offset + from, std::vector<std::uint8_t>(first, old.begin() + static_cast<std::ptrdiff_t>(to))});
    open = false;
  };
  const auto add = [&](std::size_t at, std::size_t end) {
    if (open && at > to + kRecordJoin) close();
    if (!open) from = at;
    open = true;
    to = end;
  };
  for (std::size_t at = 0; at < n; at += kWord) {
    const std::size_t count = std::min(kWord, n - at);
    bool same = false;
    if (count == kWord) {
      std::uint64_t a = 0;
      std::uint64_t b = 0;
      std::memcpy(&a, old.data() + at, kWord);
      std::memcpy(&b, now.data() + at, kWord);
      same = a == b;
    } else {
      same = std::memcmp(old.data() + at, now.data() + at, count) == 0;
    }
    if (!same) add(at, at + count);
  }
  // Bytes past what the file holds now (cut shorter, never while held) go back whole.
  if (old.size() > n) add(n, old.size());
  if (open) close();
}

}  // namespace

namespace {

// A file made while changes are held is opened below only when its bytes
// go there.
class LazyFileWriter : public FileWriter {
 public:
  LazyFileWriter(FileLayer& below, fs::path path) : below_(below), path_(std::move(path)) {}
  void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    if (open_ == nullptr) open_ = below_.OpenForWriting(path_);
    open_->WriteAt(offset, bytes);
  }

 private:
  FileLayer& below_;
  fs::path path_;
  std::unique_ptr<FileWriter> open_;
};

}  // namespace

class LeagueImage::Writer : public FileWriter {
 public:
  Writer(LeagueImage& image, std::string key, std::shared_ptr<FileWriter> below)
      : image_(image), key_(std::move(key)), below_(std::move(below)) {}

  void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    Write(offset, bytes, nullptr);
  }
  // The image holds the bytes a write to a kept file replaces.
  bool WriteAtNoting(std::uint64_t offset, std::span<const std::uint8_t> bytes, ReplacedBytes& replaced) override {
    return Write(offset, bytes, &replaced);
  }

 private:
  bool Write(std::uint64_t offset, std::span<const std::uint8_t> bytes, ReplacedBytes* replaced) {
    try {
      return image_.WriteThrough(key_, *below_, offset, bytes, replaced);
    } catch (...) {
      // What the disk holds now is not known: read it again when asked.
      image_.files_.erase(key_);
      throw;
    }
  }

  LeagueImage& image_;
  std::string key_;
  std::shared_ptr<FileWriter> below_;
};

LeagueImage::Kept* LeagueImage::Find(std::string_view key) {
  const auto it = files_.find(key);
  return it == files_.end() ? nullptr : &it->second;
}

LeagueImage::Kept* LeagueImage::Load(const fs::path& path, std::string_view key) {
  if (Kept* kept = Find(key)) return kept;
  const std::optional<std::uint64_t> size = below_.FileSize(path);
  if (size && *size > kLargestKept) return nullptr;
  Kept kept;
  kept.Path = path;
  if (size) {
    if (below_.Read(path, 0, std::numeric_limits<std::size_t>::max(), kept.Bytes) != ReadStatus::Read) return nullptr;
    kept.Exists = true;
  } else if (IsFolder(path)) {
    return nullptr;
  }
  return &files_.insert_or_assign(std::string(key), std::move(kept)).first->second;
}

bool LeagueImage::WriteThrough(const std::string& key, FileWriter& below, std::uint64_t offset,
                               std::span<const std::uint8_t> bytes, ReplacedBytes* replaced) {
  Kept* kept = Find(key);
  const std::uint64_t end = offset + bytes.size();
  if (kept == nullptr || !kept->Exists || end > kLargestKept) {
    if (replaced != nullptr) return false;
    below.WriteAt(offset, bytes);
    if (kept != nullptr) files_.erase(key);
    return true;
  }
  if (holding_) {
    Hold(*kept, offset, bytes, replaced);
    return true;
  }
  const std::size_t size = kept->Bytes.size();
  const std::span<const std::uint8_t> held =
      offset < size ? std::span<const std::uint8_t>(kept->Bytes).subspan(static_cast<std::size_t>(offset))
                    : std::span<const std::uint8_t>();
  ForEachChangedRun<kJoinGap>(held, bytes, [&](std::size_t from, std::size_t count) {
    const std::span<const std::uint8_t> run = bytes.subspan(from, count);
    if (replaced != nullptr && from < held.size()) {
      replaced->Note(offset + from, held.subspan(from, std::min(count, held.size() - from)));
    }
    below.WriteAt(offset + from, run);
    kept->Written.reset();
    // Only the last run reaches past the end, where the file grows with
    // zeros up to the offset: held is not read after it.
    const std::uint64_t runEnd = offset + from + count;
    if (kept->Bytes.size() < runEnd) kept->Bytes.resize(static_cast<std::size_t>(runEnd), 0);
    // One block copy: the iterator copy went a byte at a time.
    std::memcpy(kept->Bytes.data() + offset + from, run.data(), run.size());
  });
  return true;
}

void LeagueImage::Hold(Kept& kept, std::uint64_t offset, std::span<const std::uint8_t> bytes,
                       ReplacedBytes* replaced) {
  const std::size_t size = kept.Bytes.size();
  const std::span<const std::uint8_t> held =
      offset < size ? std::span<const std::uint8_t>(kept.Bytes).subspan(static_cast<std::size_t>(offset))
                    : std::span<const std::uint8_t>();
  bool changed = false;
  // Nothing held yet: the kept bytes are the ones below.
  if (!kept.AnyHeld) kept.BelowSize = size;
  // Each changed block on its own: the stretches go below joined at the flush.
  ForEachChangedRun<0>(held, bytes, [&](std::size_t from, std::size_t count) {
    const std::size_t at = static_cast<std::size_t>(offset) + from;
    const std::size_t end = at + count;
    if (replaced != nullptr && at < kept.Bytes.size()) {
      replaced->Note(at, std::span<const std::uint8_t>(kept.Bytes).subspan(at, std::min(count, kept.Bytes.size() - at)));
    }
    const std::size_t lastBlock = (end - 1) / kHeldBlock;
    if (kept.Held.size() <= lastBlock / 64) kept.Held.resize(lastBlock / 64 + 1, 0);
    for (std::size_t block = at / kHeldBlock; block <= lastBlock; ++block) {
      std::uint64_t& word = kept.Held[block / 64];
      const std::uint64_t bit = std::uint64_t{1} << (block % 64);
      if ((word & bit) != 0) continue;
      word |= bit;
      // A block held the first time keeps what lies below, for the flush's record.
      const std::size_t blockAt = block * kHeldBlock;
      if (blockAt >= kept.BelowSize) continue;
      const std::size_t blockEnd = std::min<std::size_t>(blockAt + kHeldBlock, kept.BelowSize);
      kept.BelowAt.emplace_back(block, kept.BelowBlocks.size());
      kept.BelowBlocks.insert(kept.BelowBlocks.end(), kept.Bytes.begin() + static_cast<std::ptrdiff_t>(blockAt),
                              kept.Bytes.begin() + static_cast<std::ptrdiff_t>(blockEnd));
    }
    // As in a write through, only the last run reaches past the end. A
    // file growing a game at a time (the scores, the highlights) grows its
    // room by an eighth, not twice over.
    if (kept.Bytes.capacity() < end) kept.Bytes.reserve(end + end / 8);
    if (kept.Bytes.size() < end) kept.Bytes.resize(end, 0);
    std::memcpy(kept.Bytes.data() + at, bytes.data() + from, count);
    changed = true;
  });
  if (!changed) return;
  kept.AnyHeld = true;
  if (kept.Written) *kept.Written += std::chrono::nanoseconds(1);
}

std::vector<std::pair<std::size_t, std::size_t>> LeagueImage::HeldRuns(const Kept& kept, std::size_t joinGap) {
  std::vector<std::pair<std::size_t, std::size_t>> runs;
  std::size_t from = 0;
  std::size_t to = 0;
  bool open = false;
  for (std::size_t word = 0; word < kept.Held.size(); ++word) {
    for (std::uint64_t bits = kept.Held[word]; bits != 0; bits &= bits - 1) {
      const std::size_t at = (word * 64 + static_cast<std::size_t>(std::countr_zero(bits))) * kHeldBlock;
      if (open && at > to + joinGap) {
        runs.emplace_back(from, to - from);
        open = false;
      }
      if (!open) from = at;
      open = true;
      to = std::min(at + kHeldBlock, kept.Bytes.size());
    }
  }
  if (open) runs.emplace_back(from, to - from);
  return runs;
}

void LeagueImage::FlushFile(Kept& kept) {
  if (!kept.AnyHeld) return;
  if (kept.Below == nullptr) kept.Below = below_.OpenForWriting(kept.Path);
  const std::span<const std::uint8_t> bytes(kept.Bytes);
  for (const auto& [from, count] : HeldRuns(kept, kFlushJoinGap)) kept.Below->WriteAt(from, bytes.subspan(from, count));
  Settle(kept);
  // The time readers were given stays: the bytes they read are the ones
  // now below, and tables kept in memory by the file's stamp (the players
  // of the league balance, the record book) stay good across the flush.
}

void LeagueImage::Settle(Kept& kept) {
  kept.Held.clear();
  kept.AnyHeld = false;
  kept.BelowBlocks.clear();
  kept.BelowAt.clear();
}

std::vector<FileBeforeSave> LeagueImage::BeforeFlush() {
  std::vector<FileBeforeSave> before;
  for (auto& [key, kept] : files_) {
    if (!kept.AnyHeld && !kept.MadeHere) continue;
    FileBeforeSave& file = before.emplace_back();
    file.Path = kept.Path;
    // A file made here is not below; any other kept one is, as kept before its first held change.
    file.Existed = !kept.MadeHere;
    file.Size = file.Existed ? kept.BelowSize : 0;
    if (!file.Existed) continue;
    // Only the bytes the changed blocks changed: the bytes a joined write
    // passes over go back as they were, and the record stays the size of
    // the day's changes.
    std::ranges::sort(kept.BelowAt);
    auto saved = kept.BelowAt.begin();
    std::vector<std::uint8_t>& old = recordScratch_;
    for (const auto& [from, count] : HeldRuns(kept, 0)) {
      if (from >= file.Size) continue;
      const std::size_t belowCount = static_cast<std::size_t>(std::min<std::uint64_t>(count, file.Size - from));
      // The run's blocks, each kept when first held, one after another.
      old.clear();
      for (; old.size() < belowCount; ++saved) {
        const std::size_t n = std::min(kHeldBlock, belowCount - old.size());
        const auto first = kept.BelowBlocks.begin() + static_cast<std::ptrdiff_t>(saved->second);
        old.insert(old.end(), first, first + static_cast<std::ptrdiff_t>(n));
      }
      AddChangedStretches(from, old, std::span<const std::uint8_t>(kept.Bytes).subspan(from), file.Stretches);
    }
  }
  return before;
}

void LeagueImage::HoldWrites(bool hold) {
  if (!hold) Flush();
  holding_ = hold;
}

void LeagueImage::Flush() {
  // The held changes go below together or not at all: what each file will
  // lose is noted first (and recorded in the league folder, for a program
  // stopped part way), and a write that fails puts every file back. After
  // a failure the image forgets what it held: the disk is what counts.
  try {
    const std::vector<FileBeforeSave> before = BeforeFlush();
    if (before.empty()) return;
    const bool recorded = !saveFolders_.League.empty();
    if (recorded) BeginUnfinishedSave(below_, saveFolders_, before);
    try {
      // Every changed file is opened before any is written.
      for (auto& [key, kept] : files_) {
        if (kept.AnyHeld && kept.Below == nullptr) kept.Below = below_.OpenForWriting(kept.Path);
        // A file made and left empty is made all the same.
        if (kept.MadeHere && !kept.AnyHeld && !below_.FileSize(kept.Path)) below_.OpenForWriting(kept.Path);
      }
      for (auto& [key, kept] : files_) FlushFile(kept);
    } catch (...) {
      files_.clear();
      try {
        PutBackFiles(below_, before);
        if (recorded) EndUnfinishedSave(below_, saveFolders_.League);
      } catch (...) {
        // The record stays: the league's next open puts the files back.
      }
      throw;
    }
    if (recorded) EndUnfinishedSave(below_, saveFolders_.League);
  } catch (...) {
    files_.clear();
    throw;
  }
  // Files this image made are not kept past the flush: box files are
  // written once a game and never read back in a run.
  std::erase_if(files_, [](const auto& entry) { return entry.second.MadeHere; });
}

bool LeagueImage::Unlisted(const fs::path& path) const {
  const std::string folder = Key(path.parent_path());
  const auto listing = listings_.find(folder);
  // With two spellings of a name, a removed one may take the other's entry along.
  if (listing == listings_.end() || twinFolders_.contains(folder)) return false;
  return !listing->second.contains(Folded(path.filename().string()));
}

namespace {

// The key of the folder holding key's last name, and that name; nothing
// for a key with no folder above it.
std::optional<std::pair<std::string_view, std::string_view>> SplitKey(std::string_view key) {
  const std::size_t slash = key.rfind('/');
  if (slash == std::string_view::npos || slash + 1 >= key.size()) return std::nullopt;
  return std::pair(key.substr(0, slash == 0 ? 1 : slash), key.substr(slash + 1));
}

}  // namespace

bool LeagueImage::NoFolderListed(std::string_view key) const {
  const auto split = SplitKey(key);
  if (!split) return false;
  const auto names = folderNames_.find(split->first);
  return names != folderNames_.end() && !names->second.contains(split->second);
}

void LeagueImage::NoteMaybeFolder(const fs::path& path) {
  std::string buffer;
  const auto split = SplitKey(PathKey(path, buffer));
  if (!split) return;
  const auto names = folderNames_.find(split->first);
  if (names != folderNames_.end()) names->second.emplace(split->second);
}

void LeagueImage::NoteCreated(const fs::path& path) {
  const auto listing = listings_.find(Key(path.parent_path()));
  if (listing == listings_.end()) return;
  const std::string name = path.filename().string();
  const auto [entry, added] = listing->second.try_emplace(Folded(name), name);
  if (!added && entry->second != name) twinFolders_.insert(listing->first);
}

std::optional<std::uint64_t> LeagueImage::FileSize(const fs::path& path) {
  std::string buffer;
  const std::string_view key = PathKey(path, buffer);
  if (const Kept* kept = Find(key)) {
    if (!kept->Exists) return std::nullopt;
    return kept->Bytes.size();
  }
  // A folder the image has listed, with no file of that name in any
  // spelling, has no such file: a new box file costs no look below.
  const std::optional<std::uint64_t> size = Unlisted(path) ? std::nullopt : below_.FileSize(path);
  // A missing file is remembered: a name looked up before it is written
  // (a new box file) is asked for more than once.
  if (!size && !IsFolder(path)) files_.emplace(std::string(key), Kept{});
  return size;
}

// A kept file changes only through the image, which forgets the time at
// each write that reaches below.
fs::file_time_type LeagueImage::WriteTime(const fs::path& path) {
  std::string buffer;
  Kept* kept = Find(PathKey(path, buffer));
  if (kept == nullptr || !kept->Exists) return below_.WriteTime(path);
  if (!kept->Written) kept->Written = below_.WriteTime(path);
  return *kept->Written;
}

ReadStatus LeagueImage::Read(const fs::path& path, std::uint64_t offset, std::size_t count,
                             std::vector<std::uint8_t>& bytes) {
  std::string buffer;
  const Kept* kept = Load(path, PathKey(path, buffer));
  if (kept == nullptr) return below_.Read(path, offset, count, bytes);
  bytes.clear();
  if (!kept->Exists) return ReadStatus::Missing;
  if (offset < kept->Bytes.size()) {
    const std::size_t available = kept->Bytes.size() - static_cast<std::size_t>(offset);
    const auto first = kept->Bytes.begin() + static_cast<std::ptrdiff_t>(offset);
    bytes.assign(first, first + static_cast<std::ptrdiff_t>(std::min(count, available)));
  }
  return ReadStatus::Read;
}

std::optional<std::span<const std::uint8_t>> LeagueImage::KeptBytes(const fs::path& path) {
  std::string buffer;
  const Kept* kept = Load(path, PathKey(path, buffer));
  if (kept == nullptr) return std::nullopt;
  if (!kept->Exists) return std::span<const std::uint8_t>();
  return std::span<const std::uint8_t>(kept->Bytes);
}

ReadStatus LeagueImage::ReadInto(const fs::path& path, std::uint64_t offset, std::span<std::uint8_t> out,
                                 std::size_t& got) {
  std::string buffer;
  const Kept* kept = Load(path, PathKey(path, buffer));
  if (kept == nullptr) return below_.ReadInto(path, offset, out, got);
  got = 0;
  if (!kept->Exists) return ReadStatus::Missing;
  if (offset < kept->Bytes.size()) {
    got = std::min(out.size(), kept->Bytes.size() - static_cast<std::size_t>(offset));
    std::memcpy(out.data(), kept->Bytes.data() + offset, got);
  }
  return ReadStatus::Read;
}

std::unique_ptr<FileWriter> LeagueImage::OpenForWriting(const fs::path& path) {
  std::string key = Key(path);
  // Held, a file written before it is read is kept too: a run writes the
  // schedule and the standings with every game without reading them.
  Kept* kept = holding_ ? Load(path, key) : Find(key);
  // A file made here is not below yet: it is opened there when its bytes go.
  if (kept != nullptr && kept->MadeHere && kept->Below == nullptr) {
    kept->Below = std::make_shared<LazyFileWriter>(below_, path);
  }
  if (kept != nullptr && kept->Below != nullptr) return std::make_unique<Writer>(*this, std::move(key), kept->Below);
  // A new file (a game's film) made while changes are held is held with
  // them: made below only if the game's other changes are written too.
  if (holding_ && kept != nullptr && !kept->Exists) {
    kept->Exists = true;
    kept->MadeHere = true;
    kept->Path = path;
    kept->Bytes.clear();
    kept->Written.reset();
    kept->Below = std::make_shared<LazyFileWriter>(below_, path);
    NoteCreated(path);
    return std::make_unique<Writer>(*this, std::move(key), kept->Below);
  }
  std::shared_ptr<FileWriter> below = below_.OpenForWriting(path);
  NoteCreated(path);
  // A file created by the opening (a film, written record by record) is
  // kept only once it is read.
  if (kept != nullptr && !kept->Exists) {
    files_.erase(key);
  } else if (kept != nullptr) {
    kept->Below = below;
  }
  return std::make_unique<Writer>(*this, std::move(key), std::move(below));
}

bool LeagueImage::CanWrite(const fs::path& path) {
  std::string key = Key(path);
  if (writable_.contains(key)) return true;
  if (!FileLayer::CanWrite(path)) return false;
  writable_.insert(std::move(key));
  return true;
}

void LeagueImage::Replace(const fs::path& path, std::span<const std::uint8_t> bytes) {
  const std::string key = Key(path);
  // A new file (a game's box file) made while changes are held is held
  // with them: made below only if the game's other changes are written too.
  if (holding_ && bytes.size() <= kLargestKept && !FileSize(path)) {
    if (Kept* made = Find(key)) {
      made->Exists = true;
      made->MadeHere = true;
      made->Path = path;
      made->Bytes.assign(bytes.begin(), bytes.end());
      made->Below.reset();
      made->Written.reset();
      if (!bytes.empty()) {
        const std::size_t blocks = (bytes.size() + kHeldBlock - 1) / kHeldBlock;
        made->Held.assign((blocks + 63) / 64, 0);
        for (std::size_t block = 0; block < blocks; ++block) made->Held[block / 64] |= std::uint64_t{1} << (block % 64);
        made->AnyHeld = true;
      }
      NoteCreated(path);
      return;
    }
  }
  // A kept file rewritten whole no shorter (the record book) is held the
  // same way; one cut shorter goes below at once.
  if (holding_ && bytes.size() <= kLargestKept) {
    Kept* kept = Load(path, key);
    if (kept != nullptr && kept->Exists && bytes.size() >= kept->Bytes.size()) {
      Hold(*kept, 0, bytes, nullptr);
      return;
    }
  }
  try {
    below_.Replace(path, bytes);
  } catch (...) {
    files_.erase(key);
    throw;
  }
  NoteCreated(path);
  Kept* kept = Find(key);
  if (kept == nullptr) return;
  // Only a file already read is kept: box files, written once a game and
  // never read back in a run, stay on the disk only.
  if (!kept->Exists || bytes.size() > kLargestKept) {
    files_.erase(key);
    return;
  }
  kept->Bytes.assign(bytes.begin(), bytes.end());
  Settle(*kept);
  // The path names a new file now.
  kept->Below.reset();
  kept->Written.reset();
}

void LeagueImage::NoteRemoved(const fs::path& path) {
  files_.insert_or_assign(Key(path), Kept{});
  const auto listing = listings_.find(Key(path.parent_path()));
  if (listing == listings_.end()) return;
  const auto entry = listing->second.find(Folded(path.filename().string()));
  if (entry != listing->second.end() && entry->second == path.filename().string()) listing->second.erase(entry);
}

void LeagueImage::Rename(const fs::path& from, const fs::path& to) {
  const std::string fromKey = Key(from);
  const std::string toKey = Key(to);
  // The moved file takes its held changes along on the disk.
  if (Kept* kept = Find(fromKey)) FlushFile(*kept);
  try {
    below_.Rename(from, to);
  } catch (...) {
    files_.erase(fromKey);
    files_.erase(toKey);
    throw;
  }
  const auto moved = files_.find(fromKey);
  if (moved != files_.end() && moved->second.Exists) {
    Kept bytes;
    bytes.Exists = true;
    bytes.Path = to;
    bytes.Bytes = std::move(moved->second.Bytes);
    files_.insert_or_assign(toKey, std::move(bytes));
  } else {
    files_.erase(toKey);
  }
  writable_.erase(fromKey);
  folders_.erase(fromKey);
  folders_.erase(toKey);
  NoteRemoved(from);
  NoteCreated(to);
  // A folder moved is a folder under its new name.
  NoteMaybeFolder(to);
}

void LeagueImage::Truncate(const fs::path& path, std::uint64_t size) {
  // Read again when next asked: the cut goes below at once.
  if (Kept* kept = Find(Key(path))) FlushFile(*kept);
  files_.erase(Key(path));
  below_.Truncate(path, size);
}

void LeagueImage::Remove(const fs::path& path) {
  files_.erase(Key(path));
  folders_.erase(Key(path));
  writable_.erase(Key(path));
  below_.Remove(path);
  NoteRemoved(path);
}

// A path kept as a file, or known to be missing, is no folder; a folder
// found stays one until the image removes or moves it.
bool LeagueImage::IsFolder(const fs::path& folder) {
  std::string buffer;
  const std::string_view key = PathKey(folder, buffer);
  if (folders_.contains(key)) return true;
  if (Find(key) != nullptr || NoFolderListed(key)) return false;
  if (!below_.IsFolder(folder)) return false;
  folders_.emplace(key);
  return true;
}

void LeagueImage::MakeFolder(const fs::path& folder) {
  // The folder and those made on the way to it are no longer missing files.
  for (fs::path at = folder; !at.empty(); at = at.parent_path()) {
    files_.erase(Key(at));
    NoteMaybeFolder(at);
    if (at == at.parent_path()) break;
  }
  below_.MakeFolder(folder);
}

std::vector<std::string> LeagueImage::FileNames(const fs::path& folder) { return below_.FileNames(folder); }

std::optional<std::string> LeagueImage::FindIgnoringCase(const fs::path& folder, std::string_view name) {
  std::string buffer;
  const std::string_view key = PathKey(folder, buffer);
  auto listing = listings_.find(key);
  if (listing == listings_.end()) {
    Listing names;
    for (std::string& found : below_.FileNames(folder)) {
      std::string folded = Folded(found);
      if (!names.try_emplace(std::move(folded), std::move(found)).second) twinFolders_.emplace(key);
    }
    listing = listings_.emplace(std::string(key), std::move(names)).first;
    if (std::optional<std::vector<std::string>> folders = below_.FolderNames(folder)) {
      folderNames_.insert_or_assign(std::string(key), Names(folders->begin(), folders->end()));
    }
  }
  const auto entry = listing->second.find(Folded(name));
  if (entry == listing->second.end()) return std::nullopt;
  return entry->second;
}

LeagueImageScope::LeagueImageScope(Writes writes) : LeagueImageScope(writes, Folders().LeagueFolder) {}

LeagueImageScope::LeagueImageScope(Writes writes, const fs::path& league) : uncaught_(std::uncaught_exceptions()) {
  FileLayer& installed = Files();
  if (dynamic_cast<LeagueImage*>(&installed) != nullptr) return;
  below_ = &installed;
  image_ = std::make_unique<LeagueImage>(installed);
  image_->HoldWrites(writes == Writes::Held);
  image_->RecordSavesIn({league, Folders().DataRoot});
  InstallFileLayer(image_.get());
}

LeagueImageScope::~LeagueImageScope() noexcept(false) {
  if (image_ == nullptr) return;
  InstallFileLayer(below_);
  const std::unique_ptr<LeagueImage> image = std::move(image_);
  if (std::uncaught_exceptions() <= uncaught_) {
    image->Flush();
    return;
  }
  // Ended by an error already on its way, which is the one reported: the
  // held writes still go below as far as they can.
  try {
    image->Flush();
  } catch (...) {
  }
}

void FlushLeagueImage() {
  if (auto* image = dynamic_cast<LeagueImage*>(&Files())) image->Flush();
}

}  // namespace zephra::store
