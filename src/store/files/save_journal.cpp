#include "store/files/save_journal.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "store/files/file_error.h"
#include "store/files/file_layer.h"
#include "store/files/league_image.h"

namespace zephra::store {

namespace fs = std::filesystem;

namespace {

using Bytes = std::vector<std::uint8_t>;

// A team's save notes some tens of kilobytes.
constexpr std::size_t kKeptNotedBytes = 1 << 20;

// A stretch of a file as it was, its bytes at At in the journal's noted bytes.
struct Range {
  std::uint64_t Offset = 0;
  std::size_t At = 0;
  std::size_t Count = 0;
};

// What a file held before the save touched it: nothing (it was missing),
// its whole bytes, or its size and the stretches the save wrote over, in
// the order they were noted.
struct FileBefore {
  bool Existed = false;
  std::uint64_t Size = 0;
  std::optional<Bytes> Whole;
  std::vector<Range> Ranges;
  // Whether a write at offset replaces bytes not noted yet.
  bool Noting(std::uint64_t offset) const { return Existed && !Whole && offset < Size; }
};

class JournalLayer : public FileLayer {
 public:
  explicit JournalLayer(FileLayer& base) : base_(base), noted_(NotedBuffer()) { noted_.clear(); }
  // A buffer grown past a team's save (by a whole league's first save) is
  // given back, not kept for the rest of the run.
  ~JournalLayer() override {
    if (noted_.capacity() > kKeptNotedBytes) Bytes().swap(noted_);
  }
  JournalLayer(const JournalLayer&) = delete;
  JournalLayer& operator=(const JournalLayer&) = delete;
  FileLayer& Base() { return base_; }

  std::optional<std::uint64_t> FileSize(const fs::path& path) override { return base_.FileSize(path); }
  fs::file_time_type WriteTime(const fs::path& path) override { return base_.WriteTime(path); }
  ReadStatus Read(const fs::path& path, std::uint64_t offset, std::size_t count, Bytes& bytes) override {
    return base_.Read(path, offset, count, bytes);
  }
  ReadStatus ReadInto(const fs::path& path, std::uint64_t offset, std::span<std::uint8_t> out,
                      std::size_t& got) override {
    return base_.ReadInto(path, offset, out, got);
  }
  std::unique_ptr<FileWriter> OpenForWriting(const fs::path& path) override;
  void WriteAt(const fs::path& path, std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    NoteRange(path, offset, bytes.size());
    base_.WriteAt(path, offset, bytes);
  }
  bool CanWrite(const fs::path& path) override {
    Note(path);
    return base_.CanWrite(path);
  }
  void Replace(const fs::path& path, std::span<const std::uint8_t> bytes) override {
    NoteWhole(path);
    base_.Replace(path, bytes);
  }
  void Rename(const fs::path& from, const fs::path& to) override {
    NoteWhole(from);
    NoteWhole(to);
    base_.Rename(from, to);
  }
  void Remove(const fs::path& path) override {
    NoteWhole(path);
    base_.Remove(path);
  }
  void Truncate(const fs::path& path, std::uint64_t size) override {
    NoteWhole(path);
    base_.Truncate(path, size);
  }
  bool IsFolder(const fs::path& folder) override { return base_.IsFolder(folder); }
  void MakeFolder(const fs::path& folder) override { base_.MakeFolder(folder); }
  std::vector<std::string> FileNames(const fs::path& folder) override { return base_.FileNames(folder); }
  std::optional<std::vector<std::string>> FolderNames(const fs::path& folder) override {
    return base_.FolderNames(folder);
  }
  std::optional<std::string> FindIgnoringCase(const fs::path& folder, std::string_view name) override {
    return base_.FindIgnoringCase(folder, name);
  }
  // Reads pass straight through, so reading in place is as good as a read;
  // writes come back through this layer's writers all the same.
  LeagueImage* Image() override { return base_.Image(); }

  void NoteRange(const fs::path& path, std::uint64_t offset, std::size_t count) {
    FileBefore& before = Note(path);
    if (before.Noting(offset)) NoteRead(path, before, offset, count);
  }

  // Notes the bytes at offset as the file holds them now: where the image
  // keeps the file, from its bytes, else read straight into the noted bytes.
  void NoteRead(const fs::path& path, FileBefore& before, std::uint64_t offset, std::size_t count) {
    if (LeagueImage* image = base_.Image()) {
      if (const std::optional<std::span<const std::uint8_t>> kept = image->KeptBytes(path)) {
        if (offset < kept->size()) NoteStretch(before, offset, kept->subspan(offset, std::min<std::uint64_t>(count, kept->size() - offset)));
        return;
      }
    }
    count = static_cast<std::size_t>(std::min<std::uint64_t>(count, before.Size - offset));
    const std::size_t at = noted_.size();
    noted_.resize(at + count);
    std::size_t got = 0;
    if (base_.ReadInto(path, offset, std::span<std::uint8_t>(noted_).subspan(at), got) != ReadStatus::Read) got = 0;
    noted_.resize(at + got);
    if (got > 0) before.Ranges.push_back({offset, at, got});
  }

  // Keeps a stretch of the file as it was; what lies past the file's size
  // at the start of the save is cut off when the file is put back.
  void NoteStretch(FileBefore& before, std::uint64_t offset, std::span<const std::uint8_t> old) {
    if (!before.Noting(offset)) return;
    const std::size_t count = static_cast<std::size_t>(std::min<std::uint64_t>(old.size(), before.Size - offset));
    const std::size_t at = noted_.size();
    noted_.insert(noted_.end(), old.begin(), old.begin() + static_cast<std::ptrdiff_t>(count));
    before.Ranges.push_back({offset, at, count});
  }

  // Puts every noted file back, the last touched first. A file that cannot
  // be put back is left; the save's own error is what the caller reports.
  void PutBack() {
    for (auto it = order_.rbegin(); it != order_.rend(); ++it) {
      const fs::path& path = *it;
      const FileBefore& before = files_.at(path.string());
      try {
        PutBack(path, before);
      } catch (const FileError&) {
      }
    }
  }

  FileBefore& Note(const fs::path& path) {
    // A save writes a file's records one after another: the file noted
    // last is asked for again, with no lookup.
    if (last_ != nullptr && path.native() == lastKey_) return *last_;
    const auto [it, added] = files_.try_emplace(path.string());
    if (added) {
      order_.push_back(path);
      const std::optional<std::uint64_t> size = base_.FileSize(path);
      it->second.Existed = size.has_value();
      it->second.Size = size.value_or(0);
    }
    lastKey_ = it->first;
    last_ = &it->second;
    return it->second;
  }

  // The whole file as it was: read now, with the ranges written since put
  // back into the copy.
  void NoteWhole(const fs::path& path) {
    FileBefore& before = Note(path);
    if (!before.Existed || before.Whole) return;
    Bytes bytes;
    if (base_.Read(path, 0, std::numeric_limits<std::size_t>::max(), bytes) != ReadStatus::Read) {
      throw FileError(path, "Could not read the file before changing it");
    }
    bytes.resize(before.Size);
    for (auto it = before.Ranges.rbegin(); it != before.Ranges.rend(); ++it) {
      std::copy_n(noted_.begin() + static_cast<std::ptrdiff_t>(it->At), it->Count,
                  bytes.begin() + static_cast<std::ptrdiff_t>(it->Offset));
    }
    before.Ranges.clear();
    before.Whole = std::move(bytes);
  }

 private:
  void PutBack(const fs::path& path, const FileBefore& before) {
    if (!before.Existed) {
      base_.Remove(path);
      return;
    }
    if (before.Whole) {
      base_.Replace(path, *before.Whole);
      return;
    }
    for (auto it = before.Ranges.rbegin(); it != before.Ranges.rend(); ++it) {
      base_.WriteAt(path, it->Offset, std::span<const std::uint8_t>(noted_).subspan(it->At, it->Count));
    }
    if (base_.FileSize(path).value_or(0) > before.Size) {
      Bytes kept;
      base_.Read(path, 0, before.Size, kept);
      base_.Replace(path, kept);
    }
  }

  FileLayer& base_;
  std::map<std::string, FileBefore> files_;
  std::vector<fs::path> order_;
  std::string lastKey_;
  FileBefore* last_ = nullptr;
  // The bytes of every stretch noted, one after another, in a buffer kept
  // from save to save: a save notes a hundred records, which cost no
  // buffer each, and a team's save after save costs no new one. One
  // journal is open at a time.
  static Bytes& NotedBuffer() {
    thread_local Bytes noted;
    return noted;
  }
  Bytes& noted_;
};

// A writer that notes what each write replaces before it writes: the
// bytes it changes, handed over by a writer that holds them (the league
// image's), else the whole stretch, read first.
class JournalWriter : public FileWriter, private ReplacedBytes {
 public:
  JournalWriter(JournalLayer& journal, FileBefore& before, fs::path path, std::unique_ptr<FileWriter> writer)
      : journal_(journal), before_(before), path_(std::move(path)), writer_(std::move(writer)) {}
  void WriteAt(std::uint64_t offset, std::span<const std::uint8_t> bytes) override {
    if (before_.Noting(offset)) {
      if (writer_->WriteAtNoting(offset, bytes, *this)) return;
      journal_.NoteRead(path_, before_, offset, bytes.size());
    }
    writer_->WriteAt(offset, bytes);
  }

 private:
  void Note(std::uint64_t offset, std::span<const std::uint8_t> old) override {
    journal_.NoteStretch(before_, offset, old);
  }

  JournalLayer& journal_;
  // Kept in the journal's map, whose entries stay where they are.
  FileBefore& before_;
  fs::path path_;
  std::unique_ptr<FileWriter> writer_;
};

std::unique_ptr<FileWriter> JournalLayer::OpenForWriting(const fs::path& path) {
  // Noted before the open, which creates a missing file.
  FileBefore& before = Note(path);
  return std::make_unique<JournalWriter>(*this, before, path, base_.OpenForWriting(path));
}

JournalLayer*& Current() {
  static JournalLayer* current = nullptr;
  return current;
}

}  // namespace

SaveJournal::SaveJournal() : outer_(Current() == nullptr) {
  if (!outer_) return;
  Current() = new JournalLayer(Files());
  InstallFileLayer(Current());
}

SaveJournal::~SaveJournal() {
  if (!outer_) return;
  std::unique_ptr<JournalLayer> journal(Current());
  Current() = nullptr;
  InstallFileLayer(&journal->Base());
  if (!kept_) journal->PutBack();
}

void SaveJournal::Keep() { kept_ = true; }

}  // namespace zephra::store
